/*
 * Flies the player's droid on a planet. Each step either takes it to the ship's dock or keeps it
 * near its owner and does the work of its mode: scouting, protecting, fighting, gathering or
 * hacking. The work sets course, speed and facing; `followOwner` then says whether the droid may
 * drift along its wandering curve. A shot armed in a fight goes off in OnEndStep. Once
 * `reallyAttached` is set, the ship places, scales and draws the droid.
 */
#include "planet/player/planet_droid.h"

#include <algorithm>
#include <limits>

#include "actors/ai/targeting.h"
#include "actors/combat/self_destruct.h"
#include "actors/pickups/chests.h"
#include "actors/pickups/pickable.h"
#include "actors/player/figure.h"
#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "actors/terrain/place_to_hide.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/shadows.h"
#include "planet/player/landed_ship.h"

namespace kelvoran {
namespace {

constexpr double kTurnRate = 10;
constexpr double kMuzzleDistance = 25;

// Distances from the owner: too near, too far while protecting, too far, and so far that it is carried along.
constexpr double kTooNear = 50;
constexpr double kShortLeash = 100;
constexpr double kLeash = 250;
constexpr double kCarryDistance = 300;

constexpr double kWanderCurve = 1.25;
constexpr double kWanderPace = 0.8;
// It closes in on a target that is beyond this share of its scanning reach.
constexpr double kComfortableScan = 0.8;

constexpr double kAntennaLength = 50;
constexpr int kFramesBetweenFlashes = 10;

// Inside its range: where it stops closing in, and how near a stealthy owner lets it be.
constexpr double kRangeMargin = 5;
constexpr double kStealthMargin = 50;
constexpr double kPodBurst = 0.7;

constexpr double kDockingSpeed = 20;
constexpr double kDockingReach = 10;
// It is at its highest this near the landed ship, and comes down over as much again.
constexpr double kShipClearance = 200;

// Null when the stage has no landed ship, or when what it holds there is of another type.
obj_LandedShip* TheLandedShip() {
  obj_AliveParent* ship = TheStage().LandedShip.Get();
  return ship != nullptr ? ship->As<obj_LandedShip>() : nullptr;
}

obj_Chest* NearestClosedChest(Vec2 from, double reach) {
  obj_Chest* nearest = nullptr;
  for (auto& chest : TheWorld().All<obj_Chest>()) {
    if (const double distance = DistanceToRim(from, chest); chest.closed && distance < reach) {
      // The reach shrinks to the nearest chest so far, so a later one must be nearer still. With
      // none in reach the result is null.
      reach = distance;
      nearest = &chest;
    }
  }
  return nearest;
}

}  // namespace

void obj_PlanetrUrivo::OnCreate() {
  obj_rUrivoParent::OnCreate();
  // The owner's last known place starts at the droid's own, so that the first carry in KeepNear is
  // not measured from the room's corner.
  ownerX = x;
  ownerY = y;
}

void obj_PlanetrUrivo::OnTimer(int index) {
  obj_rUrivoParent::OnTimer(index);
  if (index != kWanderTimer) return;
  SeedFromClock();
  dirMod = TheRandom().Real(-kWanderCurve, kWanderCurve);
  direction = TheRandom().Real(360);
  speed = TheRandom().Real(kWanderPace * spd);
  // Sets itself again, for one to six seconds, or the droid would keep to one course for good.
  timer[kWanderTimer].Set(TheRandom().Real(kSecond, 6 * kSecond));
}

void obj_PlanetrUrivo::OnStep() {
  obj_rUrivoParent::OnStep();
  obj_Player* player = owner.Get();
  if (player == nullptr) return;

  if (attached) {
    FlyToDock();
  } else {
    // A hack has its own leash, and this one would keep the droid from the device.
    if (mode != DroidMode::Hack) KeepNear(*player);
    Work(*player);
  }
  // Noted after KeepNear, which needs the owner's place from the step before to know how far it
  // has gone.
  ownerX = player->x;
  ownerY = player->y;
  // From here on the ship sets scale and alpha in its own end step.
  if (reallyAttached) return;
  alpha = player->alpha;
  SetScale(scale * Altitude());
}

// Fired after the step's moves, so that the shot leaves from where the droid has ended up.
void obj_PlanetrUrivo::OnEndStep() { FireIfDue(kMuzzleDistance); }

// The owner's noted place moves too. Otherwise KeepNear would read the shift as a walk and carry
// the droid twice.
void obj_PlanetrUrivo::Shift(Vec2 offset) {
  obj_rUrivoParent::Shift(offset);
  ownerX += offset.x;
  ownerY += offset.y;
}

bool obj_PlanetrUrivo::IsEscorting() const { return mode == DroidMode::Protect || mode == DroidMode::Scout; }

void obj_PlanetrUrivo::KeepNear(const obj_Player& player) {
  const double distance = DistanceTo(player);
  // Carried by exactly the owner's last move, so an escort holds its place beside a walking owner.
  if (distance > kCarryDistance || IsEscorting()) MoveBy(player.Position() - Vec2{ownerX, ownerY});
  // At 120 away a protecting droid turns back, while one in another mode roams on until 250.
  if (distance > (mode == DroidMode::Protect ? kShortLeash : kLeash)) {
    Veer(DirectionTo(player), 60);
  } else if (distance < kTooNear) {
    Veer(player.DirectionTo(*this), 90);
  }
}

void obj_PlanetrUrivo::Veer(double heading, double scatter) {
  direction = heading + TheRandom().Real(-scatter, scatter);
  // Loses half its speed but takes one full step at once. The curve is dropped and the wandering
  // put off for a second, so that the new course holds.
  speed /= 2;
  MoveBy(Polar(spd, direction));
  dirMod = 0;
  timer[kWanderTimer].Set(kSecond);
}

void obj_PlanetrUrivo::Work(obj_Player& player) {
  if (mode == DroidMode::Scout) {
    Scout(player);
  } else {
    // Leaving the scout mode throws away a half-done scan.
    scanCount = 0;
  }
  if (mode == DroidMode::Protect) Protect(player);
  if (mode == DroidMode::Attack && IsWeaponCool()) {
    Fight(player);
  } else {
    RestWeapon();
  }
  if (mode == DroidMode::Gather) Gather(player);
  if (obj_AliveParent* device = RunHack()) FinishHack(*device);

  if (followOwner) {
    direction -= dirMod;
    // Escorts have already set their facing, to the target or to the owner.
    if (!IsEscorting()) angle = Rotate(angle, direction, kTurnRate);
  }
  // Cleared once Fight has had its chance to read it, so that it asks for a new target in one step
  // only.
  runAI = false;
}

void obj_PlanetrUrivo::Scout(const obj_Player& player) {
  followOwner = true;
  const Instance* target = Target();
  // The reach is measured from the owner, so walking away from a target also drops it. A new one
  // is chosen now and scanned from the next step on.
  if (target == nullptr || !IsInScanReach(player.Position(), *target)) {
    ClearTarget();
    scanCount = 0;
    ChooseScanTarget(player);
    return;
  }

  angle = DirectionTo(*target);
  // With a reach of 250 it closes in to 200 and no further.
  if (DistanceTo(*target) > kComfortableScan * scanMaxDist) {
    direction = angle;
    speed = spd;
  }
  // A bush is only looked into.
  obj_AliveParent* actor = objective.InPlay();
  // AdvanceScan stands first because a bush, which gives no actor, must have its scan advanced as
  // well.
  if (!AdvanceScan() || actor == nullptr) return;
  if (actor->Is<obj_Chest>() && !actor->scanned[kPlayerFaction])
    Talk(*this, Situation::Protect, "Chest found!");
  if (CompleteScan(*actor) && actor->researchType == ResearchType::Bio) TheState().CheckSkills = true;
}

void obj_PlanetrUrivo::ChooseScanTarget(const obj_Player& player) {
  // After a search without a find it rests for a second, instead of going through the world every
  // step.
  if (runScan > 0) {
    runScan -= 1;
    return;
  }
  const Vec2 from = player.Position();
  objective = NearestUnscanned(from);
  if (!objective.IsSet()) objective = NearestClosedChest(from, scanMaxDist);
  // Creatures and chests have priority; a bush is looked for only when there are none, and leaves
  // this false.
  scanPriority = objective.IsSet();
  if (scanPriority) return;
  scannedBush = NearestInstance<obj_PlaceToHideCircle>(*this, from, scanMaxDist);
  if (!scannedBush.IsSet()) runScan = kSecond;
}

void obj_PlanetrUrivo::Protect(obj_Player& player) {
  followOwner = true;
  angle = Rotate(angle, DirectionTo(player), kTurnRate);
  const Vec2 antennaTip = Position() + Polar(kAntennaLength * scaleX, angle - 45);
  PartEmitterLine(TheParticles().PartGoldenDots, antennaTip, player.Position());
  // Every tenth step flashes the shield, on the side where the droid is.
  if (++shieldCount < kFramesBetweenFlashes) return;
  shieldCount = 0;
  player.FlashShield(player.DirectionTo(*this));
}

void obj_PlanetrUrivo::Fight(const obj_Player& player) {
  const double range = slot[0].range;
  // A foe is kept until it is out of play or a new choice is asked for, which saves a search each
  // step.
  if (runAI || !objective.IsInPlay()) {
    obj_AliveParent* enemy = NearestEnemy(*this, player.Position(), perceptionDist);
    // Beyond 300 the owner's moves carry the droid along, so a foe has to be within that plus the
    // weapon's range: 400 for a range of 100.
    objective = enemy != nullptr && player.DistanceTo(*enemy) <= kCarryDistance + range ? enemy : nullptr;
  }

  followOwner = true;
  if (const obj_AliveParent* target = objective.InPlay()) {
    const double gap = DistanceToRim(Position(), *target);
    direction = DirectionTo(*target);
    followOwner = false;
    if (player.stealthMode) {
      // For a stealthy owner it arms no shot, and backs off from a foe that is too near: under 50
      // for a range of 100.
      if (gap < range - kStealthMargin) {
        speed = 0;
        MoveBy(-Polar(spd, direction));
      }
    } else if (gap < range) {
      ArmShot();
      // With a range of 100 it shoots from below 100, but drifts along its curve only from below
      // 95.
      followOwner = gap < range - kRangeMargin;
      speed = 0;
    }
  }
  angle = Rotate(angle, direction, kTurnRate);
}

void obj_PlanetrUrivo::Gather(const obj_Player& player) {
  obj_PickableParent* loot = gatherTarget.InPlay();
  followOwner = loot == nullptr;
  if (loot != nullptr) {
    direction = DirectionTo(*loot);
    angle = Rotate(angle, direction, kTurnRate);
    speed = spd;
  }
  // The search also goes on while the chosen loot is still too far off to be pulled in.
  if (loot != nullptr && DistanceTo(*loot) < gatherDist) {
    PullIn(*loot, direction);
  } else {
    SearchForLoot(player.Position());
  }
}

void obj_PlanetrUrivo::FinishHack(obj_AliveParent& device) {
  followOwner = false;
  // A pod bursts and is gone at once; other devices start their self-destruction and are told of
  // the hack.
  if (device.faction == kPodFaction) {
    Explosion(device.Position(), kPodBurst * device.HalfWidth());
    device.hp = 0;
    device.Remove();
  } else {
    StartSelfDestruct(device);
    device.OnHacked();
  }
}

void obj_PlanetrUrivo::FlyToDock() {
  const obj_LandedShip* ship = TheLandedShip();
  if (ship == nullptr) return;
  const Vec2 dock = ship->DockPoint(ship->scaleX);
  // Steps of 20 with a reach of 10 cannot leap over a dock that stands still: from 15 away the
  // droid ends up 5 beyond it, which counts.
  if (Distance(Position(), dock) <= kDockingReach) reallyAttached = true;
  direction = Direction(Position(), dock);
  speed = reallyAttached ? 0 : kDockingSpeed;
}

double obj_PlanetrUrivo::Altitude() const {
  const obj_LandedShip* ship = TheLandedShip();
  if (ship != nullptr && DistanceTo(*ship) <= 2 * kShipClearance) {
    // 2 within 200 of the ship, 1.5 at 300 and 1 at 400, where it meets the usual height without a
    // jump.
    return std::min(2.0, 3 - DistanceTo(*ship) / kShipClearance);
  }

  const obj_AliveParent* below = nullptr;
  double least = std::numeric_limits<double>::infinity();
  for (const auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (const double distance = DistanceTo(actor); &actor != this && distance < least) {
      least = distance;
      below = &actor;
    }
  }
  // It rises over whatever has its centre nearest: 20 from the centre of a body with a half-width
  // of 60 gives 1.4, and beyond its rim 1.
  return below != nullptr ? 1 + std::max(0.0, below->HalfWidth() - least) / 100 : 1;
}

void obj_PlanetrUrivo::OnDraw(Canvas& canvas) {
  // Advanced even when docked, so that the droid still moves when the ship draws it.
  fidget_.Advance();
  if (!reallyAttached) DrawWithShadow(canvas);
}

void obj_PlanetrUrivo::DrawWithShadow(Canvas& canvas) const {
  // Shadow and body share one pose, so that the shadow fits the body.
  const Pose pose = FreePose(scaleX);
  DrawParts(
      {.canvas = canvas, .centre = Position() + ShadowOffset(), .alpha = ShadowA * alpha, .silhouette = true},
      pose, fidget_);
  DrawParts({.canvas = canvas, .centre = Position(), .alpha = alpha}, pose, fidget_);
}

}  // namespace kelvoran
