/*
 * Photographs creatures attacking the player, the army's arrival and bombardment, and a Solargon
 * landing and leaving. Each scene starts a new Clearing, a game on a planet emptied of its own
 * creatures, with a player that cannot be hurt. The scene then adds its own creatures or calls the
 * army, and steps to the moments to be shot. Clearing's constructor plays the game forward before
 * it returns, so the step counts in the scenes begin from a settled state.
 */
#include <string>

#include "actors/ai/army_calls.h"
#include "actors/player/player.h"
#include "core/hud_base.h"
#include "core/overlay_base.h"
#include "creatures/army/army_on_planet.h"
#include "creatures/make_creature.h"
#include "creatures/species/solargon_planet.h"
#include "planet/level/planet_controller.h"
#include "playtest/tour/areas.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

constexpr int kLargePlanet = 8;
constexpr int kTutorialDone = 4;

// The character, out of stealth and proof against anything, on a planet that sends nobody of its own.
class Clearing : public Play {
 public:
  explicit Clearing(Biome biome) : Play({.prepare = OnFoot(biome), .driver = Tour::Rendered()}) {
    StepUntil([this] { return !character.beaming; });
    // Spawning is stopped before the creatures are removed, so that no new ones follow them.
    FindPlanetController()->spawnProv = 0;
    TheWorld().RemoveAll<obj_PlanetEnemy>();
    character.invulnerable = true;
    TheStage().GUI.Get()->playerMode = PersonalMode::Combat;
    Step(48);
    // By daylight.
    TheStage().OverDrawer.Get()->lightAlpha = 0;
  }

  // Scanned already, so that their telegraphs show.
  void Surround(const std::vector<CreatureKind>& kinds) {
    double bearing = 0;
    for (const CreatureKind kind : kinds) {
      obj_PlanetEnemy& creature = CreateCreature(kind, character.Position() + Polar(400, bearing));
      creature.objective = &character;
      // Keeps the creature on the player, set as its objective just above, instead of letting it
      // look for another.
      creature.blockObjectiveSearch = true;
      creature.scanned[kPlayerFaction] = creature.showScan = !creature.scanJam;
      creature.stealthed[kPlayerFaction] = false;
      // Spreads the creatures evenly on a circle of radius 400: five stand 72 degrees apart, at 0,
      // 72, 144, 216 and 288.
      bearing += 360.0 / static_cast<double>(kinds.size());
    }
  }

  // Set once the Play base is built and before the constructor's body runs, so the player already
  // exists here and the body can use it.
  obj_Player& character = *TheStage().MainPlayer.Get();

 private:
  static std::function<void(GameState&)> OnFoot(Biome biome) {
    // The biome is captured by value, because the function is called after OnFoot has returned.
    return [=](GameState& state) {
      state.PlayerRoom = Level::Planet;
      state.FirstSave = state.PositionPlayer = false;
      state.PlayerX = kPlanetCentre.x + 1500;
      state.PlayerY = kPlanetCentre.y;
      state.Quest = kTutorialDone;
      state.Planet = biome;
      state.PlanetSize = kLargePlanet;
      state.PlanetSatelliteState = SignalState::None;
      // The eclipse is put an hour off, so that it does not come by itself during a scene.
      state.SunTimeToEclipse = 60 * kMinute;
    };
  }
};

void TourPack(Tour& tour, Biome biome, const std::string& name, const std::vector<CreatureKind>& kinds) {
  Clearing play(biome);
  play.Surround(kinds);
  play.Step(10);
  tour.Shoot(play, name + "-closing-in");
  // The second picture comes 36 steps after the creatures were placed, which is the time they have
  // to close in from 400.
  play.Step(26);
  tour.Shoot(play, name + "-attacking");
}

void TourArmy(Tour& tour) {
  Clearing play(Biome::Volcanic);
  TheState().EmpireIsOnPlanet = true;
  SetArmyOnPlanet();
  play.Step(60);
  tour.Shoot(play, "army-beaming-in");
  play.Step(120);
  // The bombardment is switched on directly instead of being waited for. SetArmyOnPlanet must have
  // made the army by now, as the result is used without a test.
  TheWorld().First<obj_ArmyOnPlanet>()->bombardment = true;
  play.Step(60);
  tour.Shoot(play, "bombardment");
}

void TourSolargon(Tour& tour) {
  Clearing play(Biome::Ice);
  LandSolargon(play.character.Position());
  auto& solargon = *TheWorld().First<obj_SolargonPlanet>();
  solargon.objective = &play.character;
  solargon.blockObjectiveSearch = true;
  // Stops once the Solargon is within 450 of the player, to catch it still coming down. The test
  // of landing ends the wait if it touches down farther off.
  play.StepUntil([&] { return !solargon.landing || solargon.DistanceTo(play.character) < 450; });
  tour.Shoot(play, "solargon-landing");
  play.StepUntil([&] { return !solargon.landing; });
  play.Step(12);
  // The eclipse edge is reported to the Solargon by hand, since the sun's own is an hour away.
  solargon.OnEclipseEdge(true);
  play.Step(7);
  tour.Shoot(play, "solargon-leaving");
}

}  // namespace

void TourCreatures(Tour& tour) {
  const std::pair<Biome, const char*> biomes[] = {{Biome::Desert, "desert"},
                                                  {Biome::Ice, "ice"},
                                                  {Biome::Jungle, "jungle"},
                                                  {Biome::Volcanic, "volcanic"}};
  Random unused;
  // The size given here is the one that Clearing puts into the state, so the kinds suit the planet
  // that they are shown on.
  for (const auto& [biome, name] : biomes)
    TourPack(tour, biome, name, SetRandomMobs(biome, kLargePlanet, unused));

  using enum CreatureKind;
  TourPack(tour, Biome::Desert, "armed", {Soldier, PlanetSupportRobot, EliteSoldier, Rodideroz, ShorkBoss});
  TourArmy(tour);
  TourSolargon(tour);
}

}  // namespace playtest
