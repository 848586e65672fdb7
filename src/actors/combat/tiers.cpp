/*
 * Scales an actor's strengths by tier and turns actors into ghosts. IncreaseTier and DecreaseTier
 * both end in MultiplyStrengths, which covers life, defences and armed attack slots. It reads
 * tierIncrease from the actor, so IncreaseTier updates that first. SetHaunted builds on
 * BecomeGhost, then places the ghost and makes its pursuers let go.
 */
#include "actors/combat/tiers.h"

#include <cmath>

#include "actors/bases/alive_parent.h"
#include "actors/bases/hunting_party.h"
#include "actors/pickups/crystal_concentration.h"
#include "core/game.h"

namespace kelvoran {
namespace {

constexpr double kStrengthPerTier = 3;
constexpr double kSizePerTier = 0.2;
constexpr double kGhostShield = 25;

// What a tier multiplies, beside life and shield.
constexpr std::array<double obj_AliveParent::*, 8> kDefences{
    &obj_AliveParent::hpRegen,    &obj_AliveParent::armor,        &obj_AliveParent::trueArmor,
    &obj_AliveParent::iceResist,  &obj_AliveParent::fireResist,   &obj_AliveParent::elecResist,
    &obj_AliveParent::pushResist, &obj_AliveParent::effectsResist};

constexpr std::array<double AttackSlot::*, 23> kStrengths{
    &AttackSlot::dmg,        &AttackSlot::trueDmg,   &AttackSlot::iceDmg,  &AttackSlot::fireDmg,
    &AttackSlot::elecDmg,    &AttackSlot::push,      &AttackSlot::stun,    &AttackSlot::armorPen,
    &AttackSlot::alchemical, &AttackSlot::teacher,   &AttackSlot::ninja,   &AttackSlot::reaper,
    &AttackSlot::bouncer,    &AttackSlot::viral,     &AttackSlot::slower,  &AttackSlot::blinder,
    &AttackSlot::weakener,   &AttackSlot::scent,     &AttackSlot::assasin, &AttackSlot::haunter,
    &AttackSlot::lethal,     &AttackSlot::lifeSteal, &AttackSlot::ankh};

// A bigger body reaches farther and strikes more often.
void Resize(AttackSlot& slot, double factor) {
  // With a factor of 1.2, a fireRate of 60 frames becomes 50 and animationRatio 0.5. The animation
  // figures come from the new fireRate, so they have to follow it.
  slot.range *= factor;
  slot.attackTelegLength *= factor;
  slot.attackTelegWidth *= factor;
  slot.fireRate /= factor;
  slot.animationRatio = slot.fireRate / 100;
  if (slot.attackAnimationLength > 0) {
    slot.attackAnimationLength = slot.fireRate;
    slot.attackAnimationRatio = slot.attackAnimationSpriteNumber / slot.attackAnimationLength;
  }
}

}  // namespace

// Four chances in seven for 1, two for 2 and one for 3.
int TierRandom() { return TheRandom().Pick({1, 1, 1, 1, 2, 2, 3}); }

double RodiderozTierProv() {
  constexpr double kFiveHours = 5 * 60 * kMinute;
  // Linear in time: 0.16 after one hour and 0.8 after five, with no upper limit here.
  return 0.8 * TheState().Time / kFiveHours;
}

void obj_AliveParent::IncreaseTier(double step) {
  tierIncrease += step;
  tier += tierIncrease;
  Power = tier;

  // Size grows by addition and strength by powers: a tierIncrease of 2 gives a size factor of 1.4
  // but a strength factor of 9.
  const double sizeFactor = 1 + kSizePerTier * tierIncrease;
  if (sprite) SetSprite(sprite, Width() * sizeFactor);
  viewDist *= sizeFactor;

  const double factor = std::pow(kStrengthPerTier, tierIncrease);
  // The maximum is multiplied first and the current value then filled up to it, so a raise also
  // restores a worn shield. MultiplyStrengths does the same with life.
  shield = maxShield *= factor;
  MultiplyStrengths(factor, sizeFactor);
}

void obj_AliveParent::DecreaseTier(double factor) {
  SetShield(maxShield * factor);
  // A size factor of 1 leaves reach and rate of fire alone.
  MultiplyStrengths(factor, 1);
}

void obj_AliveParent::MultiplyStrengths(double factor, double sizeFactor) {
  hp = maxHp *= factor;
  for (const auto defence : kDefences) this->*defence *= factor;
  for (AttackSlot& attack : slot) {
    if (!attack.IsArmed()) continue;
    attack.lvl += tierIncrease;
    Resize(attack, sizeFactor);
    for (const auto strength : kStrengths) attack.*strength *= factor;
  }
}

void obj_AliveParent::BecomeGhost(Faction side, bool permanent) {
  faction = side;
  haunted = true;
  // A ghost on kRodiderozFaction's side is trueHaunted whatever the caller passes.
  trueHaunted = permanent || side == kRodiderozFaction;
  scanJam = true;
  showScan = false;

  solid = false;
  canCollide = false;
  ethereal = true;

  // Nothing that troubled the living follows it.
  objective = {};
  stunned = 0;
  iceDamageCount = fireDamageCount = elecDamageCount = 0;
  fleeing = confused = false;
  hunger = -1;
  neutral = false;

  // The bonus doubles with each point of Power: 25 at 0, 50 at 1, 200 at 3.
  shield = maxShield += kGhostShield * std::pow(2, Power);
  hp = maxHp;
}

void obj_AliveParent::SetHaunted(Faction side, bool permanent) {
  BecomeGhost(side, permanent);
  if (const auto* deposit = crystalHaunted.InPlay()) {
    MoveTo(deposit->Position());
    // This has to come after BecomeGhost, which sets trueHaunted from its own arguments and would
    // overwrite it.
    trueHaunted = true;
  }

  ShakeOffAttackers();
  // Parties keep an objective of their own, so those after this actor are cleared one by one.
  for (auto& party : TheWorld().All<HuntingParty>()) {
    if (party.objective == this) party.objective = {};
  }
}

}  // namespace kelvoran
