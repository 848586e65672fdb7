/*
 * Draws what a scan reveals of an actor, placed by the actor's own position: bands of life and
 * shield, its sight, and the area of its attack. The functions can be called apart, but
 * DrawViewCone stores viewDist, which IsSightOnView reads for its margin.
 */
#include "hud/layers/scan_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/ai/creep.h"
#include "actors/combat/stealth.h"
#include "actors/talk/talk_lines.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/texts.h"
#include "hud/layers/outlines.h"

namespace kelvoran {
namespace {

constexpr double kBandWidth = 10;
constexpr double kPowerScale = 1.04;

// That share of a band, in fifteenths, spreading from straight down.
void DrawBand(Canvas& canvas, Vec2 centre, double inner, double outer, double share, Color color) {
  constexpr int kSlices = 15;
  constexpr int kStepsPerSlice = 4;
  constexpr double kStepAngle = 360.0 / (kSlices * kStepsPerSlice);
  // Shares round up to whole slices of four steps, 6 degrees each: a share of 0.5 gives 7.5, so 8
  // slices, 32 steps and 192 degrees. Taking off kTolerance keeps a rounding error from adding a
  // slice, and the cap at 1 keeps the strip within its array.
  const int steps = kStepsPerSlice * RoundToInt(std::ceil(kSlices * std::min(share, 1.0) - kTolerance));
  if (steps <= 0) return;
  std::array<Vertex, 2 * (kSlices * kStepsPerSlice + 1)> strip;
  for (int step = 0; step <= steps; ++step) {
    const Vec2 outward = Polar(1, -90 + (step - steps / 2.0) * kStepAngle);
    strip.at(2 * step) = {centre + outward * inner, color};
    strip.at(2 * step + 1) = {centre + outward * outer, color};
  }
  canvas.Strip(std::span(strip).first(2 * (steps + 1)));
}

void DrawChargeArrows(Canvas& canvas, Vec2 origin, double length, double width, double heading, Paint paint) {
  constexpr int kArrowheads = 5;
  // Five heads leave four gaps, so a length of 100 puts them at 0, 25, 50, 75 and 100.
  const double each = length / (kArrowheads - 1);
  for (int i = 0; i < kArrowheads; ++i) {
    for (const double grown : {1, 0, -1}) {
      DrawTriangle(canvas, origin + Polar(i * each, heading), each + grown, width + grown, heading, paint);
    }
  }
}

}  // namespace

void DrawScanned(Canvas& canvas, const obj_AliveParent& actor) {
  if (actor.hp <= 0) return;
  const Vec2 centre = actor.Position();
  const double radius = actor.baseSpriteWidth / 2;
  const double inner = radius - kBandWidth / 2;
  const double middle = inner + kBandWidth;
  const double outer = middle + kBandWidth;

  // The shield's band spans both widths and goes down first, so that the life band lies over its
  // inner half. A baseSpriteWidth of 100 gives edges at 45, 55 and 65. The test also keeps a
  // maxShield of 0 out of the division.
  if (actor.maxShield > 0) {
    DrawBand(canvas, centre, inner, outer, actor.shield / actor.maxShield, kOrange);
    canvas.CircleOutline(centre, outer, 1, kWhite);
  }
  DrawBand(canvas, centre, inner, middle, actor.hp / actor.maxHp, kRed);
  canvas.CircleOutline(centre, inner, 1, kWhite);
  canvas.CircleOutline(centre, middle, 1, kWhite);
  DrawTextShadow(canvas, centre + Vec2{0, radius}, ShownNumber(actor.Power),
                 {.scale = kPowerScale * TheSettings().GlobalScale});
}

void DrawViewCone(Canvas& canvas, obj_AliveParent& enemy, double stealthLvl) {
  // Returning here leaves viewDist at its earlier value.
  if (enemy.stealthed[kPlayerFaction] || enemy.perception <= 0 || enemy.blinderEffect > 0) return;
  enemy.viewDist = ViewDistance(enemy, stealthLvl);
  if (enemy.viewAngle < 360) {
    DrawBoldCone(canvas, enemy.Position(), enemy.angle, enemy.viewAngle, enemy.viewDist, 10, kGreen);
  } else {
    DrawBoldCircle(canvas, enemy.Position(), enemy.viewDist, kGreen);
  }
}

void DrawTeleg(Canvas& canvas, const Creep& creature, Paint paint) {
  const Telegraph& attack = creature.slot.at(creature.currentAttack);
  // With attackJump above 0 the area starts at the attack's own stored point, not at the creature.
  const Vec2 origin = attack.attackJump > 0 ? Vec2{attack.attackX, attack.attackY} : creature.Position();
  const double heading = creature.angle + attack.attackTelegAngle;
  const double length = attack.attackTelegLength;
  const double width = attack.attackTelegWidth;
  switch (attack.attackTelegArea) {
    case TelegraphArea::Column:
      if (attack.attackCharge > 0) return DrawChargeArrows(canvas, origin, length, width, heading, paint);
      return DrawRectangle(canvas, origin, length, width, heading, paint);
    case TelegraphArea::Cone:
      // For a cone the telegraph's width serves as the angle and its length as the reach; for a
      // circle the length is the radius.
      return DrawBoldCone(canvas, origin, heading, width, length, 5, paint);
    case TelegraphArea::Circle:
      return DrawBoldCircle(canvas, origin, length, paint);
  }
}

void SetScannedColour(obj_AliveParent& actor) {
  // The limits are inclusive and tried upward: a Power of 2 is cyan, 2.5 purple, and anything
  // above 3 red.
  actor.scannedColour = actor.faction == kPlayerFaction ? kWhite
                        : actor.Power <= 1              ? kGreen
                        : actor.Power <= 2              ? kCyan
                        : actor.Power <= 3              ? kPurple
                                                        : kRed;
}

bool IsSightOnView(const obj_AliveParent& actor) { return OnView(actor, actor.viewDist - actor.HalfWidth()); }

bool MayBeHostile(const obj_AliveParent& actor) {
  return actor.faction != kPlayerFaction && !actor.IsOfKind(BioKind::Chronian);
}

}  // namespace kelvoran
