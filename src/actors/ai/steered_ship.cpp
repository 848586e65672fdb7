/*
 * Flies a ship for one frame. ShipTrayec chooses a manoeuvre by mode, and the manoeuvre sets
 * direction and speed and may raise the attack flags of weapon slots. Most manoeuvres ask
 * PredictCollision first and turn away from an obstacle before they follow their goal. Ordinary
 * turns go through TurnToward, which is bound by `rotation`, while drifting, locking into
 * formation and blinking write the direction themselves.
 */
#include "actors/ai/steered_ship.h"

#include <algorithm>

#include "actors/ai/targeting.h"
#include "actors/bases/hunting_party.h"
#include "actors/combat/teleport.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/geometry.h"

namespace kelvoran {
namespace {

// Two hulls that overlap by more than this fly apart.
constexpr double kDeepOverlap = 200;
// A gunship backs off when its hull spans more than this share of the way to its target.
constexpr double kCrowded = 0.8;
// Applied on every frame of the dive, so the ship is down to about half its size after 14 frames.
constexpr double kDiveShrink = 0.95;
constexpr int kDriftInterval = 72;
constexpr int kBlinkInterval = 120;
constexpr int kMostBlinkSparks = 5;

double Strength(const obj_AliveParent& actor) { return actor.hp + actor.armor + actor.shield; }

}  // namespace

void SteeredShip::ShipTrayec(Trayec mode) {
  const auto* target = objective.InPlay();
  const auto* leader = formation.InPlay();
  if (mode == Trayec::Kamikaze && target != nullptr) {
    FlyKamikaze(*target);
  } else if (mode == Trayec::Charge && target != nullptr) {
    FlyCharge(*target);
  } else if (mode == Trayec::Shoot && target != nullptr) {
    FlyShoot(*target);
  } else if (mode == Trayec::Formation && leader != nullptr) {
    KeepFormation(*leader);
  } else if (mode == Trayec::Flee) {
    Flee();
  } else {
    // A mode whose target or leader is gone also ends up here, so the ship keeps flying.
    Drift();
  }

  // A kamikaze or a fleeing ship may have removed itself just above and must not blink afterwards.
  // In formation the countdown stands still.
  if (!teleport || mode == Trayec::Formation || IsRemoved()) return;
  if (teleportCount > 0) {
    --teleportCount;
  } else {
    teleportCount = kBlinkInterval;
    Blink();
  }
}

obj_AliveParent* SteeredShip::PredictCollision(bool otherFactionsOnly) const {
  // A second's flight, and the more the slower it turns. Both bodies' sizes count the same way.
  const double sizeWeight = 1 + 1 / rotation;
  // Needs a rotation above 0. With a rotation of 2 and a half-width of 40 this is half a second's
  // flight plus 40 * 1.5 = 60. A ship that backs off has a negative speed, which must not shorten
  // the distance.
  const double lookAhead = std::max(0.0, speed) * kSecond / rotation + HalfWidth() * sizeWeight;
  const Vec2 forward = Polar(1, direction);

  // Nothing beyond the danger distance counts and no test has a side effect, so only the bodies near enough
  // are met, in the same order; each counts its size as often as the danger distance does.
  const Rect danger = Rect::Around(Position(), 0, 0).Grown(lookAhead);
  for (auto* near : TheWorld().Around<obj_AliveParent>(danger, sizeWeight)) {
    auto& other = *near;
    const Vec2 offset = other.Position() - Position();
    const double dangerDist = lookAhead + other.HalfWidth() * sizeWeight;
    // Squared lengths save a root. The second test drops whatever is beside or behind, and also
    // the ship itself, whose offset is zero.
    if (Dot(offset, offset) >= dangerDist * dangerDist || Dot(offset, forward) <= 0) continue;
    // A ship does not dodge what is stealthed from its faction, as it cannot know of it.
    if ((otherFactionsOnly && other.faction == faction) || other.stealthed[faction]) continue;
    if (other.IsAsteroid() || other.mass <= mass || Strength(other) <= Strength(*this)) return &other;
  }
  return nullptr;
}

void SteeredShip::FlyKamikaze(const obj_AliveParent& target) {
  const auto* obstacle = PredictCollision(false);
  // The target itself is no obstacle to a ship that means to ram it. From any other it turns
  // straight away.
  TurnToward(obstacle == nullptr || obstacle == &target ? DirectionTo(target) : obstacle->DirectionTo(*this));
  speed = GetSpeed();

  // With an aoeRadius of 100 the flight ends less than 50 from the target's rim.
  if (DistanceToRim(Position(), target) < aoeRadius / 2) {
    hp = 0;
    drop = false;
    Remove();
  }
}

void SteeredShip::FlyCharge(const obj_AliveParent& target) {
  const double heading = ApproachHeading(target);
  TurnToward(heading);
  speed = GetSpeed();
  // Aim is judged by the heading flown. While the ship dodges, its slots are set off by facing the
  // way out, not the target.
  TakeAim(target, heading);
}

void SteeredShip::FlyShoot(const obj_AliveParent& target) {
  // True as soon as one slot reaches the target, even if none was lined up to fire. The ship then
  // stops approaching and turns to face it.
  if (TakeAim(target, DirectionTo(target))) {
    // With a body slot range of 20 and a half-width of 60, the ship backs off when closer than 80
    // / 0.8 = 100. The negative speed lets it retreat while still facing the target.
    const bool isCrowded = slot[kBodySlot].range + HalfWidth() > kCrowded * DistanceTo(target);
    speed = isCrowded ? -GetSpeed() : 0;
    TurnToward(DirectionTo(target));
  } else {
    speed = GetSpeed();
    TurnToward(ApproachHeading(target));
  }
}

void SteeredShip::Flee() {
  if (const auto* obstacle = PredictCollision(false)) {
    TurnToward(obstacle->DirectionTo(*this));
  } else if (const auto* refuge = planet.InPlay()) {
    DiveInto(*refuge);
  } else {
    // With nowhere to go it runs east.
    planet = NearestPlanet();
    // The planet just looked up is steered for from the next call on.
    TurnToward(0);
  }
  ThrottleAtRandom();
}

void SteeredShip::DiveInto(const Instance& refuge) {
  const double distance = DistanceTo(refuge);
  // For a refuge 400 wide, the ship shrinks within 400 of its centre and is gone at 100.
  if (distance < refuge.Width()) {
    scaleX *= kDiveShrink;
    scaleY *= kDiveShrink;
  }
  if (distance > refuge.Width() / 4) {
    TurnToward(DirectionTo(refuge));
    return;
  }
  if (researchType != ResearchType::Bio) Explosion(Position(), HalfWidth() / 2);
  drop = false;
  Remove();
}

void SteeredShip::KeepFormation(const Instance& leader) {
  const auto* obstacle = PredictCollision(true);
  // Set before the dodge returns, so that a ship that had stopped in its place can move out of the
  // way.
  speed = GetSpeed();
  if (obstacle != nullptr) {
    TurnToward(obstacle->DirectionTo(*this));
    return;
  }

  // The place turns with the leader: a formationDir of 180 stays behind it whatever its course.
  const Vec2 place = leader.Position() + Polar(formationDist, formationDir + leader.direction);
  TurnToward(Direction(Position(), place));
  // Less than a step away the ship is put exactly in place and stopped, or it would overshoot and
  // circle the spot. The leader's direction replaces the turn made just above.
  if (Distance(Position(), place) < GetSpeed()) {
    direction = leader.direction;
    angle = Rotate(angle, direction, rotation);
    speed = 0;
    MoveTo(place);
  }
}

void SteeredShip::Drift() {
  if (const auto* obstacle = PredictCollision(false)) {
    TurnToward(obstacle->DirectionTo(*this));
  } else if (trayecCount <= 0) {
    trayecCount = kDriftInterval;
    // One turn rate is kept for the next 72 frames, which bends the path into an arc: 0.5 a frame
    // comes to 36 degrees. Frames spent dodging do not use up the count.
    dirMod = TheRandom().Real(-rotation, rotation);
  } else {
    --trayecCount;
    direction += dirMod;
  }
  ThrottleAtRandom();
}

void SteeredShip::Blink() {
  BlinkAlong(*this, direction, kMostBlinkSparks);
  // The ship faces its target at once, without the limit of `rotation`. With no target it keeps
  // its heading.
  if (const auto* target = objective.InPlay()) direction = angle = DirectionTo(*target);
}

bool SteeredShip::TakeAim(const obj_AliveParent& target, double heading) {
  const double distance = DistanceTo(target);
  bool inReach = false;
  for (int z = 0; z < kWeaponSlots; ++z) {
    // Range counts from the hull: with a half-width of 40, a range of 300 reaches a target whose
    // centre is 340 away.
    if (slot[z].range + HalfWidth() < distance) continue;
    inReach = true;
    // The flag is only ever raised here, so a slot that is out of line keeps the value it had.
    if (AngleBetween(angle, heading) < slot[z].attackAngle) slot[z].attack = true;
  }
  return inReach;
}

double SteeredShip::ApproachHeading(const obj_AliveParent& target) const {
  if (const auto* obstacle = PredictCollision(false)) return obstacle->DirectionTo(*this);
  // When the hulls overlap by more than 200 the heading is reversed, so the ship pulls clear
  // before it approaches again.
  return DirectionTo(target) - (EdgeDistanceTo(target) < -kDeepOverlap ? 180 : 0);
}

void SteeredShip::TurnToward(double heading) { direction = Rotate(direction, heading, rotation); }

// Drawn anew on each call, so the speed wavers between half and full from frame to frame.
void SteeredShip::ThrottleAtRandom() { speed = TheRandom().Real(GetSpeed() / 2, GetSpeed()); }

}  // namespace kelvoran
