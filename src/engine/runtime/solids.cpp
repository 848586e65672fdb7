/*
 * Tests a body against nearby solids and moves or turns it when one is in the way. Each function
 * gathers the discs it needs once, placed relative to the body or to the spot asked about, then
 * tests points among them. So the origin stands for the body, and a move is tested as its plain
 * vector.
 */
#include "engine/runtime/solids.h"

#include <algorithm>

#include "engine/runtime/discs.h"
#include "engine/runtime/instance.h"

namespace engine {
namespace {

const Disc* DiscAt(const std::vector<Disc>& discs, Vec2 point) {
  const auto found = std::ranges::find_if(discs, [&](const Disc& disc) { return disc.Holds(point); });
  return found != discs.end() ? &*found : nullptr;
}

}  // namespace

bool IsFreeAt(World& world, const Instance& body, Vec2 at) {
  return DiscAt(DiscsAround(world, body, at, 0), {}) == nullptr;
}

void MoveOutOfSolids(World& world, Instance& body, double direction, double maxDistance) {
  if (maxDistance <= 0) return;
  const std::vector<Disc> discs = DiscsAround(world, body, body.Position(), maxDistance);
  const Vec2 way = Polar(1, direction);
  double distance = 0;
  while (distance < maxDistance) {
    const Disc* disc = DiscAt(discs, way * distance);
    if (disc == nullptr) break;
    // The point where the way leaves one disc may lie in another, so the loop looks again from
    // there. If the way out is at 5 and maxDistance is 3, the body moves 3.
    distance = disc->RunThrough(way);
  }
  body.MoveBy(way * std::min(distance, maxDistance));
}

void BounceOffSolids(World& world, Instance& body) {
  const Vec2 move = body.Velocity();
  const std::vector<Disc> discs = DiscsAround(world, body, body.Position(), Length(move));
  if (DiscAt(discs, move) == nullptr) return;
  const bool acrossBlocked = DiscAt(discs, {move.x, 0}) != nullptr;
  const bool downBlocked = DiscAt(discs, {0, move.y}) != nullptr;
  // When only the two moves together hit, the body meets the solid corner on, and goes back as it came.
  body.SetVelocity(
      {acrossBlocked || !downBlocked ? -move.x : move.x, downBlocked || !acrossBlocked ? -move.y : move.y});
}

}  // namespace engine
