/*
 * Draws the rings and lines of units under orders, each mark holding its own pulse and what it saw
 * at the last call. A change from that starts the pulse, whose factor then sizes the ring and the
 * thickness of the line. Both draw methods must therefore be called every frame, even when there
 * is nothing to show.
 */
#include "hud/layers/unit_marks.h"

#include <cstdlib>

#include "assets/sprites.h"
#include "core/palette.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

constexpr double kMarkHeight = 0.5;
constexpr double kPointRadius = 12.5;

void DrawRing(Canvas& canvas, Vec2 centre, double diameter, Color color) {
  DrawWithShadow(canvas, spr_Circle, centre, ShadowOffset(kMarkHeight),
                 {.scale = diameter / spr_Circle.width, .tint = color});
}

}  // namespace

double MarkPulse::Next() {
  if (count_ > 0) --count_;
  // The remainder swings the factor between 1 and a peak that sinks with the count: at a multiple
  // of 10 with half a second left it is 1 + 0.5 * 0.5 = 1.25. At a count of 0 it is exactly 1.
  return 1 + std::abs(count_ % 10 - 5) / 10.0 * count_ / kSecond;
}

void ObjectiveLine::DrawObjectiveLine(Canvas& canvas, const Instance& unit, const Orders& orders) {
  if (orders.objective.Id() != last_.objective.Id() || orders.pathPoint != last_.pathPoint) pulse_.Start();
  last_ = orders;
  // Taken even if no line is drawn, so that the throb runs out in time.
  const double throb = pulse_.Next();

  const auto lineTo = [&](Vec2 goal, double radius, Color color) {
    const double heading = Direction(unit.Position(), goal);
    // A selected unit has a circle of its own width around it, and the line starts at that rim
    // instead of the centre. With a HalfWidth of 40 and a path point 100 away, 47.5 of line remain
    // before the ring.
    const Vec2 from = unit.Position() + Polar(orders.selected ? unit.HalfWidth() : 0, heading);
    const double length = Distance(from, goal) - radius;
    DrawWithShadow(canvas, spr_LineDot, from, ShadowOffset(kMarkHeight),
                   {.scale = {length / spr_LineDot.width, throb}, .angle = heading, .tint = color});
    DrawRing(canvas, goal, 2 * radius * throb, color);
  };
  if (const Instance* prey = orders.objective.InPlay()) {
    lineTo(prey->Position(), prey->HalfWidth(), kRed);
  } else if (orders.pathPoint &&
             Distance(unit.Position(), *orders.pathPoint) > unit.HalfWidth() + kPointRadius) {
    lineTo(*orders.pathPoint, kPointRadius, kGreen);
  }
}

void SelectionCircle::DrawSelectionCircle(Canvas& canvas, const Instance& unit, bool selected) {
  // Only the change to selected starts the throb. A unit that stays selected settles into a steady
  // circle.
  if (selected && !wasSelected_) pulse_.Start();
  wasSelected_ = selected;
  if (selected) DrawRing(canvas, unit.Position(), unit.Width() * pulse_.Next(), kGreen);
}

}  // namespace kelvoran
