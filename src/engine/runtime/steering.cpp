// A body heads straight for its goal while nothing stands in the way. Otherwise it takes the solid in the
// way, with all that it cannot slip between, as one obstacle, and makes for that obstacle's edge.

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>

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
std::span<const Disc> GatherObstacle(std::span<Disc> discs, const Disc& first) {
  std::swap(discs.front(), discs[static_cast<std::size_t>(&first - discs.data())]);
  std::size_t count = 1;
  for (std::size_t member = 0; member < count; ++member) {
    for (std::size_t other = count; other < discs.size(); ++other) {
      const double span = discs[member].radius + discs[other].radius;
      if (DistanceSquared(discs[member].centre, discs[other].centre) < span * span) {
        std::swap(discs[count++], discs[other]);
      }
    }
  }
  return discs.first(count);
}

// Where an obstacle ends on one side.
struct Edge {
  // From the bearing; negative is clockwise.
  double turn = 0;
  double distance = 0;
};

struct Edges {
  Edge left;
  Edge right;

  int NearerSide() const { return left.turn <= -right.turn ? 1 : -1; }
  const Edge& On(int side) const { return side > 0 ? left : right; }
};

std::optional<Edge> FindEdge(std::span<const Disc> obstacle, double bearing, int side) {
  Edge edge;
  while (std::abs(edge.turn) < 360) {
    const double direction = bearing + edge.turn;
    const Disc* disc = FirstHit(obstacle, direction, kSight).disc;
    if (disc == nullptr) return edge;
    const double distance = Length(disc->centre);
    const double halfAngle = std::asin(std::min(1.0, disc->radius / distance));
    edge.turn += AngleTo(direction, Direction({}, disc->centre)) + side * (Degrees(halfAngle) + kPastEdge);
    edge.distance = distance * std::cos(halfAngle);
  }
  return std::nullopt;
}

// Empty when the obstacle shuts the body in.
std::optional<Edges> FindEdges(std::span<const Disc> obstacle, double bearing) {
  const auto left = FindEdge(obstacle, bearing, 1);
  const auto right = FindEdge(obstacle, bearing, -1);
  if (!left || !right) return std::nullopt;
  return Edges{*left, *right};
}

// Whatever else lies on the way to an edge is passed on its nearer side.
double Dodge(std::span<Disc> discs, double direction, double distance) {
  while (const Disc* blocker = FirstHit(discs, direction, distance).disc) {
    const auto obstacle = GatherObstacle(discs, *blocker);
    const auto edges = FindEdges(obstacle, direction);
    if (!edges) break;
    const Edge& edge = edges->On(edges->NearerSide());
    direction += edge.turn;
    distance = std::min(distance, edge.distance);
    discs = discs.subspan(obstacle.size());
  }
  return direction;
}

// The direction of the next step. The goal is relative to the body, as the discs are.
double ChooseHeading(std::vector<Disc> discs, Vec2 goal, Detour& detour) {
  const double bearing = Direction({}, goal);
  const double distance = SetAsideGoalSolid(discs, goal);
  for (Disc& disc : discs) disc.radius += kClearance;
  const InstanceId lastObstacle = std::exchange(detour.obstacle, 0);
  const Disc* blocker = FirstHit(discs, bearing, std::min(distance - kClearance, kSight)).disc;
  if (blocker == nullptr) return bearing;
  const auto obstacle = GatherObstacle(discs, *blocker);
  const auto edges = FindEdges(obstacle, bearing);
  if (!edges) return bearing;

  // Changing sides before getting any nearer could lead to and fro for ever.
  const bool sameObstacle = std::ranges::find(obstacle, lastObstacle, &Disc::id) != obstacle.end();
  if (!sameObstacle && Length(goal) < detour.nearest) detour.side = edges->NearerSide();
  detour.nearest = std::min(detour.nearest, Length(goal));
  detour.obstacle = obstacle.front().id;

  const Edge& edge = edges->On(detour.side);
  const double course = Dodge(std::span(discs).subspan(obstacle.size()), bearing + edge.turn, edge.distance);
  // Dodging one solid may aim the body at another that it already touches.
  const double wanted = Dodge(discs, course, kClearance);
  const double heading = lastObstacle != 0 ? detour.heading : bearing;
  detour.heading = WrapAngle(heading + std::clamp(AngleTo(heading, wanted), -kMostTurn, kMostTurn));
  return detour.heading;
}

// The record to beat eases as the goal moves, and with every step along a clear way.
void FollowGoal(Detour& detour, Vec2 goal, double step) {
  const double moved = Distance(detour.goal, goal);
  if (moved > kNewGoal) detour = {};
  detour.goal = goal;
  detour.nearest += moved + (detour.obstacle == 0 ? step : 0);
}

}  // namespace

bool SteerToward(World& world, Instance& body, Vec2 goal, double step) {
  const Vec2 start = body.Position();
  const double distance = Distance(start, goal);
  if (distance == 0) return true;
  if (step <= 0) return false;

  const std::vector<Disc> discs = DiscsAround(world, body, start, std::max(kSight, step));
  FollowGoal(body.detour_, goal, step);
  body.direction = ChooseHeading(discs, goal - start, body.detour_);

  const double run = FirstHit(discs, body.direction, step).run;
  const bool arrives = body.detour_.obstacle == 0 && run >= distance;
  body.MoveTo(arrives ? goal : start + Polar(run, body.direction));
  return arrives;
}

}  // namespace engine
