/*
 * The shared life of a hackable machine: its hack time is fixed on creation, its self-destruction
 * is driven at each step, and at 0 hp it is removed. Removal then drops the scrap and hands over
 * to the subclass through OnWrecked.
 */
#include "planet/sites/device.h"

#include "actors/combat/self_destruct.h"
#include "actors/droid/droid.h"
#include "actors/pickups/drops.h"
#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {
namespace {

constexpr int kBlastSlot = 0;
constexpr double kTimeSavedPerHackLevel = 0.05;

}  // namespace

HackableDevice::HackableDevice(Sprite body, double width, double baseHackTime) : baseHackTime_(baseHackTime) {
  SetSprite(body, width);
  partsSnd = snd_Parts;
  researchType = ResearchType::Tech;
  hp = maxHp = 100;
  fireResist = iceResist = elecResist = 50;
  solid = fixed = true;
  alive = false;
  haunterResist = true;
  neutral = true;
  hunger = 0;
  priority = 0;
  hackable = true;
  slot[kBlastSlot].dmg = slot[kBlastSlot].elecDmg = 100;
  slot[kBlastSlot].aoeRange = width;
}

void HackableDevice::OnCreate() {
  obj_EnemyParent::OnCreate();
  const obj_rUrivoParent* droid = TheStage().MainrUrivo.Get();
  // At hack level 4 a 30-second hack takes 24. A droid that gains skill later does not shorten it,
  // and no droid counts as level 0.
  hackTime = baseHackTime_ * (1 - kTimeSavedPerHackLevel * (droid != nullptr ? droid->hack : 0));
}

void HackableDevice::OnStep() {
  obj_EnemyParent::OnStep();
  if (IsRemoved()) return;
  SelfDestructStep(*this, kBlastSlot);
  if (hp <= 0) Remove();
}

// One that was shot has dropped an enemy's loot already, so force pays twice the scrap.
void HackableDevice::OnRemove() {
  obj_EnemyParent::OnRemove();
  // Removed with hp left, it leaves no wreck.
  if (hp > 0) return;
  DropParts(*this);
  OnWrecked();
}

}  // namespace kelvoran
