// The ship's ways out of space and into it: the landing, the take-off and the arrival from a warp jump.

#include <algorithm>

#include "actors/ai/army_calls.h"
#include "actors/droid/droid.h"
#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "space/bodies/planet.h"
#include "space/player/ship.h"
#include "space/player/touch_down.h"

namespace kelvoran {
namespace {

// The ship touches down, and takes off, within this share of a body's radius.
constexpr double kLandingZone = 0.6;
constexpr double kTouchDownWidth = 10;
// Factors for each frame of the descent.
constexpr double kShrink = 0.95;
constexpr double kTighten = 1.015;
constexpr double kBrake = 0.9;

constexpr double kTakeOffFrames = kSecond;
constexpr double kTakeOffZoom = 0.25;
constexpr double kPursuitDistance = 650;

constexpr double kWarpSpeed = 1000.0 / 9;
// Each frame covers this share of what is left, until the ship is this slow.
constexpr double kWarpBraking = 1.0 / 15;
constexpr double kArrivalSpeed = 10;

}  // namespace

void obj_Ship::StartLanding(obj_AstralParent& body) {
  flight = Flight::Landing;
  planetToLand = &body;
  constantHp = hp;
  canDie = false;
  // With the HUD gone, nobody would let go of the trigger.
  attacking = false;
  CeaseFire();
  EndBeams();
}

void obj_Ship::Land() {
  invulnerable = true;
  canCollide = false;
  hp = constantHp;
  const Instance* body = planetToLand.Get();
  if (body == nullptr) return;

  ZoomIn(body->HalfWidth());
  if (Width() < kTouchDownWidth && DistanceTo(*body) < kLandingZone * body->HalfWidth()) {
    TouchDown(*body);
    return;
  }
  SetScale(scaleX * kShrink);
  rotation *= kTighten;
  if (spd > cruisingSpd_ / 2) spd *= kBrake;
  angle = Rotate(angle, DirectionTo(*body), rotation / 3);
  Thrust();
}

void obj_Ship::TouchDown(const Instance& body) {
  if (const auto* planet = body.As<obj_Planet>()) NoteLanding(*planet, Position());
  SaveGame(SavedRoom::Planet);
  TheWorld().GoTo(rm_Planet);
}

void obj_Ship::StartTakeOff(Instance& body) {
  LiftOff(body, TheStage().Zoom * kTakeOffZoom);
  if (auto* droid = rUrivo.Get()) droid->forceProtect = true;
  if (TheState().ArmyOnPlanet) BringArmyAlong();
  NotePosition();
  TheState().PositionPlayer = false;
}

void obj_Ship::TakeOffSpace(Instance& body) {
  constexpr double kViewWidth = 500;
  if (auto* hud = TheStage().GUI.Get()) hud->SetActive(false);
  LiftOff(body, kViewWidth / DisplaySize().x);
}

void obj_Ship::LiftOff(Instance& body, double startZoom) {
  flight = Flight::TakingOff;
  planetToLand = &body;
  constantHp = hp;
  canDie = canCollide = false;

  zoomIncrement = (TheStage().Zoom - startZoom) / kTakeOffFrames;
  SetZoom(startZoom);
  SetScale(scale / kTakeOffFrames);
  scaleFloatingFactor = 1;
  speedIncrement = spd /= kTakeOffFrames;

  SeedFromClock();
  const double bearing = TheRandom().Real(360);
  const double distance = TheRandom().Real(kLandingZone * body.HalfWidth());
  PlaceAt(body.Position() + Polar(distance, bearing));
}

void obj_Ship::BringArmyAlong() {
  TheState().ArmyOnPlanet = TheState().ArmyBombardment = false;
  const double bearing = TheRandom().Real(360);
  CallArmy(Position() + Polar(kPursuitDistance, bearing), /*teleport=*/true, /*force=*/true);
  pursued = true;
  angle = direction = WrapAngle(bearing - 180);
}

void obj_Ship::TakeOff() {
  hp = constantHp;
  SetZoom(TheStage().Zoom + zoomIncrement);
  if (scaleX >= scale - kTolerance) {
    FinishTakeOff();
    return;
  }
  SetScale(scaleX + scale / kTakeOffFrames);
  spd = std::min(spd + speedIncrement, cruisingSpd_);
  const Instance* body = planetToLand.Get();
  if (body != nullptr && !pursued) angle = Rotate(angle, DirectionTo(*body), rotation);
  Thrust();
}

void obj_Ship::FinishTakeOff() {
  pursued = false;
  canDie = true;
  SetScale(scale);
  spd = cruisingSpd_;
  if (auto* droid = rUrivo.Get()) droid->forceProtect = false;
  NotePosition();
  ReturnControl();
}

void obj_Ship::StartWarpArrival(Vec2 point, double heading, double distance) {
  flight = Flight::OutOfWarpJump;
  canCollide = false;
  warpJump_ = point;
  PlaceAt(point - Polar(distance, heading));
  angle = direction = heading;
  speed = kWarpSpeed;
}

void obj_Ship::LeaveWarp() {
  // A blow on the way must not make it miss the point.
  direction = Direction(Position(), warpJump_);
  speed = Distance(Position(), warpJump_) * kWarpBraking;
  if (speed > kArrivalSpeed) return;

  CallRodideroz(warpJump_);
  speed = friction = 0;
  TheWorld().CurrentScenery().follow = this;
  SetZoom();
  ReturnControl();
}

// A jump that the stars do not scroll for.
void obj_Ship::PlaceAt(Vec2 point) {
  MoveTo(point);
  xPrev = x;
  yPrev = y;
  CarryDroid();
}

void obj_Ship::Thrust() {
  direction = angle;
  speed = spd;
}

void obj_Ship::NotePosition() const {
  TheState().PlayerX = x;
  TheState().PlayerY = y;
}

void obj_Ship::ReturnControl() {
  flight = Flight::Floating;
  canCollide = true;
  if (auto* droid = rUrivo.Get()) droid->active = true;
  if (auto* hud = TheStage().GUI.Get()) hud->SetActive(true);
}

}  // namespace kelvoran
