/*
 * Ties slime to an actor, drags it back each frame and takes its stealth away until a timer
 * restores it. SplashGoo makes the slime, and OnCreate keeps one piece to an actor by renewing the
 * older one's timer and removing the newcomer.
 */
#include "creatures/clopant/goo.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "creatures/base/planet_enemy.h"

namespace kelvoran {
namespace {

constexpr int kEndTimer = 0;
// The share of each step that the actor still makes.
constexpr double kPace = 2.0 / 3;
// Of a Clopant's life.
constexpr double kHealedASecond = 0.01;

bool IsClopant(const obj_AliveParent& actor) {
  const auto* creature = actor.As<obj_PlanetEnemy>();
  return creature != nullptr && creature->kind == CreatureKind::Clopant;
}

}  // namespace

obj_ClopAntGoo::obj_ClopAntGoo(obj_AliveParent& victim) : objective(&victim) {
  sprite = spr_ClopantGoo;
  frameSpeed = 0.25;
  depth = victim.depth - 1;
  // Kept here but zeroed only in OnCreate, past the check for older goo. A newcomer on a slimed
  // actor has saved a zero, so it must leave without restoring it.
  STEALTHLVL = victim.stealthLvl;
  // A Clopant with maxHp 200 heals 2 points a second, handed over one whole point at a time.
  if (IsClopant(victim)) heal = victim.maxHp * kHealedASecond / kSecond;
  timer[kEndTimer].Set(duration);
}

void obj_ClopAntGoo::OnCreate() {
  for (auto& goo : TheWorld().All<obj_ClopAntGoo>()) {
    if (&goo == this || goo.objective != objective) continue;
    goo.timer[kEndTimer].Set(duration);
    Remove();
    return;
  }
  objective.Get()->stealthLvl = 0;
}

void obj_ClopAntGoo::OnTimer(int /*index*/) {
  if (auto* held = objective.Get()) held->stealthLvl = STEALTHLVL;
  Remove();
}

// It lies where the actor was a frame ago.
void obj_ClopAntGoo::OnStep() {
  if (!objective.IsThere()) {
    Remove();
    return;
  }
  obj_AliveParent& held = *objective.Get();
  // If the actor moved 6 since the last frame, the goo follows by 4 and the actor is then set back
  // onto it.
  MoveBy((held.Position() - Position()) * kPace);
  held.MoveTo(Position());
  Nourish(held);
  alpha = 0.5 + timer[kEndTimer].Left() / duration;
}

void obj_ClopAntGoo::Nourish(obj_AliveParent& clopant) {
  healTotal += heal;
  // The tolerance is there because many small fractions may add up to just under 1. For other
  // actors heal is zero and the sum never gets here.
  if (healTotal < 1 - kTolerance) return;
  clopant.HealHp(healTotal);
  healTotal = 0;
}

void SplashGoo(const Instance& source, double reach) {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (Gap(source.Bounds(), actor.Bounds()) <= reach)
      TheWorld().Create<obj_ClopAntGoo>(actor.Position(), actor);
  }
}

}  // namespace kelvoran
