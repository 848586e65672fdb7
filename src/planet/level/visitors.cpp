// When the planet's level sends out creatures, and how many. None of it follows from the planet's seed.

#include <utility>

#include "actors/ai/army_calls.h"
#include "actors/ai/creep.h"
#include "actors/pickups/drops.h"
#include "actors/player/player.h"
#include "core/change_lists.h"
#include "core/game.h"
#include "core/saves/fields.h"
#include "core/saves/save_texts.h"
#include "planet/level/planet_controller.h"

namespace kelvoran {
namespace {

// The spawn value is a chance out of these.
constexpr double kFirstPackOdds = 30;
constexpr double kSecondPackOdds = 60;
constexpr double kHerdOdds = 30;

constexpr double roamingAlarmMax = 10 * kSecond;
// No herd comes while there are this many enemies.
constexpr int kCrowd = 8;

constexpr double rodiderozDelayBase = 4 * kSecond;

constexpr double kSolargonChaseDelay = 4 * kSecond;
constexpr int kSolargonCheckFrames = 120;
// It smells more carcass parts than this, and now and then sees a character who does not hide.
constexpr int kSolargonFeast = 20;
constexpr double kSolargonSightChance = 0.05;

}  // namespace

void obj_PlanetController::ReadSpawnValue() {
  const double monsterProv = layout.green ? 10.5 : 7;
  prevSpawnProv = spawnProv = ReadPlaceFigure(*SaveOpen(), kPlanetSpawnKey + layout.coordenates, monsterProv);
  tierIncreaseProv = (layout.green ? 0.5 : 0.1) + layout.assaultTier;
}

void obj_PlanetController::PrepareVisitors() {
  GameState& state = TheState();
  rodiderozAlreadyThere = eclipse;
  for (RodiderozSlot& slot : rodiderozSlots) slot.rodiderozDelay = TheRandom().Real(rodiderozDelayBase);

  if (std::exchange(state.SolargonLanding, false)) {
    timer[kSolargonTimer].Set(kSolargonChaseDelay + TheRandom().Real(kSolargonChaseDelay));
  } else if (state.SolargonOnPlanet) {
    PlaceSolargon(PlayerPosition());
  } else {
    checkSolargon = true;
  }
}

void obj_PlanetController::CallVisitors() {
  const GameState& state = TheState();
  if (state.EmpireIsOnPlanet || state.ArmyOnPlanet) SetArmyOnPlanet(true);
  SeedFromClock();
  if (RollSpawn(kHerdOdds)) timer[kRoamingTimer].Set(TheRandom().Real(roamingAlarmMax));
}

// The longer an eclipse had lasted at the arrival, the more ghosts.
Wildlife obj_PlanetController::PresentWildlife() const {
  Wildlife wildlife{layout.randomMob, layout.assaultTier, tierIncreaseProv};
  if (eclipse && eclipseTime < 0) wildlife.hauntedProv = deadTime / eclipseTime;
  if (eclipse && allDead) wildlife.hauntedProv = 1;
  return wildlife;
}

// The title's backdrop is always busy.
bool obj_PlanetController::RollSpawn(double outOf) const {
  return titleScreen || TheRandom().Real(outOf) < spawnProv;
}

void obj_PlanetController::Populate(Vec2 centre) const {
  const auto sendPack = [&] { SpawnRandomMobPlanet(PresentWildlife(), centre, false, spawnProv); };
  if (RollSpawn(kFirstPackOdds)) sendPack();
  if (RollSpawn(kSecondPackOdds)) sendPack();
  if (!titleScreen) return;
  if (TheRandom().Pick({true, false})) {
    SetArmyOnPlanet();
  } else {
    sendPack();
  }
}

void obj_PlanetController::SendHerd() {
  timer[kRoamingTimer].Set(TheRandom().Real(roamingAlarmMax));
  if (TheWorld().Count<obj_EnemyParent>() < kCrowd && RollSpawn(kHerdOdds)) {
    SpawnRandomMobPlanetRoaming(PresentWildlife(), PlayerPosition(), false, spawnProv);
  }
}

void obj_PlanetController::KeepRodiderozs() {
  const bool alreadyThere = std::exchange(rodiderozAlreadyThere, false);
  for (auto& [rodideroz, delay] : rodiderozSlots) {
    if (!alreadyThere && delay >= 0) {
      delay -= 1;
    } else if (rodideroz.IsInPlay()) {
      delay = TheRandom().Real(rodiderozDelayBase);
    } else {
      rodideroz = &SpawnMobPlanet(PlayerPosition(), CreatureKind::Rodideroz, !alreadyThere, tierIncreaseProv);
    }
  }
}

void obj_PlanetController::WatchForSolargon() {
  if (solargonCount > 0) {
    --solargonCount;
    return;
  }
  solargonCount = kSolargonCheckFrames;
  const obj_Player* character = player.Get();
  const bool exposed = character != nullptr && !character->stealthMode;
  if (TheWorld().Count<obj_MobPart>() > kSolargonFeast ||
      (exposed && TheRandom().Real(1) < kSolargonSightChance)) {
    timer[kSolargonTimer].Set(kSecond);
    checkSolargon = false;
  }
}

}  // namespace kelvoran
