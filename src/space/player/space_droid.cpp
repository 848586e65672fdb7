/*
 * Gives the droid its work for the current mode and keeps it at its ship. The step does the mode's
 * work first and docks last, so a shot is aimed before the droid is moved; firing waits for the
 * end step. Scout, Fight and Gather each look for a target of their own and hold on to it through
 * a handle, which is checked again at each use. While docked, the droid is drawn by the ship
 * through DrawDocked, and its own OnDraw just advances the animation.
 */
#include "space/player/space_droid.h"

#include <algorithm>

#include "actors/ai/targeting.h"
#include "actors/combat/self_destruct.h"
#include "actors/pickups/pickable.h"
#include "actors/player/figure.h"
#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "core/toolkit/geometry.h"
#include "space/bodies/wormhole.h"
#include "space/fields/asteroid.h"

namespace kelvoran {
namespace {

constexpr double kMuzzleDistance = 5;
// It fires once its aim is this near the target.
constexpr double kAimTolerance = 30;

constexpr double kDockDistance = 10;
constexpr double kDockingReach = 5;
// How much faster than the ship it flies home.
constexpr double kCatchUpSpeed = 0.5;

constexpr double kHighestHover = 0.5;
constexpr double kLowestHover = 0.25;
constexpr double kHoverRate = 0.001;
// At the scale of the ship's parts.
constexpr double kDockedRecoil = 33;
constexpr double kDockedHeadTravel = 100.0 / 15;

}  // namespace

obj_SpacerUrivo::obj_SpacerUrivo() {
  attached = true;
  rotation = 10;
}

void obj_SpacerUrivo::OnStep() {
  obj_rUrivoParent::OnStep();
  const obj_Player* ship = owner.Get();
  if (ship == nullptr) return;

  // Outside Hack mode the droid is told to follow in each step, so leaving that mode is enough to
  // send it home.
  if (mode != DroidMode::Hack) followOwner = true;
  if (mode == DroidMode::Scout) {
    Scout();
  } else {
    // Leaving Scout throws away a half-finished scan, which starts from nothing on return.
    scanCount = 0;
  }
  // In Attack mode a weapon that has not cooled goes to RestWeapon instead, as it does in the
  // other modes except Protect, which does neither here.
  if (mode == DroidMode::Attack && IsWeaponCool()) {
    Fight(*ship);
  } else if (mode != DroidMode::Protect) {
    RestWeapon();
  }
  if (mode == DroidMode::Gather) Gather();
  if (obj_AliveParent* device = RunHack()) {
    StartSelfDestruct(*device);
    device->OnHacked();
  }
  if (followOwner) Dock(*ship);
}

void obj_SpacerUrivo::OnEndStep() { FireIfDue(kMuzzleDistance); }

void obj_SpacerUrivo::Scout() {
  obj_AliveParent* target = objective.InPlay();
  if (target == nullptr || !IsInScanReach(Position(), *target)) {
    ClearTarget();
    scanCount = 0;
    // Without a target in reach the droid searches when runScan has run out, then waits kSecond
    // steps before the next search. Scanning what it found begins on the following step.
    if (--runScan > 0) return;
    runScan = kSecond;
    target = NearestUnscanned(Position());
    objective = target;
    scanPriority = target != nullptr && !target->IsAsteroid();
    return;
  }

  if (!AdvanceScan()) return;
  CompleteScan(*target);
  const auto* rock = target->As<obj_Asteroid>();
  if (rock != nullptr && rock->crystal) Talk(*this, Situation::Attack, "Crystal detected!");
}

void obj_SpacerUrivo::ReportJammed(const obj_AliveParent& target) {
  if (target.Is<obj_WormHole>()) {
    Talk(*this, Situation::Protect, "Wormhole scanned. We should dive in it and set it as a respawn point!");
  } else {
    obj_rUrivoParent::ReportJammed(target);
  }
}

void obj_SpacerUrivo::Fight(const obj_Player& ship) {
  obj_AliveParent* target = focused.InPlay();
  if (target == nullptr) focused = {};
  // A focused target out of range is passed over but not forgotten: focused is cleared when the
  // target leaves play, so the droid returns to it once it is near enough.
  if (target == nullptr || DistanceTo(*target) >= slot[0].range) {
    target = NearestEnemy(*this, Position(), ship.perceptionDist);
  }
  objective = target;
  if (target == nullptr) return;

  const double bearing = DirectionTo(*target);
  angle = Rotate(angle, bearing, rotation);
  const bool inSights =
      AngleBetween(angle, bearing) < kAimTolerance && DistanceToRim(Position(), *target) < slot[0].range;
  // While the ship is in stealth the droid still turns after its target but holds its fire.
  if (inSights && !ship.stealthMode) ArmShot();
}

void obj_SpacerUrivo::Gather() {
  obj_PickableParent* loot = gatherTarget.InPlay();
  if (loot != nullptr && DistanceToRim(Position(), *loot) < gatherDist) {
    // The bearing is taken from the loot to the droid, since it is the loot that moves.
    PullIn(*loot, loot->DirectionTo(*this));
  } else {
    SearchForLoot(Position());
  }
}

void obj_SpacerUrivo::Dock(const obj_Player& ship) {
  const Vec2 dock = ship.Position() - Polar(kDockDistance, ship.angle);
  // The pace also sets the docking reach. Behind a ship with spd 25 it is 25.5, so the droid docks
  // from less than 25.5 away; with spd 2 the reach stays at 5.
  const double pace = ship.spd + kCatchUpSpeed;
  // Its last step would otherwise carry it past the dock, to and fro.
  if (Distance(Position(), dock) < std::max(kDockingReach, pace)) attached = true;
  if (attached) {
    MoveTo(dock);
    speed = 0;
  } else {
    direction = Direction(Position(), dock);
    speed = pace;
  }
}

void obj_SpacerUrivo::OnDraw(Canvas& canvas) {
  if (attached) {
    // DrawDocked is const and cannot advance the animation, so that happens here.
    dockedFidget_.Advance();
    return;
  }
  Hover();
  freeFidget_.Advance();
  if (const obj_Player* ship = owner.Get()) alpha = ship->alpha;
  DrawParts({.canvas = canvas, .centre = Position(), .alpha = alpha}, FreePose(hoverScale_), freeFidget_);
}

// The scale drifts between 0.5 and 0.25 by 0.001 a frame, about 250 frames each way. It starts at
// the upper bound, so the first call already turns it downwards.
void obj_SpacerUrivo::Hover() {
  hoverScale_ += hoverMod;
  if (hoverScale_ >= kHighestHover) hoverMod = -kHoverRate;
  if (hoverScale_ <= kLowestHover) hoverMod = kHoverRate;
}

void obj_SpacerUrivo::DrawDocked(const Figure& ship, Vec2 dock, double heading, double size,
                                 double partsScale) const {
  if (!attached) return;
  // In Attack mode the docked droid faces along its own aim, otherwise along the ship's heading.
  // Recoil and head travel shrink with the ship's parts: at a parts scale of 0.15 the recoil is 33
  // * 0.15 = 4.95.
  DrawParts(ship,
            {.offset = dock,
             .size = size,
             .facing = mode == DroidMode::Attack ? angle : heading,
             .recoil = kDockedRecoil * partsScale,
             .headTravel = kDockedHeadTravel * partsScale,
             .antenna = false},
            dockedFidget_);
}

}  // namespace kelvoran
