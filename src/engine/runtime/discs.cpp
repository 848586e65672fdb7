#include "engine/runtime/discs.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/world.h"

namespace engine {

bool Disc::Holds(Vec2 point) const { return Distance(centre, point) < radius - kTolerance; }

double Disc::RunTo(Vec2 way) const {
  const double along = Dot(centre, way);
  const double aside = Cross(centre, way);
  if (along <= 0 || std::abs(aside) >= radius) return std::numeric_limits<double>::infinity();
  return std::max(0.0, along - std::sqrt(radius * radius - aside * aside));
}

double Disc::RunThrough(Vec2 way) const {
  const double aside = Cross(centre, way);
  return Dot(centre, way) + std::sqrt(std::max(0.0, radius * radius - aside * aside));
}

// Any handler may move or resize a solid at any time, so an index of places would go stale. One pass that
// rejects early is cheap enough.
std::vector<Disc> DiscsAround(const World& world, const Instance& body, Vec2 at, double range) {
  std::vector<Disc> discs;
  const double ownRadius = body.HalfWidth();
  const auto& instances = world.Instances();
  for (std::size_t index = 0; index < instances.size(); ++index) {
    if (index + kWalkAhead < instances.size()) Foresee(*instances[index + kWalkAhead]);
    const Instance& other = *instances[index];
    if (!other.solid) continue;
    const double radius = other.HalfWidth() + ownRadius;
    const double dx = other.x - at.x;
    const double dy = other.y - at.y;
    const bool near = dx * dx + dy * dy < (radius + range) * (radius + range);
    if (near && &other != &body && other.IsInPlay()) discs.push_back({other.Id(), {dx, dy}, radius});
  }
  return discs;
}

}  // namespace engine
