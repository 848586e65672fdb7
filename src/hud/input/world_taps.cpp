#include "hud/input/world_taps.h"

#include <algorithm>

#include "actors/droid/hack_particle.h"
#include "core/game.h"
#include "hud/cockpit.h"
#include "hud/orders/actions.h"
#include "space/bodies/planet.h"

namespace kelvoran {
namespace {

// A finger's allowances: round a planet, on a small body, and on the ship as a share of its size.
constexpr double kPlanetSlack = 50;
constexpr double kLeastReach = 50;
constexpr double kShipReach = 1.2;

// Each of these says whether it has used the tap up.

bool PlayHack(const obj_rUrivoParent& droid, Vec2 point) {
  if (droid.mode != DroidMode::Hack || !droid.objective.IsInPlay()) return false;
  for (auto& signal : TheWorld().All<obj_HackParticle>()) {
    if (Distance(point, signal.Position()) < obj_HackParticle::radius) signal.trigger = true;
  }
  return true;
}

bool TapSpace(const Cockpit& cockpit, Vec2 point) {
  obj_Player& ship = cockpit.player;
  if (Distance(point, ship.Position()) < kShipReach * ship.HalfWidth()) ship.stunned = 0;
  return LandOnPlanetBelow(cockpit, [&](const obj_Planet& planet) {
    return Distance(point, planet.Position()) < planet.HalfWidth() + kPlanetSlack;
  });
}

bool TapActor(const Cockpit& cockpit, Vec2 point) {
  obj_AliveParent* nearest = TheWorld().Nearest<obj_AliveParent>(point);
  if (nearest == nullptr) return false;
  if (Distance(point, nearest->Position()) >= std::max(kLeastReach, nearest->HalfWidth())) return false;
  if (nearest != &cockpit.player) return RunInteract(cockpit.rUrivo, *nearest);
  cockpit.player.stunned = 0;
  return false;
}

}  // namespace

void WorldTaps::Step() {
  if (fastTapCount > 0) fastTapCount -= 1;
}

void WorldTaps::Tap(const Cockpit& cockpit, Vec2 point) {
  const bool aimed = cockpit.hud.hotbar.Aim([&](double) { return point; }) || PlayHack(cockpit.rUrivo, point);
  // The droid is in the ship from here on, and takes no more errands.
  if (InRoom(rm_Space) && TapSpace(cockpit, point)) return;
  const bool startedHack = TapActor(cockpit, point);
  if (!aimed && !startedHack) DashIfSecond(cockpit, point);
}

void WorldTaps::DashIfSecond(const Cockpit& cockpit, Vec2 point) {
  if (fastTapCount > 0 && Distance(point, fastTap) < TheView().height / 10) {
    RunDash(cockpit.player, point);
  } else {
    fastTapCount = kSecond;
    fastTap = point;
  }
}

}  // namespace kelvoran
