#include "hud/layers/gps_markers.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/label_room.h"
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

// One marker as the screen shows it: a pointer on the circle, and its label.
struct Pointer {
  double gpsDir;
  const PointerLook* look;
  std::string label;
  Color color;
};

Vec2 PointerPlace(double gpsDir) { return DisplaySize() / 2 + Polar(GpsLimit(), gpsDir); }

void DrawTriangles(Canvas& canvas, const Pointer& pointer) {
  const Vec2 at = PointerPlace(pointer.gpsDir);
  const PointerLook& look = *pointer.look;
  canvas.Draw(spr_Triangle, at, {.scale = look.rimScale, .angle = pointer.gpsDir, .tint = pointer.color});
  canvas.Draw(spr_Triangle, at, {.scale = look.scale, .angle = pointer.gpsDir, .tint = look.color});
}

// On its pointer, unless that lies on a label before it or on the radar.
void DrawLabel(Canvas& canvas, const Pointer& pointer, LabelRoom& labels) {
  const TextLook text{
      .color = Legible(pointer.color), .scale = 0.6 * TheSettings().GlobalScale, .font = kLabelFont};
  const Vec2 at = labels.Place(PointerPlace(pointer.gpsDir), MeasureText(pointer.label, text));
  DrawTextBorder(canvas, at, pointer.label, text);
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

void GpsMarkers::Draw(Canvas& canvas, std::span<const Rect> blocked) const {
  std::vector<Pointer> pointers;
  for (const GpsMarker& dot : dots_) {
    if (Shows(dot))
      pointers.push_back({Direction(origin, dot.target), &kDotLook, ShownDistance(*dot.distance), dot.color});
  }
  for (const GpsMarker& arrow : arrows_) {
    if (!Shows(arrow)) continue;
    std::string label = arrow.distance ? arrow.name + "#" + ShownDistance(*arrow.distance) : arrow.name;
    pointers.push_back({Direction(origin, arrow.target), &kArrowLook, std::move(label), arrow.color});
  }

  // Every label over every pointer, so that a pointer never hides a name.
  for (const Pointer& pointer : pointers) DrawTriangles(canvas, pointer);
  LabelRoom labels({0, 0, DisplaySize().x, DisplaySize().y});
  for (const Rect& box : blocked) labels.Block(box);
  for (const Pointer& pointer : pointers) DrawLabel(canvas, pointer, labels);
}

void DrawCoolDot(Canvas& canvas, Vec2 at, Color color, double size) {
  canvas.Draw(spr_SmallCircle, at, {.scale = size / 100, .tint = color, .alpha = 0.5});
}

}  // namespace kelvoran
