/*
 * Runs the space room step by step. OnCreate brings in the ship while there is no sector yet; the
 * first begin step builds one, since createRoom starts true. After the settling steps, RunDuties
 * sends asteroids, places a ship that is taking off, looks for carcasses and checks the borders.
 * Timers bring the larger visitors, and a save or the room's end queues the sector's figures.
 */
#include "space/level/space_controller.h"

#include "actors/pickups/drops.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/saves/secure_save.h"
#include "core/scores/achievements.h"
#include "core/toolkit/camera.h"
#include "space/bodies/sun.h"
#include "space/fields/asteroid.h"
#include "space/level/spawn_director.h"
#include "space/level/surroundings.h"
#include "space/wildlife/leviatron.h"
#include "space/wildlife/solargon.h"

namespace kelvoran {
namespace {

// A new sector takes this many begin steps to fill.
constexpr int kSettlingSteps = 2;
constexpr double kFirstSpawnDelay = 3 * kSecond;

constexpr int kLeviatronCheckFrames = 72;

Achievement StartAchievement(PlayMode mode) {
  switch (mode) {
    case PlayMode::Darkness:
      return Achievement::StartDarkness;
    case PlayMode::Assault:
      return Achievement::StartAssault;
    case PlayMode::Exploration:
      return Achievement::StartExploration;
    default:
      return Achievement::None;
  }
}

}  // namespace

void obj_SpaceController::OnCreate() {
  obj_ControllerParent::OnCreate();
  GameState& state = TheState();
  state.PlayerRoom = Level::Space;
  // Has to be known by now: it rules out the save and shortens the timer, and BringInShip reads
  // it.
  titleScreen = TheStage().OnTitleScreen;
  if (!titleScreen) SaveOnArrival();
  timer[kDirectorTimer].Set(titleScreen ? 1 : kFirstSpawnDelay);

  assaultTier = AssaultTier(state.GameMode, state.CurrentSector());
  asteroidCount = TheRandom().Real(2, 10) * kSecond;
  // The far layer has no transparency, and covers the sky.
  TheWorld().CurrentScenery().backgrounds = {{{spr_StarsFar, {}, {.blend = Blend::Opaque}}, {spr_StarsNear}}};
  TheStage().GUI = {};
  BringInShip();
}

// The first step builds and resets the count, the next two settle, and the fourth is the first
// with duties.
void obj_SpaceController::OnBeginStep() {
  if (stepsSinceCreation < kSettlingSteps) {
    ++stepsSinceCreation;
  } else {
    RunDuties();
  }
  // Last, so that a border crossed in RunDuties has its sector built in the same step.
  if (createRoom) BuildSector();
}

void obj_SpaceController::OnTimer(int index) {
  obj_ControllerParent::OnTimer(index);
  if (index == kDirectorTimer) timer[kDirectorTimer].Set(RunSpawnDirector(assaultTier));
  if (index == kLeviatronTimer) obj_Leviatron::Call();
  // The body may have gone with its sector while the timer ran.
  if (index == kSolargonTimer && planetForTakeOff.IsInPlay())
    obj_Solargon::TakeOffFrom(*planetForTakeOff.Get());
}

void obj_SpaceController::OnSecureSave() { QueueChanges(); }

void obj_SpaceController::OnRoomEnd() {
  obj_ControllerParent::OnRoomEnd();
  if (!TheWorld().IsRoomKept()) QueueChanges();
}

void obj_SpaceController::SaveOnArrival() {
  GameState& state = TheState();
  if (state.FirstSave) {
    state.FirstSave = false;
    state.Time = 1;
    SecureSave();
    AddAchievement(StartAchievement(state.GameMode));
  } else if (TheWorld().PreviousRoom() == rm_Planet) {
    SaveGame(SavedRoom::Space);
  }
}

void obj_SpaceController::RunDuties() {
  if (blackScreen) BlackScreen();
  if (asteroidCount <= 0) {
    SendAsteroid();
  } else {
    asteroidCount -= 1;
  }
  // If there is no body to leave from, PlaceTakeOff changes nothing and is tried again on the next
  // step. Until it succeeds, no border is crossed.
  if (runTakeOff) {
    PlaceTakeOff();
  } else if (checkLeviatron) {
    WatchForCarcasses();
  }
  if (!positionShip) WrapSector();
}

// From just outside the view, on a course across it.
void obj_SpaceController::SendAsteroid() {
  SeedFromClock();
  asteroidCount = TheRandom().Real(10 * kSecond);
  const double bearing = TheRandom().Real(360);
  const Vec2 at = ShipPosition() + Polar(ViewReach() + spr_Asteroid.originX + 10, bearing);
  auto& asteroid = TheWorld().Create<obj_Asteroid>(at);
  // Straight back is bearing + 180, and the course stays within 60 degrees of that: from bearing
  // 30 it lies between 150 and 270.
  asteroid.direction = bearing + TheRandom().Real(120, 240);
}

void obj_SpaceController::WatchForCarcasses() {
  if (leviatronCount > 0) {
    --leviatronCount;
    return;
  }
  // The count starts at 0, so the first look is immediate; later ones are 73 calls apart.
  leviatronCount = kLeviatronCheckFrames;
  if (TheWorld().Count<obj_MobPart>() > kLeviatronBait) {
    timer[kLeviatronTimer].Set(kSecond);
    checkLeviatron = false;
  }
}

void obj_SpaceController::QueueSpawn() const {
  TheState().changes.spaceSpawns.push_back({SectorKey(TheState().CurrentSector()), spawnProv});
}

// The first save of a new game comes before there is a sector to tell of.
void obj_SpaceController::QueueChanges() const {
  const obj_Sun* sun = TheWorld().First<obj_Sun>();
  if (sun == nullptr) return;
  // From a countdown to a moment, the reverse of ResetOverlay: 800 left at Time 4200 is stored as
  // 5000.
  TheState().SunTimeToEclipse = sun->timeToEclipse + TheState().Time;
  QueueSpawn();
}

}  // namespace kelvoran
