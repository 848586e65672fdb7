/*
 * An antenna is two world objects: the stand, which is hacked or shot, and a dish that turns by
 * itself above it. The stand creates the dish, moves it and removes it, and the dish reports its
 * heading back to the stand at each step. A hack runs OnHacked, which sets `hacked`; OnWrecked
 * reads that flag later to tell a hacked antenna from one that was destroyed.
 */
#include "planet/sites/antenna.h"

#include <algorithm>

#include "actors/ai/army_calls.h"
#include "actors/combat/self_destruct.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"
#include "planet/level/planet_controller.h"
#include "planet/sites/auto_turret.h"
#include "planet/sites/signal_station.h"

namespace kelvoran {
namespace {

constexpr double kWidth = 200;
constexpr double kDishHeight = 1.5;
constexpr double kFastestDishTurn = 90 / kSecond;

// Each try reaches a sector further out, so the find is a near one.
void ChartUnknownSector(GameState& state) {
  // With the charts full, a hack finds no new sector.
  if (std::ssize(state.SectorDiscovered) >= kLongestCharts) return;
  // Reach 1 draws from the 3 by 3 sectors round the ship, reach 2 from 5 by 5. A charted sector
  // costs one try and widens the next, so the loop gets out of a charted neighbourhood.
  for (int reach = 1;; ++reach) {
    const int x = state.SectorX + TheRandom().Whole(-reach, reach);
    const int y = state.SectorY + TheRandom().Whole(-reach, reach);
    const PlaceKey key = SectorKey({x, y});
    if (std::ranges::count(state.SectorDiscovered, key) > 0) continue;
    state.SectorDiscovered.push_back(key);
    return;
  }
}

}  // namespace

obj_Antenna::obj_Antenna() : HackableDevice(spr_AntennaStand, kWidth, 30 * kSecond) {
  partsSpr = spr_AntennaParts;
  faction = kEmpireFaction;
  SetResearchKind(TechKind::Antenna);
  scanAchievement = Achievement::ScanAntenna;
  Power = 10;
  armor = 20;
  SetShield(200);
}

void obj_Antenna::OnCreate() {
  HackableDevice::OnCreate();
  top = &TheWorld().Create<obj_AntennaTop>(Position(), *this);
}

void obj_Antenna::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  if (!isOnView) return;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(), {.scale = scale, .alpha = alpha});
  DrawShield(canvas);
}

void obj_Antenna::OnRemove() {
  // The dish is an object of its own and would be left hanging without this.
  if (obj_AntennaTop* dish = top.Get()) dish->Remove();
  HackableDevice::OnRemove();
}

void obj_Antenna::OnHacked() {
  hacked = true;
  for (auto& turret : TheWorld().All<obj_AutoTurret>()) {
    // Turrets linked to another antenna keep their side.
    if (turret.antenna != this) continue;
    turret.faction = kPlayerFaction;
    // The old objective may belong to the side that the turret has just joined.
    turret.objective = {};
    StartSelfDestruct(turret);
  }
  if (obj_PlanetController* level = FindPlanetController()) level->EndSignal(SignalState::Hacked);

  GameState& state = TheState();
  ChartUnknownSector(state);
  // With no solar system noted for the ship, the convoy is looked up under system 0.
  state.changes.convoys.push_back(
      {SystemKey(state.CurrentSector(), state.ShipSolarSystem.value_or(0)), {.state = ConvoyState::Visible}});
}

void obj_Antenna::Shift(Vec2 offset) {
  HackableDevice::Shift(offset);
  // The dish keeps its own position, so it has to be moved along with the stand.
  if (obj_AntennaTop* dish = top.Get()) dish->Shift(offset);
}

void obj_Antenna::OnWrecked() {
  if (!hacked) {
    for (auto& turret : TheWorld().All<obj_AutoTurret>()) StartSelfDestruct(turret);
    SetArmyOnPlanet();
    if (obj_PlanetController* level = FindPlanetController()) level->EndSignal(SignalState::Destroyed);
  }
  // The station goes in both cases; only the alarm and the signal's end depend on `hacked`.
  if (obj_SignalPlanet* station = group.Get()) station->Remove();
}

obj_AntennaTop::obj_AntennaTop(obj_Antenna& stand) : antenna(&stand) {
  SetSprite(*this, spr_AntennaTop, kWidth);
  frame = 1;
  // Over whoever walks under its rim.
  depth = stand.depth - 1;
}

void obj_AntennaTop::OnStep() {
  if (!timer[kChangeTimer].IsRunning()) Reconsider();
  // `topAngle` adds up the turn, in degrees a frame, and `angle` copies it for drawing.
  angle = topAngle += rotation;
  if (obj_Antenna* stand = antenna.Get()) stand->parabolicAngle = topAngle;
}

void obj_AntennaTop::OnDraw(Canvas& canvas) {
  if (OnView(*this)) DrawWithShadow(canvas, sprite, Position(), ShadowOffset(kDishHeight), Style());
}

// It takes a new turn, a new tilt, or both; only a new turn makes it rest.
void obj_AntennaTop::Reconsider() {
  Random& random = TheRandom();
  // 0 gives a new turn, 1 a new tilt and 2 both. After a 1 the timer is still stopped, so the next
  // step draws again.
  const int choice = random.Whole(0, 2);
  if (choice != 1) {
    timer[kChangeTimer].Set(random.Real(3, 8) * kSecond);
    rotation = random.Real(-kFastestDishTurn, kFastestDishTurn);
  }
  if (choice != 0) frame = random.Pick({0, 1});
}

}  // namespace kelvoran
