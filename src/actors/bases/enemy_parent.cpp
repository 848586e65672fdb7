/*
 * Drives a hostile actor from its first pace roll through the search for targets to death, loot
 * and a possible second life. OnCreate starts a timer whose handler searches and sets the timer
 * again, while OnStep settles death before it drops a lost objective. A haunted actor goes through
 * FadeAsGhost instead of Die, so its end as a ghost yields no loot.
 */
#include "actors/bases/enemy_parent.h"

#include "actors/ai/targeting.h"
#include "actors/pickups/drops.h"
#include "core/game.h"
#include "core/overlay_base.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kPhantomAlpha = 0.5;
constexpr double kDissectorBonus = 0.1;
constexpr double kRelicChance = 0.1;
constexpr int kRelicLevelsPerPower = 10;

bool IsEclipse() {
  const OverlayBase* overlay = TheStage().OverDrawer.Get();
  return overlay != nullptr && overlay->eclipse;
}

}  // namespace

obj_EnemyParent::obj_EnemyParent() {
  perception = 15;
  drop = true;
  hp = maxHp = Power;
}

void obj_EnemyParent::OnCreate() {
  obj_AliveParent::OnCreate();
  // Every enemy rolls its base pace here, before its kind rolls anything of its own, so that the rolls after
  // it stay the same whatever the kind. A kind that can move but names no speed of its own ambles at it.
  const double SPD = TheRandom().Real(1, 3);
  if (spd == 0 && !fixed) spd = SPD;
  timer[kSearchTimer].Set(1);
}

void obj_EnemyParent::OnTimer(int index) {
  obj_AliveParent::OnTimer(index);
  if (index == kSearchTimer) SearchForObjective();
}

void obj_EnemyParent::OnStep() {
  obj_AliveParent::OnStep();
  if (haunted) {
    FadeAsGhost();
  } else if (hp <= 0) {
    Die();
  }
  CheckObjective();
}

void obj_EnemyParent::OnDraw(Canvas& /*canvas*/) {
  if (beaming) return;
  // Set afresh on each draw, so the body turns opaque again once stealth ends.
  alpha = stealthMode || haunted ? kPhantomAlpha : 1;
  if (haunted && !stealthMode) tint = CrystalColor();
}

void obj_EnemyParent::OnRemove() { EndBeams(); }

void obj_EnemyParent::SearchForObjective() {
  // Leaving before the timer is set again is what ends the search; clearing the flag later does
  // not restart it.
  if (blockObjectiveSearch) return;
  timer[kSearchTimer].Set(TheRandom().Real(kSecond, 2 * kSecond));
  if (!unarmed) objective = NearestEnemy(*this);
}

void obj_EnemyParent::FadeAsGhost() {
  if (!trueHaunted) haunterEffect -= 1;
  // A haunterEffect of 2 lasts through one step and fades in the next; a trueHaunted ghost goes
  // only when its hp runs out.
  if (hp > 0 && (trueHaunted || haunterEffect > 0)) return;

  hp = -1;
  Explosion(Position(), Width(), kWhite, kPhantomAlpha).haunted = true;
  Remove();
}

void obj_EnemyParent::Die() {
  if (drop) DropLoot();
  // Set before OnKilled, so a kind can read it there. An eclipse also takes precedence over the
  // haunter mark below.
  if (IsEclipse()) eclipse = true;
  OnKilled();

  const bool canRise = alive && !haunterResist;
  if (canRise && eclipse) {
    SetHaunted(kRodiderozFaction, true);
  } else if (canRise && haunterEffect > 0) {
    SetHaunted(haunterEffectFaction, false);
  } else {
    Remove();
  }
}

void obj_EnemyParent::DropLoot() {
  if (teacherEffect > 0) {
    // Raised before the other rolls, which all build on it: Power 10 with teacherEffect 2 becomes
    // 12, and a relic then starts from level 120.
    Power *= 1 + kDissectorBonus * teacherEffect;
    ShowText(Position(), "Dissector", kRed);
  }
  if (alchemicalEffect > 0) {
    ShowText(Position(), "Alchemical", kRed);
    for (int left = RoundToInt(1 + alchemicalEffect); left > 0; --left) {
      Drop(DropKind::Crystal, Round(TheRandom().Real(Power)), Position());
    }
  }
  if (Power > 1 && TheRandom().Real(1) < kRelicChance) {
    DropAddon(Position(), kRelicLevelsPerPower * Power + TheRandom().Whole(kRelicLevelsPerPower));
  }
  DropParts(*this);
}

void obj_EnemyParent::CheckObjective() {
  const obj_AliveParent* target = objective.InPlay();
  if (target == nullptr || target->stealthed[faction]) objective = {};
}

}  // namespace kelvoran
