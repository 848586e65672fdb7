/*
 * Runs a single giant whose depth, below, drives the rest: how faint and small it looks, how far
 * off it sounds, whether it can be hurt and how hard it shoves. Each frame Forage steers it to
 * wreckage and changes the depth, ShowDepth applies that, and near the surface ShoveAside and
 * Swallow act on what lies around. Without food leaveCount runs down, and once it is spent and the
 * creature is out of sight, it is removed.
 */
#include "space/wildlife/leviatron.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/combat/tiers.h"
#include "actors/pickups/drops.h"
#include "actors/shots/proyectile_parent.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/sounds.h"
#include "space/level/surroundings.h"

namespace kelvoran {
namespace {

constexpr double kCalledFrom = 1800;
constexpr double kLength = 900;
// Over the planets, under the wreckage.
constexpr double kDepth = 90;

constexpr double kScentRange = 1500;
constexpr int kPatience = 120;
constexpr double kShrinkPerDepth = 0.6;
constexpr double kSoundDistancePerDepth = 100;
// In body lengths: the way from the head round by the rim of its wake to the tail.
constexpr double kWake = 1.5;

constexpr std::array kStroke{0, 1, 2, 3, 2, 1};
constexpr double kFramesPerPose = 4.8;

}  // namespace

void obj_Leviatron::Call() {
  if (TheWorld().Any<obj_Leviatron>()) return;
  const double bearing = TheRandom().Real(360);
  auto& leviatron = TheWorld().Create<obj_Leviatron>(ShipPosition() + Polar(kCalledFrom, bearing));
  leviatron.direction = leviatron.angle = bearing + 180;
  if (TheState().GameMode == PlayMode::Training) leviatron.DecreaseTier(kTrainingFactor);
}

obj_Leviatron::obj_Leviatron() : leaveCount(kPatience) {
  SetSprite(spr_Leviatron, kLength);
  depth = kDepth;
  partsSpr = spr_LeviatronParts;
  SetResearchKind(BioKind::Leviatron);
  takesCreationSide = true;
  hp = maxHp = 1000;

  neutral = true;
  perception = 0;
  blockObjectiveSearch = true;
  fixed = true;
  speed = 200 / kSecond;
  rectangularCollision = collisionOval = true;
  collisionOvalLength = 0.6 * sprite.width;
  collisionOvalWidth = 0.9 * sprite.height;
}

void obj_Leviatron::OnCreate() {
  obj_SpaceEnemy::OnCreate();
  ShowDepth();
  audioEmitter.SetFalloff(GameFalloff());
  Sing();
  TheAudio().PlayOn(audioEmitter, snd_LeviatronLoop, {.loop = true});
}

void obj_Leviatron::OnStep() {
  obj_SpaceEnemy::OnStep();
  if (IsRemoved()) return;
  Sing();
  Forage();
  ShowDepth();
  Swim();
  if (below < 1) {
    ShoveAside(1 - below);
    Swallow();
  } else if (leaveCount <= 0) {
    Remove();
  }
}

void obj_Leviatron::OnDraw(Canvas& canvas) {
  isOnView = OnView(*this);
  if (isOnView) DrawSelf(canvas);
}

// Sound lives in the plane, so its depth is heard as that much further from the listener.
void obj_Leviatron::Sing() {
  const Vec2 listener = TheView().Centre();
  // Plane distance and depth are the sides of a right triangle: 150 away at a below of 2 gives 200
  // of depth and a heard distance of 250. The direction stays true.
  const double distance = std::hypot(Distance(listener, Position()), kSoundDistancePerDepth * below);
  audioEmitter.MoveTo(listener + Polar(distance, Direction(listener, Position())));
}

void obj_Leviatron::Forage() {
  if (!partObjective.IsInPlay()) {
    obj_MobPart* part = TheWorld().Nearest<obj_MobPart>(Position());
    if (part != nullptr && DistanceTo(*part) <= kScentRange) partObjective = part;
  }

  if (const Instance* part = partObjective.InPlay()) {
    leaveCount = kPatience;
    angle = direction = Rotate(direction, DirectionTo(*part), rotation);
    // Ends on exactly 0, since ShowDepth keeps it invulnerable for any remainder above that.
    below = below > belowSpeed + kTolerance ? below - belowSpeed : 0;
  } else {
    --leaveCount;
    // Near the surface it sinks as soon as the food is gone; from 1 on it holds its depth until
    // its patience is spent.
    if (below < 1 || leaveCount <= 0) below += belowSpeed;
  }
}

void obj_Leviatron::ShowDepth() {
  alpha = std::max(1 - below, 0.0);
  SetScale(scale - kShrinkPerDepth * below);
  invulnerable = below > 0;
  canCollide = !invulnerable && !haunted;
}

void obj_Leviatron::ShoveAside(double repulsion) {
  const Vec2 toHead = Polar(HalfWidth(), direction);
  const auto shove = [&](Instance& body, double yield) {
    // The wake is an ellipse with head and tail as its foci, widened by the body's half-width. At
    // a Width of 900, a body of half-width 50 lying 240 beside the centre is 510 from each end, so
    // it intrudes by 1350 + 50 - 1020 = 380.
    const double intrusion = kWake * Width() + body.HalfWidth() -
                             Distance(body.Position(), Position() + toHead) -
                             Distance(body.Position(), Position() - toHead);
    if (intrusion > 0 && yield > 0) body.MoveBy(Polar(intrusion * repulsion * yield, DirectionTo(body)));
  };

  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    // The creature is fixed itself, so this also keeps it from shoving itself.
    if (actor.ethereal || actor.fixed || !actor.canCollide) continue;
    // Resistance and mass both count against the push: 20 and 30 leave half of it, and a sum of
    // 100 or more leaves the body where it is.
    shove(actor, (100 - actor.effectsResist - actor.mass) / 100);
  }
  for (auto& shot : TheWorld().All<obj_ProyectileParent>()) {
    if (!shot.IsBeam()) shove(shot, 1);
  }
}

void obj_Leviatron::Swallow() {
  const Vec2 head = Position() + Polar(HalfWidth(), direction);
  for (auto& morsel : TheWorld().All<obj_PickableParent>()) {
    if (!morsel.giveDrop && Distance(morsel.Position(), head) < HalfWidth()) morsel.DrawTo(*this);
  }
}

void obj_Leviatron::Swim() {
  // A full stroke is 6 poses of 4.8 frames, 28.8 in all; fmod keeps the count under 6, so at()
  // stays in range.
  strokeCount = std::fmod(strokeCount + 1 / kFramesPerPose, kStroke.size());
  frame = kStroke.at(static_cast<std::size_t>(strokeCount));
}

}  // namespace kelvoran
