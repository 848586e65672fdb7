/*
 * Photographs what is drawn over the world: icons, scans, darkness, view cones and the end of a
 * game. TourSensors plays in a sector of space and TourNightFight on a planet, and each owns its
 * game, so nothing carries over between them. Within a game the scenes are staged by writing to
 * live objects, followed by a few frames so that the change is on screen when the shot is taken.
 * The player is fetched anew through Player() at every use.
 */
#include "actors/ai/creep.h"
#include "actors/droid/droid.h"
#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "actors/terrain/place_to_hide.h"
#include "core/overlay_base.h"
#include "planet/level/planet_controller.h"
#include "planet/player/landed_ship.h"
#include "playtest/tour/areas.h"
#include "space/bodies/planet.h"
#include "space/bodies/sun.h"
#include "space/formations/squadrons.h"
#include "space/ships/enemy_ship.h"
#include "support/sectors.h"

namespace playtest {
namespace {

using namespace kelvoran;

obj_Player& Player() { return *TheStage().MainPlayer.Get(); }

void ScanAll() {
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) enemy.showScan = true;
}

void TourSensors(Tour& tour) {
  StartOptions options = InSector(PlayMode::Exploration, FindSector([](const SectorDescription& each) {
                                                           // The sector is searched for by its features, not
                                                           // named by coordinates, so the tour still finds a
                                                           // fitting one if the map's contents change.
                                                           return each.wormhole && each.asteroidDensity > 0;
                                                         }).sector);
  options.driver = Tour::Rendered();
  Play play(options);
  play.Step(120);
  // The fleet below is there to be looked at, and would otherwise end the tour of this sector early.
  Player().invulnerable = true;
  const Vec2 start = Player().Position();
  const obj_Sun& sun = *TheWorld().First<obj_Sun>();
  // 1.15 times the sun's limit puts the player just outside it, whatever the size of this sun: a
  // limit of 2000 gives a distance of 2300. The old position was saved first, because the next
  // scenes return there.
  Player().MoveTo(sun.Position() + Polar(1.15 * sun.limit, 200));
  play.Step(2);
  tour.Shoot(play, "dusk-far-from-sun");
  Player().MoveTo(start);
  play.Step(2);
  SpawnShipFormation(2, Player().Position() + Vec2{700, 0}, 180);
  play.Step(3);
  TheWorld().Nearest<obj_EnemyShipParent>(Player().Position())->StartWarpJump(160);
  play.Step(3);
  tour.Shoot(play, "warp-in");
  play.Step(36);
  ScanAll();
  play.Step();
  tour.Shoot(play, "scanned-ships");

  obj_Planet& planet = *TheWorld().First<obj_Planet>();
  planet.signal = SignalState::Hacked;
  planet.crystalDeposit = planet.distressSignal = planet.chestSignal = 1;
  // Half a width left of the centre is the planet's left edge, so the planet fills the right side
  // of the view.
  Player().MoveTo(planet.Position() - Vec2{planet.HalfWidth(), 0});
  DroidSays(Situation::Remark,
            "Crystal, a chest and somebody in trouble. Shall we take them in that order, boss, or "
            "would you rather be a hero first?");
  play.Step(40);
  tour.Shoot(play, "planet-icons");

  // This comes last in the sector, as the game is over from here on.
  TheStage().OverDrawer.Get()->gameOver = true;
  play.Step(48);
  tour.Shoot(play, "game-over");
}

void TourNightFight(Tour& tour) {
  // The state starts the game on a planet with a fixed size and seed. The hour until the eclipse
  // keeps it from beginning during the scenes, so the darkness comes from the light value set
  // here.
  const auto land = [](GameState& state) {
    state.PlayerRoom = Level::Planet;
    state.PlanetSize = 7;
    state.ShipPlanetSeed = 16;
    state.PlanetLightAlpha = 0.5;
    state.SunTimeToEclipse = 60 * kMinute;
  };
  Play play({.prepare = land, .driver = Tour::Rendered()});
  play.StepUntil([] { return Player().IsInPlay(); });
  FindPlanetController()->EndSignal(SignalState::Hacked);
  play.Step(120);
  tour.Shoot(play, "ship-by-night");

  // A bush casts its shadow away from the player, and lets the player in.
  const Vec2 ship = Player().Position();
  const obj_PlaceToHideCircle* bush = nullptr;
  for (const auto& each : TheWorld().All<obj_PlaceToHideCircle>()) {
    const double away = Distance(each.Position(), TheWorld().First<obj_LandedShip>()->Position());
    // Picks the bush nearest to the player among those more than 700 from the landed ship, which
    // would otherwise be in the picture. With bushes 500, 900 and 1200 from the ship, the first is
    // passed over even if it is the closest to the player. The lines below rely on one being
    // found.
    if (away > 700 && (bush == nullptr || Distance(each.Position(), ship) < Distance(bush->Position(), ship)))
      bush = &each;
  }
  const Vec2 hide = bush->Position();
  // Left of the bush by its full width plus 150, so a half width of 100 puts the player 350 from
  // its centre and clear of its edge.
  const Vec2 beside = hide + Vec2{-2 * bush->HalfWidth() - 150, 60};
  Player().MoveTo(beside);
  play.Step(2);
  tour.Shoot(play, "bush-shadows");
  Player().MoveTo(hide);
  play.Step(2);
  tour.Shoot(play, "hidden-in-bush");
  Player().MoveTo(ship);

  Player().MoveBy({600, 0});
  SpawnMobPlanet(Player().Position(), CreatureKind::Soldier, false, 0)
      .MoveTo(Player().Position() + Vec2{500, -200});
  Creep& brute = SpawnMobPlanet(Player().Position(), CreatureKind::Gorilax, false, 0);
  brute.MoveTo(Player().Position() + Vec2{300, 100});
  play.Step(30);
  ScanAll();
  play.Step();
  tour.Shoot(play, "view-cones");

  // Close by, turned to the left and with the player as its objective, the brute has what it needs
  // to strike soon. The player's stealth is cleared for the same reason.
  brute.MoveTo(Player().Position() + Vec2{150, 0});
  brute.angle = 180;
  brute.objective = &Player();
  Player().stealthLvl = 0;
  Player().stealthed.fill(false);
  // Waiting for the attack itself, not for a number of frames, puts the shot two frames into it
  // however long the brute takes to begin.
  play.StepUntil([&] { return brute.attackAnimationCount > 0; });
  Player().stunned = kSecond;
  play.Step(2);
  tour.Shoot(play, "telegraph");
}

}  // namespace

void TourLayers(Tour& tour) {
  TourSensors(tour);
  TourNightFight(tour);
}

}  // namespace playtest
