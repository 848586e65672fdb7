/*
 * Builds a station as one antenna plus a turret for each entry of its details, and enters them all
 * in the group's `mob`. First turrets and replacements go through the same method, which links
 * each to the antenna, so the antenna has to exist first. Replacements are driven by a countdown
 * for each place that OnStep runs down.
 */
#include "planet/sites/signal_station.h"

#include "actors/combat/tiers.h"
#include "core/game.h"
#include "planet/sites/antenna.h"
#include "planet/sites/auto_turret.h"

namespace kelvoran {
namespace {

constexpr double turretDist = 300;

template <class Machine>
Machine& Build(Vec2 at) {
  auto& machine = TheWorld().Create<Machine>(at);
  if (TheState().GameMode == PlayMode::Training) machine.DecreaseTier(kTrainingFactor);
  return machine;
}

}  // namespace

void obj_SignalPlanet::OnCreate() {
  SiteMarker::OnCreate();
  auto& heart = Build<obj_Antenna>(Position());
  heart.group = this;
  antenna = &heart;
  mob.emplace_back(&heart);
  for (int place = 0; const TurretDetails& turret : details_.turrets) {
    RaiseTurret(place++, turret.gunAngle, turret.sweep);
  }
}

void obj_SignalPlanet::OnStep() {
  for (int place = 0; place < std::ssize(turretWarp); ++place) {
    std::optional<int>& wait = turretWarp[place];
    // The test comes before the decrement, so a wait of 240 is passed over 240 times and the
    // turret rises on the step after.
    if (!wait || (*wait)-- > 0) continue;
    wait.reset();
    const double gunAngle = TheRandom().Real(360);
    obj_AutoTurret& turret = RaiseTurret(place, gunAngle, TheRandom().Pick({1, -1}));
    turret.staticWarpIn = true;
    turret.alpha = 0;
  }
}

// What is counting down is left to blow itself up.
void obj_SignalPlanet::OnRemove() {
  // Taken out of `mob` before the base method runs, since that removes whatever is still listed
  // and in play.
  std::erase_if(mob, [](const auto& member) { return member.IsThere() && member.Get()->selfDestructCount; });
  SiteMarker::OnRemove();
}

obj_AutoTurret& obj_SignalPlanet::RaiseTurret(int place, double gunAngle, double sweep) {
  const double turretAngle = details_.turrets.at(place).turretAngle;
  auto& turret = Build<obj_AutoTurret>(Position() + Polar(turretDist, turretAngle));
  turret.group = this;
  turret.antenna = antenna;
  turret.index = place;
  turret.baseAngle = turretAngle;
  turret.angle = gunAngle;
  turret.rotation *= sweep;
  if (const obj_Antenna* heart = antenna.Get(); heart != nullptr && heart->hacked)
    turret.faction = kPlayerFaction;
  mob.emplace_back(&turret);
  return turret;
}

}  // namespace kelvoran
