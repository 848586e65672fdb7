#include "hud/layers/gps_markers.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

// Distances are shown in these.
constexpr double kDistanceUnit = 50;

// Heavy, to stand out from the triangle under it.
constexpr Font kLabelFont{.size = font_Label.size, .bold = true};

// A triangle inside a larger one of the marker's colour.
struct PointerLook {
  double rimScale;
  double scale;
  Color color;
};
constexpr PointerLook kArrowLook{1.1, 1, kWhite};
constexpr PointerLook kDotLook{0.55, 0.45, kGreen};

// The radius of the markers' circle. A target nearer than this gets none.
double GpsLimit() { return 0.4 * DisplaySize().y; }

bool Shows(const GpsMarker& marker) {
  return !marker.onView && (!marker.distance || *marker.distance > GpsLimit());
}

std::string ShownDistance(double distance) { return ShownNumber(std::floor(distance / kDistanceUnit)); }

// Blue, teal and grey letters would be lost between their black border and the night.
Color Legible(Color color) {
  return std::max(color.red, color.green) > kGrey.red ? color : Mix(color, kWhite, 0.45);
}

void DrawPointer(Canvas& canvas, double gpsDir, const PointerLook& look, std::string_view label,
                 Color color) {
  const Vec2 at = DisplaySize() / 2 + Polar(GpsLimit(), gpsDir);
  canvas.Draw(spr_Triangle, at, {.scale = look.rimScale, .angle = gpsDir, .tint = color});
  canvas.Draw(spr_Triangle, at, {.scale = look.scale, .angle = gpsDir, .tint = look.color});
  DrawTextBorder(canvas, at, label,
                 {.color = Legible(color), .scale = 0.6 * TheSettings().GlobalScale, .font = kLabelFont});
}

}  // namespace

void GpsMarkers::Clear() {
  arrows_.clear();
  dots_.clear();
}

void GpsMarkers::AddGpsArrow(Vec2 point, std::string name, Color color) {
  AddGpsArrow({point, Distance(origin, point), std::move(name), color, CoorOnView(point)});
}

void GpsMarkers::AddGpsArrow(const Instance& body, std::string name, Color color) {
  AddGpsArrow({body.Position(), Distance(origin, body.Position()), std::move(name), color, OnView(body)});
}

void GpsMarkers::AddGpsDot(const Instance& body, Color color) {
  dots_.push_back({body.Position(), Distance(origin, body.Position()), {}, color, OnView(body)});
}

void GpsMarkers::Draw(Canvas& canvas) const {
  for (const GpsMarker& dot : dots_) DrawGpsDot(canvas, dot);
  for (const GpsMarker& arrow : arrows_) DrawGpsArrow(canvas, arrow);
}

void GpsMarkers::DrawGpsArrow(Canvas& canvas, const GpsMarker& arrow) const {
  if (!Shows(arrow)) return;
  const std::string label = arrow.distance ? arrow.name + "#" + ShownDistance(*arrow.distance) : arrow.name;
  DrawPointer(canvas, Direction(origin, arrow.target), kArrowLook, label, arrow.color);
}

void GpsMarkers::DrawGpsDot(Canvas& canvas, const GpsMarker& dot) const {
  if (Shows(dot))
    DrawPointer(canvas, Direction(origin, dot.target), kDotLook, ShownDistance(*dot.distance), dot.color);
}

void DrawCoolDot(Canvas& canvas, Vec2 at, Color color, double size) {
  canvas.Draw(spr_SmallCircle, at, {.scale = size / 100, .tint = color, .alpha = 0.5});
}

}  // namespace kelvoran
