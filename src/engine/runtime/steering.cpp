// A body heads straight for its goal while nothing stands in the way. Otherwise it takes the solid in the
// way, with all that it cannot slip between, as one obstacle, and makes for that obstacle's edge.

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "engine/runtime/discs.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/solids.h"

namespace engine {
namespace {

// How far off a body notices a solid.
constexpr double kSight = 400;
// The room that it tries to leave beside one.
constexpr double kClearance = 1;
// Degrees a step.
constexpr double kMostTurn = 30;
// Degrees by which it aims past an edge.
constexpr double kPastEdge = 0.25;
// A goal that jumps this far is another goal, and the way round is chosen afresh.
constexpr double kNewGoal = 100;

struct Hit {
  const Disc* disc = nullptr;
  double run = 0;
};

Hit FirstHit(std::span<const Disc> discs, double direction, double reach) {
  const Vec2 way = Polar(1, direction);
  Hit hit{.run = reach};
  for (const Disc& disc : discs) {
    const double run = disc.RunTo(way);
    if (run < hit.run) hit = {&disc, run};
  }
  return hit;
}

// A goal within a solid, such as a prey's centre, is walked up to, not round. Takes that solid out of `discs`
// and returns how far there is to go.
double SetAsideGoalSolid(std::vector<Disc>& discs, Vec2 goal) {
  const double distance = Length(goal);
  const auto solid = std::ranges::min_element(discs, {}, [&](const Disc& disc) {
    return disc.Holds(goal) ? Distance(disc.centre, goal) : std::numeric_limits<double>::infinity();
  });
  if (solid == discs.end() || !solid->Holds(goal)) return distance;
  const double run = solid->RunTo(goal / distance);
  discs.erase(solid);
  return std::min(distance, run);
}

// Moves the chain of overlapping discs that holds `first` to the front, and returns it.
std::span<const Disc> GatherObstacle(std::vector<Disc>& discs, std::size_t first) {
  std::swap(discs.front(), discs[first]);
  std::size_t count = 1;
  for (std::size_t member = 0; member < count; ++member) {
    for (std::size_t other = count; other < discs.size(); ++other) {
      const double span = discs[member].radius + discs[other].radius;
      if (DistanceSquared(discs[member].centre, discs[other].centre) < span * span) {
        std::swap(discs[count++], discs[other]);
      }
    }
  }
  return std::span(discs).first(count);
}

// How far the body must turn from `bearing`, to that side, to clear the obstacle and whatever else it would
// meet before it got there. Empty when it is shut in.
std::optional<double> TurnToClear(std::span<const Disc> obstacle, std::span<const Disc> others,
                                  double bearing, int side) {
  double turn = 0;
  double reach = 0;
  while (turn < 360) {
    const double direction = bearing + side * turn;
    const Disc* disc = FirstHit(obstacle, direction, kSight).disc;
    if (disc == nullptr) disc = FirstHit(others, direction, reach).disc;
    if (disc == nullptr) return turn;
    reach = Length(disc->centre);
    const double halfAngle = Degrees(std::asin(std::min(1.0, disc->radius / reach)));
    turn += side * AngleTo(direction, Direction({}, disc->centre)) + halfAngle + kPastEdge;
  }
  return std::nullopt;
}

// The direction of the next step. The goal is relative to the body, as the discs are.
double ChooseHeading(std::vector<Disc> discs, Vec2 goal, Detour& detour) {
  const double bearing = Direction({}, goal);
  const double distance = SetAsideGoalSolid(discs, goal);
  for (Disc& disc : discs) disc.radius += kClearance;
  const Detour before = std::exchange(detour, {});
  const Disc* blocker = FirstHit(discs, bearing, std::min(distance - kClearance, kSight)).disc;
  if (blocker == nullptr) return bearing;

  const auto obstacle = GatherObstacle(discs, static_cast<std::size_t>(blocker - discs.data()));
  const auto others = std::span<const Disc>(discs).subspan(obstacle.size());
  const auto left = TurnToClear(obstacle, others, bearing, 1);
  const auto right = TurnToClear(obstacle, others, bearing, -1);
  if (!left || !right) return bearing;

  const bool sameObstacle = std::ranges::find(obstacle, before.obstacle, &Disc::id) != obstacle.end();
  const int nearerSide = *left <= *right ? 1 : -1;
  const int side = sameObstacle ? before.side : nearerSide;
  const double wanted = side > 0 ? bearing + *left : bearing - *right;
  const double heading = before.obstacle != 0 ? before.heading : bearing;
  detour = {.obstacle = obstacle.front().id,
            .side = side,
            .heading = WrapAngle(heading + std::clamp(AngleTo(heading, wanted), -kMostTurn, kMostTurn))};
  return detour.heading;
}

}  // namespace

bool SteerToward(World& world, Instance& body, Vec2 goal, double step) {
  const Vec2 start = body.Position();
  const double distance = Distance(start, goal);
  if (distance == 0) return true;
  if (step <= 0) return false;

  const std::vector<Disc> discs = DiscsAround(world, body, start, std::max(kSight, step));
  if (Distance(body.detour_.goal, goal) > kNewGoal) body.detour_ = {};
  body.direction = ChooseHeading(discs, goal - start, body.detour_);
  body.detour_.goal = goal;

  const double run = FirstHit(discs, body.direction, step).run;
  const bool arrives = body.detour_.obstacle == 0 && run >= distance;
  body.MoveTo(arrives ? goal : start + Polar(run, body.direction));
  return arrives;
}

}  // namespace engine
