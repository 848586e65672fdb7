#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace kelvoran {

struct GpsMarker {
  Vec2 target;
  // From the player. Empty for an arrow that only shows a way.
  std::optional<double> distance;
  // A dot has none.
  std::string name;
  Color color;
  bool onView = false;
};

// One frame's markers: named arrows to goals, signals and dangers, and a dot for every scanned actor. Those
// whose targets are out of view stand on a circle round the middle of the screen.
class GpsMarkers {
 public:
  void Clear();

  void AddGpsArrow(GpsMarker arrow) { arrows_.push_back(std::move(arrow)); }
  // These two measure from `origin`. A body is on view as soon as any part of it may be.
  void AddGpsArrow(Vec2 point, std::string name, Color color);
  void AddGpsArrow(const Instance& body, std::string name, Color color);
  void AddGpsDot(const Instance& body, Color color);

  // For the last screen pass. A label that would lie on another, or on what is blocked, moves off it.
  void Draw(Canvas& canvas, std::span<const Rect> blocked = {}) const;

  const std::vector<GpsMarker>& Arrows() const { return arrows_; }

  // Where the player is, or was last.
  Vec2 origin;

 private:
  std::vector<GpsMarker> arrows_;
  std::vector<GpsMarker> dots_;
};

// A soft spot of colour at a point of the world. Its size is in percent.
void DrawCoolDot(Canvas& canvas, Vec2 at, Color color, double size);

}  // namespace kelvoran
