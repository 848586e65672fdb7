/*
 * Keeps a continuous ray going from step to step. Ignite needs owner and tint to be set, and
 * records where the muzzle lies on the shooter. Each OnEndStep then runs the width clock, puts the
 * ray back on the muzzle, samples along it for the first body and bites that body at intervals.
 * OnDraw uses the reach and the objective that the step left behind. The width drives the
 * thickness, the volume of the hum and, at zero, the removal.
 */
#include "actors/shots/eraser_beam.h"

#include <algorithm>
#include <array>

#include "actors/bases/alive_parent.h"
#include "actors/shots/hit_test.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

constexpr double kMaxWidth = 5;
constexpr double kWidthPerFiring = 0.5;
constexpr double kWidthCheckInterval = 1.1 * kSecond;
constexpr double kBiteInterval = 0.2 * kSecond;
constexpr double kSampleSpacing = 20;
// Between the muzzle and the visible root, beside the beam's width.
constexpr double kMuzzleGap = 10;
constexpr int kHumPriority = 25;
constexpr double kGainPerWidth = 0.2;

struct CoreColor {
  Color blend;
  Color core;
};

constexpr std::array<CoreColor, 6> kCoreColors{{
    {kGreen, kDarkGreen},
    {kRed, kPurple},
    {kOrange, kRed},
    {kYellow, kRed},
    {kWhite, kBlack},
    {kCyan, kBlue},
}};

Color CoreColorOf(Color blend) {
  const auto* row = std::ranges::find(kCoreColors, blend, &CoreColor::blend);
  return row != kCoreColors.end() ? row->core : kWhite;
}

// A triangle from a base either side of `root` to a point at `tip`.
void DrawSpike(Canvas& canvas, Vec2 root, Vec2 tip, double halfBase, Paint rootPaint, Paint tipPaint) {
  const Vec2 side = Polar(halfBase, Direction(root, tip) + 90);
  const std::array<Vertex, 3> corners{{{root + side, rootPaint.color, rootPaint.alpha},
                                       {root - side, rootPaint.color, rootPaint.alpha},
                                       {tip, tipPaint.color, tipPaint.alpha}}};
  canvas.Fan(corners);
}

}  // namespace

void EraserBeam::Ignite() {
  const auto& shooter = *owner.Get();
  // Kept relative to the shooter's facing so that FollowMuzzle can subtract it: facing 90 with the
  // muzzle at 80 stores 10, and a turn to 200 then puts the muzzle at 190.
  ownerAngle = AngleTo(shooter.DirectionTo(*this), shooter.angle);
  ownerDist = DistanceTo(shooter);
  // Aim has given it a bullet's speed, but a beam is moved by FollowMuzzle instead.
  speed = 0;
  color2 = CoreColorOf(tint);

  audio.MoveTo(Position());
  audio.SetFalloff(GameFalloff());
  audio.SetGain(eraserWidth * kGainPerWidth);
  hum_ = TheAudio().PlayOn(audio, snd_BeamLoop, {.priority = kHumPriority, .loop = true});
  Flash();
}

void EraserBeam::Widen() { eraserWidth += kWidthPerFiring; }

void EraserBeam::OnEndStep() {
  set = true;
  // Runs before the width test, so a beam that narrows to nothing goes out in the same step.
  RunWidthClock();
  const auto* shooter = owner.InPlay();
  if (shooter == nullptr || eraserWidth <= 0) {
    Remove();
    return;
  }
  w = std::min(eraserWidth, kMaxWidth);
  FollowMuzzle(*shooter);
  audio.MoveTo(Position());
  audio.SetGain(eraserWidth * kGainPerWidth);

  const int samples = static_cast<int>(slot.range / kSampleSpacing) + 1;
  const Contact contact = FirstContact({Position(), angle + dirMod, kSampleSpacing, samples}, faction);
  reach_ = kSampleSpacing * contact.point;
  objective = contact.actor;
  if (contact.actor != nullptr) Bite(*contact.actor);
}

void EraserBeam::RunWidthClock() {
  eraserCount -= 1;
  if (eraserCount > kTolerance) return;
  eraserCount += kWidthCheckInterval;
  // An unchanged width means no firing since the last check. The cap comes after the comparison:
  // at 5, one firing makes 5.5, which differs and is cut back to 5, while without firing 5 drops
  // to 4. A new beam gets past its first check, as prevEraserWidth starts at 0.
  if (eraserWidth == prevEraserWidth) eraserWidth -= 1;
  eraserWidth = std::min(eraserWidth, kMaxWidth);
  prevEraserWidth = eraserWidth;
}

void EraserBeam::FollowMuzzle(const obj_AliveParent& shooter) {
  angle = shooter.angle;
  MoveTo(shooter.Position() + Polar(ownerDist, shooter.angle - ownerAngle));
}

void EraserBeam::Bite(obj_AliveParent& target) {
  ProyectileHit(*this, target, Tip(), 1);
  // damageCount rises only on steps with contact, and a change of target does not reset it.
  if (damageCount > kBiteInterval) {
    damageCount = 0;
    DoDamage(target);
  } else {
    damageCount += 1;
  }
}

void EraserBeam::OnDraw(Canvas& canvas) {
  // Until the first OnEndStep there is no measured reach to draw to.
  if (!set) return;
  const Vec2 root = Position() + Polar(kMuzzleGap + w, angle);
  const Vec2 tip = Tip();

  if (!InRoom(rm_Space)) {
    const Vec2 offset = ShadowOffset();
    const Paint shade{kBlack, ShadowA * alpha};
    DrawSpike(canvas, root + offset, tip + offset, w + 1, shade, shade);
    canvas.Circle(root + offset, w, shade);
  }

  const Paint glare{kWhite, alpha};
  const Paint body{tint, alpha};
  DrawSpike(canvas, root, tip, w + 2, glare, body);
  canvas.Circle(root, w + 2, glare);
  DrawSpike(canvas, root, tip, w, body, {color2, 0});
  canvas.Circle(root, w, {color2, alpha}, body);

  if (const auto* touched = objective.InPlay()) ProyectileHit(*this, *touched, tip, 1);
}

void EraserBeam::OnRemove() {
  obj_Proyectile::OnRemove();
  // The hum loops, so it would not end by itself.
  TheAudio().Stop(hum_);
}

void EndBeamsOf(const obj_AliveParent& owner) {
  for (auto& beam : TheWorld().All<EraserBeam>()) {
    if (beam.owner == &owner) beam.Remove();
  }
}

}  // namespace kelvoran
