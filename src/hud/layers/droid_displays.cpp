/*
 * Draws what the stage's droid is busy with. In hack mode that is the board round its objective,
 * otherwise the scan beam to its target. Nothing is kept here between draws: the counters, radii
 * and directions are read from the droid, and the signals from the world.
 */
#include "hud/layers/droid_displays.h"

#include <cmath>

#include "actors/droid/droid.h"
#include "actors/droid/hack_particle.h"
#include "core/game.h"
#include "core/toolkit/tap_prompt.h"
#include "hud/layers/outlines.h"

namespace kelvoran {
namespace {

void DrawSignal(Canvas& canvas, const obj_HackParticle& signal) {
  // The rim thickens outward, a pixel at a time.
  if (const double rings = std::ceil(signal.circleMax); rings > 0) {
    // The radius grows by half of what the thickness gains, which holds the inner edge still. A
    // circleMax of 2.3 gives 3 rings, so radius + 1 and thickness 5, against radius + 0 and
    // thickness 3 for a single ring.
    canvas.CircleOutline(signal.Position(), obj_HackParticle::radius + (rings - 1) / 2, rings + 2,
                         signal.negative ? kRed : kGreen);
  }
  if (!signal.negative) {
    DrawTapPrompt(canvas, signal.Position(), "Press",
                  {.color = kGreen, .scale = signal.fontScale, .font = font_Hud});
  }
}

void DrawHack(Canvas& canvas, const obj_rUrivoParent& droid, Vec2 device) {
  DrawBoldCircle(canvas, device, droid.hackRadius, kRed);
  canvas.Line(device, device + Polar(droid.hackDistance, droid.hackDir), 5, kRed);
  DrawBoldCircle(canvas, device, droid.hackDistance, kGreen);
  // Negative signals go first, so a green one and its prompt stay on top where they overlap.
  for (const bool negative : {true, false}) {
    for (const auto& signal : TheWorld().All<obj_HackParticle>()) {
      if (signal.negative == negative) DrawSignal(canvas, signal);
    }
  }
  if (droid.hacking) {
    // Cut, not rounded: 1.9 seconds show as 1.
    DrawTextBorder(canvas, device, ShownNumber(std::trunc(droid.hackCount / kSecond)),
                   {.color = kGreen, .scale = 1.5, .font = font_Hud});
  }
}

// A fan of rays and rungs that sweeps from the target's near edge to its middle and back.
void DrawScan(Canvas& canvas, const obj_rUrivoParent& droid, const Instance& target) {
  constexpr int kRungs = 15;
  // Rises from 0 to 1 at half the scan and falls back: with scanLength 100, counts of 25, 50 and
  // 75 give 0.5, 1 and 0.5.
  const double sweep = 1 - std::abs(2 * droid.scanCount / droid.scanLength - 1);
  const double heading = droid.DirectionTo(target);
  const Vec2 eye = droid.Position();
  const Vec2 toBase = Polar(droid.DistanceTo(target) - target.Width() / 2 * (1 - sweep), heading);
  // Half the fan's far side: a quarter of the target's width at its near edge, half of it at its
  // middle.
  const Vec2 toCorner = Polar(target.Width() * (1 + sweep) / 4, heading - 90);

  for (const double aside : {-1.0, -0.5, 0.0, 0.5, 1.0})
    canvas.Line(eye, eye + toBase + toCorner * aside, 2, kGreen);
  for (int rung = 1; rung <= kRungs; ++rung) {
    const double along = static_cast<double>(rung) / kRungs;
    canvas.Line(eye + (toBase + toCorner) * along, eye + (toBase - toCorner) * along, 1, kGreen);
  }
}

}  // namespace

void DrawDroidDisplays(Canvas& canvas) {
  obj_rUrivoParent* droid = TheStage().MainrUrivo.InPlay();
  if (droid == nullptr) return;
  if (droid->mode != DroidMode::Hack) {
    const Instance* target = droid->Target();
    if (droid->scanCount > 0 && target != nullptr) DrawScan(canvas, *droid, *target);
  } else if (const obj_AliveParent* device = droid->objective.InPlay()) {
    DrawHack(canvas, *droid, device->Position());
  } else {
    droid->DropHack();
  }
}

}  // namespace kelvoran
