/*
 * Puts a crowd of set size round the player of a running level and holds it there from frame to
 * frame. A scene's constructor starts the level and calls Refill(); after that its user calls
 * Refill() before stepping the driver. Refill() heals the living, makes up what is short, fires
 * new shots and then removes the surplus. The helpers work on the current world and stage, not on
 * a scene, so they need a started level.
 */
#include "bench/scenes.h"

#include <sstream>

#include "actors/pickups/drop_parent.h"
#include "actors/pickups/drops.h"
#include "actors/shots/eraser_beam.h"
#include "actors/shots/firing.h"
#include "actors/terrain/obstacles.h"
#include "actors/terrain/place_to_hide.h"
#include "creatures/base/planet_enemy.h"
#include "creatures/make_creature.h"
#include "planet/weather/weather.h"
#include "space/fields/asteroid.h"
#include "space/fields/space_mine.h"
#include "space/ships/enemy_ship.h"
#include "space/ships/ship_kinds.h"
#include "worldgen/scenery.h"

namespace bench {

using namespace kelvoran;
using enum EquipmentSlot;

namespace {

template <class T>
int Living() {
  return TheWorld().Count<T>();
}

// Beams are projectiles too and have a figure of their own: 260 projectiles with 10 beams among
// them are 250 shots.
int Shots() { return Living<obj_Proyectile>() - Living<EraserBeam>(); }

// What a frame adds beyond the crowd (the crystal of a split rock, a beam that an owner lit by itself) goes
// again, the newest first, so that the figures hold for the crowd as it is named.
template <class T, class Test>
void Trim(int most, Test counts) {
  int seen = 0;
  for (T& each : TheWorld().All<T>()) {
    // An object that fails the test is not counted. With most at 2 and five that pass, the first
    // two in the world's order stay and the other three go.
    if (counts(each) && ++seen > most) each.Remove();
  }
}

template <class T>
void Trim(int most) {
  Trim<T>(most, [](const T&) { return true; });
}

void TrimShots(int most) {
  Trim<obj_Proyectile>(most, [](const obj_Proyectile& shot) { return !shot.Is<EraserBeam>(); });
}

obj_Player& Player() { return *TheStage().MainPlayer.Get(); }

void KeepAlive() {
  for (obj_AliveParent& actor : TheWorld().All<obj_AliveParent>()) {
    // Rocks and mines keep their damage and can be destroyed; Refill() replaces them.
    if (actor.Is<obj_Asteroid>() || actor.Is<obj_SpaceMine>()) continue;
    actor.hp = actor.maxHp;
  }
  Player().invulnerable = true;
}

// Fires slot z of a random one of them, towards a random direction.
template <class T>
void FireOne(engine::Random& random, int z) {
  std::vector<T*> shooters;
  for (T& each : TheWorld().All<T>()) {
    // Erasers are left out, as what they fire counts as a beam and would not make up for missing
    // shots.
    if (each.slot[z].dmg > 0 && each.slot[z].eraser <= 0) shooters.push_back(&each);
  }
  if (shooters.empty()) return;
  T& shooter = *shooters[random.Whole(0, static_cast<int>(shooters.size()) - 1)];
  shooter.angle = random.Real(360);
  CreateProyectile(shooter, shooter.Position(), z);
}

}  // namespace

// The reach doubles whatever the factor. At a factor of 4 that keeps the density, as twice the
// radius is four times the area: 100 ships within 2400 become 400 within 4800.
SpaceCrowd SpaceCrowd::Times(int factor) const {
  return {.ships = ships * factor,
          .asteroids = asteroids * factor,
          .mines = mines * factor,
          .shots = shots * factor,
          .beams = beams * factor,
          .pickups = pickups * factor,
          .reach = reach * 2};
}

SpaceScene::SpaceScene(const SpaceCrowd& crowd, const DriverOptions& driver)
    : crowd_(crowd), arena_(Level::Space, {{ShipLeftWeapon, "Beam"}, {ShipRightWeapon, "Gun"}}, driver) {
  // The player's beam is the pattern for the ships: its slot is copied here and put into theirs
  // below.
  for (const AttackSlot& slot : Player().slot) {
    if (slot.eraser > 0) beam_ = slot;
  }
  for (int n = 0; n < crowd_.ships; ++n) AddShip();
  int beams = 0;
  for (obj_EnemyShipParent& ship : TheWorld().All<obj_EnemyShipParent>()) {
    // The first crowd_.beams ships are armed, before Refill() looks for erasers to light. With 10
    // beams, the loop stops at the eleventh ship.
    if (beams++ == crowd_.beams) break;
    ship.slot[kLeftSlot] = beam_;
  }
  Refill();
}

// The distance is drawn evenly, not the area, so the crowd is denser near the player: from 400 to
// 2400, about half fall within 1400.
Vec2 SpaceScene::Around(double least) {
  const double distance = random_.Real(least, crowd_.reach);
  const double direction = random_.Real(360);
  return Player().Position() + Polar(distance, direction);
}

void SpaceScene::AddShip() {
  constexpr ShipKind kKinds[] = {ShipKind::Blade,   ShipKind::Titan,     ShipKind::Trek, ShipKind::Shark,
                                 ShipKind::Trident, ShipKind::Ghost,     ShipKind::Zero, ShipKind::Falcon,
                                 ShipKind::Herald,  ShipKind::Harvester, ShipKind::Hulk};
  CreateShip(Around(500), random_.PickFrom(kKinds));
}

// Ships come before the shots, which need them as shooters, and the trimming comes last, to catch
// what was added here as well.
void SpaceScene::Refill() {
  KeepAlive();
  while (Living<obj_EnemyShipParent>() < crowd_.ships) AddShip();
  for (int n = Living<obj_Asteroid>(); n < crowd_.asteroids; ++n)
    TheWorld().Create<obj_Asteroid>(Around(400));
  for (int n = Living<obj_SpaceMine>(); n < crowd_.mines; ++n) TheWorld().Create<obj_SpaceMine>(Around(1500));
  for (int n = Living<obj_DropParent>(); n < crowd_.pickups; ++n) Drop(DropKind::Crystal, 1, Around(300));

  // An eraser keeps burning while it is fired every frame.
  int beams = 0;
  for (obj_EnemyShipParent& ship : TheWorld().All<obj_EnemyShipParent>()) {
    if (ship.slot[kLeftSlot].eraser <= 0) continue;
    if (beams++ == crowd_.beams) break;
    CreateProyectile(ship, ship.Position(), kLeftSlot);
  }
  for (int n = Shots(); n < crowd_.shots; ++n) FireOne<obj_EnemyShipParent>(random_, kRightSlot);
  Trim<obj_EnemyShipParent>(crowd_.ships);
  Trim<obj_Asteroid>(crowd_.asteroids);
  Trim<obj_SpaceMine>(crowd_.mines);
  Trim<obj_DropParent>(crowd_.pickups);
  Trim<EraserBeam>(crowd_.beams);
  TrimShots(crowd_.shots);
}

// Counts the world as it stands. Called after a step with no Refill() between, it shows the crowd
// less what that frame destroyed, plus what it added.
std::string SpaceScene::Census() {
  std::ostringstream out;
  out << Living<obj_EnemyShipParent>() << " ships, " << Living<obj_Asteroid>() << " asteroids, "
      << Living<obj_SpaceMine>() << " mines, " << Shots() << " shots, " << Living<EraserBeam>() << " beams, "
      << Living<obj_DropParent>() << " pickups";
  return out.str();
}

namespace {

StartOptions Eclipsed(const DriverOptions& driver) {
  return {.mode = PlayMode::Exploration,
          .permadeath = false,
          .prepare =
              [](GameState& state) {
                state.PlayerRoom = Level::Planet;
                state.FirstSave = state.TakeOffToSpace = state.PositionPlayer = false;
                state.PlayerX = kPlanetCentre.x + 450;
                state.PlayerY = kPlanetCentre.y;
                state.Planet = Biome::Jungle;
                state.PlanetSize = 7;
                state.ShipPlanetSeed = 16;
                state.Time = 1;
                state.PlanetLightAlphaEclipse = 0.4;
                state.SunTimeToEclipse = 0;
              },
          .driver = driver};
}

// Both the size and its goal go to the maximum, so the shower is at full strength at once. The
// world must already hold a weather object.
void PourDown() {
  Precipitation& shower = TheWorld().First<obj_Weather>()->precipitation;
  shower.size = shower.sizeGoal = shower.maxSize;
}

}  // namespace

PlanetScene::PlanetScene(const PlanetCrowd& crowd, const DriverOptions& driver)
    : crowd_(crowd), play_(Eclipsed(driver)) {
  // One step comes first, because StepUntil() asks its question before it runs a frame, and the
  // question needs a player.
  play_.Step();
  play_.StepUntil([] { return !Player().beaming; });
  Refill();
}

Vec2 PlanetScene::Around(double least) {
  const double distance = random_.Real(least, crowd_.reach);
  const double direction = random_.Real(360);
  return Player().Position() + Polar(distance, direction);
}

void PlanetScene::Refill() {
  constexpr CreatureKind kKinds[] = {CreatureKind::Aquark,       CreatureKind::Boxaur,
                                     CreatureKind::Crabma,       CreatureKind::Dumart,
                                     CreatureKind::Frock,        CreatureKind::Gorilax,
                                     CreatureKind::Icety,        CreatureKind::Bluerry,
                                     CreatureKind::Monskito,     CreatureKind::Rockster,
                                     CreatureKind::Shork,        CreatureKind::Turbox,
                                     CreatureKind::Voldo,        CreatureKind::Soldier,
                                     CreatureKind::EliteSoldier, CreatureKind::PlanetSupportRobot};
  KeepAlive();
  PourDown();
  for (int n = Living<obj_PlanetEnemy>(); n < crowd_.actors; ++n)
    CreateCreature(random_.PickFrom(kKinds), Around(500));
  // Rocks and bushes that the planet already has count too, so just the shortfall is made.
  const int scenery = Living<obj_CircularObstacle>() + Living<obj_PlaceToHideCircle>();
  for (int n = scenery; n < crowd_.rocksAndBushes; ++n) {
    // Even numbers give rocks and odd ones bushes: with 100 there and 360 wanted, that is 130 of
    // each.
    if (n % 2 == 0) {
      TheWorld().Create<obj_CircularObstacle>(Around(300), RollRock(Biome::Jungle, random_));
    } else {
      TheWorld().Create<obj_PlaceToHideCircle>(Around(300), RollBush(Biome::Jungle, random_)).eclipse = true;
    }
  }
  for (int n = Living<obj_DropParent>(); n < crowd_.drops; ++n) Drop(DropKind::Crystal, 1, Around(300));
  for (int n = Shots(); n < crowd_.shots; ++n) FireOne<obj_PlanetEnemy>(random_, 0);
  // Scenery is not trimmed: a planet that has more than the figure keeps it.
  Trim<obj_PlanetEnemy>(crowd_.actors);
  Trim<obj_DropParent>(crowd_.drops);
  TrimShots(crowd_.shots);
}

std::string PlanetScene::Census() {
  std::ostringstream out;
  out << Living<obj_PlanetEnemy>() << " creatures and troops, "
      << Living<obj_CircularObstacle>() + Living<obj_PlaceToHideCircle>() << " rocks and bushes, " << Shots()
      << " shots, " << Living<obj_DropParent>() << " drops";
  return out.str();
}

}  // namespace bench
