/*
 * Decides whether one body sees another, from the gap between their rims and the blockers around
 * them. The tests that expose on contact are more than queries: they clear the target's stealth
 * toward the watcher's faction, which is why they take it non-const. OnSight looks along the whole
 * way to the target through IsBlocked, while the two backup tests cast short lines near it through
 * IsLineClear. The versions without a target ask about the main player.
 */
#include "actors/ai/sight.h"

#include <algorithm>
#include <array>

#include "actors/player/player.h"
#include "actors/terrain/place_to_hide.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// Between rims.
constexpr double kContactGap = 10;
// From this near a hidden target can be seen after all, if no blocker covers it.
constexpr double kHiddenSightGap = 50;
constexpr double kPerceptionSlack = 5;

bool ExposesOnContact(Faction watcher, obj_AliveParent& target, double gap, double contactGap = kContactGap) {
  // Overlapping bodies have a gap below zero, which counts as contact too.
  if (gap > contactGap) return false;
  target.stealthed[watcher] = false;
  return true;
}

bool IsWithinPerception(const Searcher& watcher, double gap) {
  // The slack widens the reach a little: a perceptionDist of 750 still takes in a gap of 755.
  return gap - watcher.perceptionDist <= kPerceptionSlack;
}

// A blocker must cover the target's whole width: the rays to both its sides have to pass through it.
bool IsBlocked(const Instance& watcher, const Instance& target) {
  const Vec2 eye = watcher.Position();
  const double targetDist = watcher.DistanceTo(target);
  const Vec2 side = Polar(target.HalfWidth(), watcher.DirectionTo(target) + 90);
  const Vec2 leftRay = Polar(1, Direction(eye, target.Position() + side));
  const Vec2 rightRay = Polar(1, Direction(eye, target.Position() - side));

  for (const auto& blocker : TheWorld().All<obj_VisionBlocker>()) {
    const double radius = blocker.HalfWidth();
    const double blockerDist = watcher.DistanceTo(blocker);
    const auto covers = [&](Vec2 point) { return Distance(point, blocker.Position()) <= radius; };

    // A watcher that touches a blocker or stands in it looks past it.
    if (blockerDist <= radius + watcher.HalfWidth()) continue;
    // A blocker further off than the target still matters if it covers the target's centre, as
    // when the target stands in its near half.
    if (targetDist <= blockerDist && !covers(target.Position())) continue;
    // Both rays are measured at the blocker's distance. For a target of half-width 10 at 200, the
    // rays are about 5 to either side of the line at 100. A blocker of radius 20 centred there
    // covers both; moved 18 aside, it is about 23 from one of them and blocks nothing.
    if (!covers(eye + leftRay * blockerDist) || !covers(eye + rightRay * blockerDist)) continue;
    if (!blocker.IsSeenThroughBy(watcher)) return true;
  }
  return false;
}

bool IsLineClear(Vec2 from, Vec2 to, Handle<obj_PlaceToHide> ignored) {
  for (const auto& blocker : TheWorld().All<obj_VisionBlocker>()) {
    if (ignored == &blocker) continue;
    if (DistanceToSegment(blocker.Position(), from, to) < blocker.HalfWidth()) return false;
  }
  return true;
}

Handle<obj_PlaceToHide> CoverOf(const obj_AliveParent& actor) {
  return actor.hidden ? actor.hiddenPlace : Handle<obj_PlaceToHide>();
}

bool ShareCover(const obj_AliveParent& a, const obj_AliveParent& b) {
  // Without the IsSet test, two actors in the open would seem to share cover, since both have the
  // same empty handle.
  return CoverOf(a).IsSet() && CoverOf(a) == CoverOf(b);
}

// From `from` to the target's near edge or to one of its sides. The watcher's own cover is no obstacle.
bool IsAnyLineClear(const obj_AliveParent& watcher, const Instance& target, Vec2 from) {
  return std::ranges::any_of(std::array{180, 90, -90}, [&](double turn) {
    const Vec2 rim = target.Position() + Polar(target.HalfWidth(), watcher.DirectionTo(target) + turn);
    return IsLineClear(from, rim, CoverOf(watcher));
  });
}

Vec2 PointBeyond(const Instance& watcher, const Instance& target) {
  // The lines start behind the target, not at the watcher. With a watcher of half-width 20 and a
  // target 100 away, they start at 120 and run back to the target's rim, so a blocker halfway
  // between the two does not count.
  return target.Position() + Polar(watcher.HalfWidth(), watcher.DirectionTo(target));
}

}  // namespace

bool OnSight(const Searcher& watcher, obj_AliveParent& target) {
  const double gap = watcher.body.EdgeDistanceTo(target);
  // Contact comes first, so neither hiding nor a blocker saves a target that is touched.
  if (ExposesOnContact(watcher.faction, target, gap)) return true;
  if (!IsWithinPerception(watcher, gap) || (target.hidden && gap > kHiddenSightGap)) return false;
  return !IsBlocked(watcher.body, target);
}

bool OnSightSpace(const Searcher& watcher, obj_AliveParent& target) {
  const double gap = watcher.body.EdgeDistanceTo(target);
  return ExposesOnContact(watcher.faction, target, gap) || IsWithinPerception(watcher, gap);
}

bool OnSight(const Searcher& watcher) {
  auto* player = TheStage().MainPlayer.InPlay();
  return player != nullptr && OnSight(watcher, *player);
}

bool OnSightSpace(const Searcher& watcher) {
  auto* player = TheStage().MainPlayer.InPlay();
  return player != nullptr && OnSightSpace(watcher, *player);
}

bool OnSightBACKUP(const obj_AliveParent& watcher, const obj_AliveParent& target) {
  if (ShareCover(watcher, target)) return true;
  return watcher.EdgeDistanceTo(target) <= watcher.perceptionDist &&
         IsAnyLineClear(watcher, target, PointBeyond(watcher, target));
}

bool OnSightBackUP2(const obj_AliveParent& watcher, obj_AliveParent& target) {
  // Here hiding is tested before contact, unlike in OnSight: touching a hidden target does not
  // expose it unless both share the cover.
  if (target.hidden && !ShareCover(watcher, target)) return false;
  const double gap = watcher.EdgeDistanceTo(target);
  if (ExposesOnContact(watcher.faction, target, gap, kContactGap / 2)) return true;
  if (!IsWithinPerception(watcher, gap)) return false;

  // A hidden watcher gets a second try, with lines from the centre of its hiding place. That place
  // is ignored as a blocker.
  const auto* cover = CoverOf(watcher).InPlay();
  return IsAnyLineClear(watcher, target, PointBeyond(watcher, target)) ||
         (cover != nullptr && IsAnyLineClear(watcher, target, cover->Position()));
}

bool OnViewUNUSED(const Instance& body) {
  constexpr double kMargin = 50;
  const auto* player = TheStage().MainPlayer.InPlay();
  // Without a player everything counts as in view.
  return player == nullptr || body.DistanceTo(*player) <= player->perceptionDist + body.Width() + kMargin;
}

}  // namespace kelvoran
