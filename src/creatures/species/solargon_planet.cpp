/*
 * Runs the visit as a chain of states: a glide, a hunt on the ground, and a climb out of sight.
 * The landing and takingOff flags choose the state, and the step, the pose and the drawing each
 * branch on them; both are down while it hunts. Hunger ends the hunt, for at 0 or below the next
 * step on the ground becomes a take-off. Nothing here lowers takingOff again, so a climb is final.
 */
#include "creatures/species/solargon_planet.h"

#include <algorithm>

#include "actors/ai/targeting.h"
#include "actors/combat/collisions.h"
#include "actors/pickups/drops.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/overlay_base.h"
#include "core/toolkit/camera.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double landingSpeed = 15;
// It follows its prey over this much of the glide, and is then committed.
constexpr double kTrackingDist = 1500;
constexpr double kTouchDownDist = 100;
// From here in it folds its wings, by a frame for each stretch.
constexpr double kFoldDist = 400;
constexpr double kFoldStretch = 100;
// That far from the ground it looks twice its size.
constexpr double kDoublingDist = 1000;

constexpr double kClimbGain = 1.01;
constexpr int kUnfoldFrames = 8;
constexpr double kFramesPerUnfold = 4.8;

// In the air it passes over the player and the droid.
constexpr double kFlightDepth = -160;

}  // namespace

obj_SolargonPlanet::obj_SolargonPlanet() : Animal(CreatureKind::SolargonPlanet) { teleport = true; }

void obj_SolargonPlanet::OnCreate() {
  Animal::OnCreate();
  const OverlayBase* overlay = TheStage().OverDrawer.Get();
  // With no overlay on the stage it takes the gold look. The flight sprites are not set until this
  // has run.
  SetLook(overlay != nullptr && overlay->eclipse);
}

void obj_SolargonPlanet::SetLook(bool dark) {
  eclipse = dark;
  currentSprite = sprite = dark ? spr_SolargonS : spr_GoldSolargonS;
  takeOffSprite = dark ? spr_SolargonTakeOff : spr_GoldSolargonTakeOff;
  landingSprite = dark ? spr_SolargonLanding : spr_GoldSolargonLanding;
  slot[0].attackAnimationSprite = slot[1].attackAnimationSprite = takeOffSprite;
}

void obj_SolargonPlanet::OnEclipseEdge(bool dark) {
  SetLook(dark);
  // Either value makes it take off at its next step on the ground; if it is still gliding, it
  // lands first.
  hunger = dark ? -1 : 0;
}

void obj_SolargonPlanet::Shift(Vec2 offset) {
  Animal::Shift(offset);
  // The point is in world coordinates, so it has to move along with the body.
  landingPoint += offset;
}

void obj_SolargonPlanet::OnStep() {
  if (takingOff) return;
  if (landing) {
    Glide();
  } else if (hunger <= 0) {
    TakeOff();
  } else {
    Animal::OnStep();
    if (!IsRemoved()) BlinkRegularly(*this);
  }
}

void obj_SolargonPlanet::StartLanding(Vec2 point) {
  landing = true;
  solid = false;
  depth = kFlightDepth;
  hunger = tier;
  landingPoint = point;
  // The drawing in flight needs this distance, and may come before the first Glide.
  distToObjective = Distance(Position(), point);
  FindPrey();
}

const Instance* obj_SolargonPlanet::Prey() const {
  if (const auto* enemy = objective.InPlay()) return enemy;
  return partObjective.InPlay();
}

void obj_SolargonPlanet::FindPrey() {
  objective = NearestEnemy(*this);
  if (!objective.IsSet()) partObjective = TheWorld().Nearest<obj_MobPart>(Position());
}

void obj_SolargonPlanet::Glide() {
  // At 15 a step it follows its prey for 100 steps, and then keeps the last point it had.
  if (landingDist < kTrackingDist) {
    landingDist += landingSpeed;
    if (Prey() == nullptr) FindPrey();
    if (const Instance* prey = Prey()) landingPoint = prey->Position();
  }
  distToObjective = Distance(Position(), landingPoint);
  // A step of 15 cannot leap over a circle with a radius of 100.
  if (distToObjective <= kTouchDownDist) {
    TouchDown();
    return;
  }
  speed = landingSpeed;
  angle = direction = Direction(Position(), landingPoint);
}

void obj_SolargonPlanet::TouchDown() {
  landing = false;
  solid = true;
  speed = depth = 0;
  MoveOutOfSolids(TheWorld(), *this, direction, kMaxUnstickDistance);
  TheState().SolargonOnPlanet = true;
  TheState().SolargonLanding = false;
}

void obj_SolargonPlanet::TakeOff() {
  takingOff = true;
  landing = solid = false;
  depth = kFlightDepth;
  speed = landingSpeed;
  angle = direction = TheRandom().Real(360);
}

void obj_SolargonPlanet::TakeOffWithShip() {
  followsShip = true;
  TakeOff();
}

void obj_SolargonPlanet::UpdatePose() {
  if (takingOff) {
    Climb();
  } else if (!landing) {
    Animal::UpdatePose();
  }
}

void obj_SolargonPlanet::Climb() {
  if (!OnView(*this)) {
    // One that is after the ship waits out of sight, to be found when the ship leaves.
    speed = 0;
    visible = false;
    if (!followsShip) Remove();
    return;
  }
  // The growth itself grows, by 1, 2, 3 and more parts of kSecond on successive steps, while the
  // speed doubles in about 70.
  ++takingOffCount;
  SetScale(scale + takingOffCount / kSecond);
  speed *= kClimbGain;
}

void obj_SolargonPlanet::OnDraw(Canvas& canvas) {
  if (landing || takingOff) {
    DrawInFlight(canvas);
  } else {
    Animal::OnDraw(canvas);
  }
}

void obj_SolargonPlanet::DrawInFlight(Canvas& canvas) const {
  const bool glides = landing ? distToObjective > kFoldDist : takingOffCount > kUnfoldFrames;
  // Landing, the frame falls from 3 at a distance of 400 to 0 at 100. Nearer than that the value
  // is negative, and is held at 0 below.
  const double wings =
      landing ? (distToObjective - kTouchDownDist) / kFoldStretch : takingOffCount / kFramesPerUnfold;
  canvas.Draw(glides ? landingSprite : takeOffSprite, Position(),
              {.frame = glides ? 0 : std::max(0.0, Round(wings)),
               .scale = landing ? scale + distToObjective / kDoublingDist : scaleX,
               .angle = angle});
}

// One that was only left behind is still somewhere on the planet.
void obj_SolargonPlanet::OnRemove() {
  Animal::OnRemove();
  // A death or a flight clears the flag; only a disappearance from the ground leaves it as it was.
  if (!disappear || takingOff) TheState().SolargonOnPlanet = false;
}

}  // namespace kelvoran
