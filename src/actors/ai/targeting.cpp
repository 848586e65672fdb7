#include "actors/ai/targeting.h"

#include <algorithm>
#include <vector>

#include "actors/ai/sight.h"
#include "actors/bases/enemy_parent.h"
#include "actors/player/player.h"

namespace kelvoran {
namespace {

// Even a sated creature turns on what comes this close.
constexpr double kPersonalSpace = 100;
constexpr double kLeastAssistReach = 200;

bool HasAppetiteFor(const Searcher& searcher, const obj_AliveParent& prey, double distance) {
  const bool needsNoHunger = searcher.hunger < 0;
  const bool isProvoked = prey.objective == &searcher.body || distance < kPersonalSpace;
  const bool isToItsTaste = searcher.enemyTypePreference.value_or(prey.researchType) == prey.researchType;
  return needsNoHunger || isProvoked || (searcher.hunger > 0 && isToItsTaste);
}

bool LeavesInPeace(const Searcher& searcher, const obj_AliveParent& other) {
  return searcher.neutral && (other.neutral || other.hunger == 0);
}

}  // namespace

obj_AliveParent* NearestEnemy(const Searcher& searcher) {
  return NearestEnemy(searcher, searcher.body.Position());
}

obj_AliveParent* NearestEnemy(const Searcher& searcher, Vec2 from) {
  return NearestEnemy(searcher, from, searcher.perceptionDist);
}

// The tests go from cheap to dear, so that only an actor that would win is looked for among the bushes.
obj_AliveParent* NearestEnemy(const Searcher& searcher, Vec2 from, double maxDist) {
  const bool inSpace = InRoom(rm_Space);
  const AllianceTable& alliance = TheState().Alliance;
  obj_AliveParent* best = nullptr;
  int bestPriority = 1;
  double bestDist = maxDist;

  const auto consider = [&](obj_AliveParent& actor) {
    if (actor.priority < bestPriority || !actor.canBeAttacked || &actor == &searcher.body) return;
    if (GetAlliance(alliance, actor.faction, searcher.faction) != Relation::Hostile) return;
    if (actor.stealthed[searcher.faction]) return;
    const double distance = inSpace ? searcher.body.EdgeDistanceTo(actor) : DistanceToRim(from, actor);
    if (distance >= (actor.priority > bestPriority ? maxDist : bestDist)) return;
    if (!HasAppetiteFor(searcher, actor, distance) || LeavesInPeace(searcher, actor)) return;
    if (!inSpace && !OnSight(searcher, actor)) return;

    best = &actor;
    bestPriority = actor.priority;
    bestDist = distance;
  };
  // Nothing beyond the reach is chosen, and a look exposes only an actor within it, so only the actors whose
  // rims may lie within it are met, in the same order. In space the reach runs from the searcher's rim, and
  // the asteroids, whose priority of 0 is never chosen, are not even met: they are half of a space crowd.
  const Vec2 centre = inSpace ? searcher.body.Position() : from;
  const double reach = inSpace ? maxDist + searcher.body.HalfWidth() : maxDist;
  const Rect area = Rect::Around(centre, 0, 0).Grown(reach);
  for (auto* actor : inSpace ? TheWorld().AroundOnly<obj_AliveParent, &IsNoAsteroid>(area)
                             : TheWorld().Around<obj_AliveParent>(area))
    consider(*actor);
  return best;
}

void CharFindEnemy(obj_Player& player) {
  if (!player.attacking || player.focus || player.objective.IsInPlay()) return;
  auto* enemy = TheWorld().Nearest<obj_EnemyParent>(player.Position());
  if (enemy == nullptr) return;

  const double reach = player.equipedWeapon == WeaponSet::Small
                           ? std::max(player.slot[kRightSlot].range, player.slot[kLeftSlot].range)
                           : player.slot[kBigSlot].range;
  if (Gap(player.Bounds(), enemy->Bounds()) < std::max(reach, kLeastAssistReach)) player.objective = enemy;
}

}  // namespace kelvoran
