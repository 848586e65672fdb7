/*
 * Hides an actor from each side separately and decides which sides see through it. CheckStealth
 * gathers stealthCount up to stealthDelay; from then on each full check hides the actor anew and
 * lets the watchers undo that for their own side through stealthed. OnEndStep drops the stealth
 * when a weapon is ready to attack, and the gathering starts over.
 */
#include "actors/combat/stealth.h"

#include <algorithm>

#include "actors/ai/sight.h"
#include "actors/bases/alive_parent.h"
#include "actors/player/player.h"
#include "core/game.h"
#include "core/overlay_base.h"

namespace kelvoran {
namespace {

constexpr double kSightPerPerception = 200;
constexpr double kSightLostPerLevel = 0.03;
constexpr double kDaylight = 1.15;
constexpr double kLeastSight = 100;
constexpr double kContactDistance = 10;

void LoseStealth(obj_AliveParent& actor) {
  actor.stealthMode = false;
  actor.stealthCount = 0;
  actor.stealthed.fill(false);
}

void Vanish(obj_AliveParent& actor) {
  actor.stealthMode = true;
  // Every full check comes through here, so the surprise bonus and the ambush stun are armed again
  // as long as the stealth holds.
  actor.assasinOk = true;
  if (actor.ambusher) actor.ambusherStun = true;
  actor.stealthed.fill(true);
}

// A side that lost sight of it since the last check has to start over.
void ForgetStaleSightings(obj_AliveParent& actor) {
  for (Faction side = 0; side < kFactions; ++side) {
    if (!actor.stillDetected[side]) actor.detectedCount[side] = 0;
    actor.stillDetected[side] = false;
  }
}

bool IsSeenByPlayer(obj_AliveParent& actor) {
  obj_Player* player = TheStage().MainPlayer.InPlay();
  if (player == nullptr || actor.faction == kPlayerFaction) return false;
  return InRoom(rm_Space) ? OnSightSpace(*player, actor) : OnSight(*player, actor);
}

void LookFor(obj_AliveParent& actor, obj_AliveParent& watcher) {
  watcher.viewDist = ViewDistance(watcher, actor.stealthLvl);
  if (watcher.EdgeDistanceTo(actor) >= watcher.viewDist) return;
  if (AngleBetween(watcher.angle, watcher.DirectionTo(actor)) > watcher.viewAngle) return;

  const Faction side = watcher.faction;
  // Without a delay, one look within reach and view angle is enough.
  if (actor.detectedDelay <= 0) {
    actor.stealthed[side] = false;
    return;
  }
  if (actor.detectedCount[side] >= actor.detectedDelay) {
    actor.stealthed[side] = false;
  } else {
    actor.detectedCount[side] += watcher.runStealth;
  }
  // Carries the count over the next check, where ForgetStaleSightings would otherwise reset it to
  // 0.
  actor.stillDetected[side] = true;
}

void AskWatcher(obj_AliveParent& actor, obj_AliveParent& watcher) {
  // A reference, so clearing it shows the actor to the watcher's whole side.
  bool& unseen = actor.stealthed[watcher.faction];
  if (TheStage().MainPlayer == &watcher) {
    if (actor.scanned[kPlayerFaction]) unseen = false;
    if (unseen && actor.seenByPlayer) LookFor(actor, watcher);
  } else if (InRoom(rm_Space)) {
    const double gap = watcher.EdgeDistanceTo(actor);
    if (gap <= kContactDistance) unseen = false;
    if (unseen && gap < watcher.perceptionDist) LookFor(actor, watcher);
  } else if (OnSight(watcher, actor) && unseen) {
    LookFor(actor, watcher);
  }
}

// Hides it from everyone, and then shows it to each side that has it in view.
void HideAnew(obj_AliveParent& actor) {
  Vanish(actor);
  if (actor.detectedDelay > 0) ForgetStaleSightings(actor);
  // Its own side always sees it, and its watchers are thereby skipped in the loop.
  actor.stealthed[actor.faction] = false;
  for (auto& watcher : TheWorld().All<obj_AliveParent>()) {
    const bool canSee = watcher.perception > 0 && watcher.blinderEffect <= 0;
    if (canSee && actor.stealthed[watcher.faction]) AskWatcher(actor, watcher);
  }
}

}  // namespace

double ViewDistance(const obj_AliveParent& watcher, double stealthLvl) {
  // Perception 15 against level 10 gives 15 * 200 * 0.7 = 2100, and 2415 on a planet with
  // lightAlpha 0. Above level 33 the factor falls below 0, and kLeastSight takes over.
  double distance = watcher.perception * kSightPerPerception * (1 - kSightLostPerLevel * stealthLvl);
  if (InRoom(rm_Planet)) {
    const OverlayBase* overlay = TheStage().OverDrawer.Get();
    distance *= kDaylight - (overlay != nullptr ? overlay->lightAlpha : 0);
  }
  return std::max(distance, kLeastSight) + watcher.HalfWidth();
}

void obj_AliveParent::SetStealth(double level) {
  // Hides it at once, without waiting for stealthCount; watchers are asked only after that count
  // has reached stealthDelay.
  stealthLvl = level;
  Vanish(*this);
}

void obj_AliveParent::CheckStealth() {
  if (stealthLvl <= 0) return;
  seenByPlayer = IsSeenByPlayer(*this);
  // With runStealthMax 3, three calls only count and the fourth does the check. seenByPlayer is
  // refreshed on every call.
  if (runStealth < runStealthMax) {
    ++runStealth;
    return;
  }
  runStealth = 0;

  if (viralEffect > 0) {
    // The viral effect merely pauses an actor that is still gathering, but strips one already
    // hidden of its whole count.
    if (!stealthMode) return;
    LoseStealth(*this);
    detectedCount.fill(0);
  } else if (stealthCount < stealthDelay) {
    stealthCount += kGatheredPerCheck;
  } else {
    HideAnew(*this);
  }
}

bool obj_AliveParent::BreaksStealth() const {
  // Stops short of kBodySlot, so the body's own attack does not end stealth.
  return std::any_of(slot.begin(), slot.begin() + kWeaponSlots,
                     [](const AttackSlot& weapon) { return weapon.attackOk; });
}

void obj_AliveParent::OnEndStep() {
  if (stealthCount > 0 && BreaksStealth()) LoseStealth(*this);
}

}  // namespace kelvoran
