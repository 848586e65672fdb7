// What wounds, elements and healing do to an actor from frame to frame, and the numbers that show it.

#include <algorithm>
#include <cmath>

#include "actors/bases/alive_parent.h"
#include "core/game.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/particles.h"

namespace kelvoran {
namespace {

constexpr std::array<Color, kDamageKinds> kDamageColors{kWhite, kCyan, kRed, kYellow, kOrange};

constexpr double kBuildUpDecay = 1 / kSecond;
constexpr double kFrozenFactor = 0.75;
constexpr double kElementParticleChance = 0.1;

// Leaves the fraction behind.
double TakeWholePart(double& amount) {
  // The tolerance lets a sum that rounding has left a hair under 3 count as 3, so the remainder
  // may end a hair below 0.
  const double whole = std::floor(amount + kTolerance);
  amount -= whole;
  return whole;
}

void ShowElement(obj_AliveParent& actor, Color color, const ParticleType& particle) {
  actor.tint = color;
  if (TheRandom().Real(1) < kElementParticleChance) PartSystem205().Burst(particle, actor.Position(), 1);
}

}  // namespace

void obj_AliveParent::HealHp(double amount) {
  hp = std::min(hp + amount, maxHp);
  // Counts the full amount, even what maxHp cuts off: at 95 of 100, healing 10 gives 5 hp but adds
  // 10 here.
  hpHealed += amount;
}

void obj_AliveParent::ShowDamageNumbers() {
  damagedThisTurn = false;
  for (int kind = 0; kind < kDamageKinds; ++kind) {
    // Small wounds stay here and add up over the frames; 2.6 is shown as 2 and leaves 0.6.
    if (damageReceived[kind] <= 1) continue;
    damagedThisTurn = true;
    const double whole = TakeWholePart(damageReceived[kind]);
    if (showScan || faction == kPlayerFaction) ShowText(Position(), ShownNumber(whole), kDamageColors[kind]);
  }
}

void obj_AliveParent::RegenerateHp() {
  if (hpRegen > 0 && hp > 0 && hp < maxHp) HealHp(hpRegen);
  hp = std::min(hp, maxHp);
}

void obj_AliveParent::ShowHealing() {
  // Healing also drains the elements, for all but the player.
  if (hpHealed > 1 && TheStage().MainPlayer != this) {
    const double whole = TakeWholePart(hpHealed);
    // A count may drop below 0 here; ApplyElements, which comes next in the step, lifts it back to
    // 0.
    iceDamageCount -= whole;
    fireDamageCount -= whole;
    elecDamageCount -= whole;
    hpMessage += whole;
  }
  if (hpMessage > 0 && showHpCount.Tick()) {
    if (showScan) ShowText(Position(), "+" + ShownNumber(hpMessage), kGreen);
    hpMessage = 0;
  }
}

void obj_AliveParent::ApplyElements() {
  for (double* buildUp : {&iceDamageCount, &fireDamageCount, &elecDamageCount}) {
    *buildUp = std::max(0.0, *buildUp - kBuildUpDecay);
  }
  const double threshold = maxHp / 3;
  // With maxHp 90 a count must be above 30. The calls repeat in every frame that it stays there,
  // so flags guard the one-off changes.
  if (fireDamageCount > threshold) Burn();
  if (iceDamageCount > threshold) Freeze();
  if (elecDamageCount > threshold) Electrocute();
}

// A hundredth of its life a second, taken in chunks of at least 1.
void obj_AliveParent::Burn() {
  // The first frame only sets the pace, from maxHp as it is then: 300 burns 3 hp a second in
  // chunks of 3, while 50 loses 1 every two seconds.
  if (!burned) {
    burned = true;
    burnedDps = maxHp / 100 / kSecond;
    minBurnedDps = std::max(1.0, maxHp / 100);
    return;
  }
  totalBurnedDps += burnedDps;
  if (totalBurnedDps >= minBurnedDps - kTolerance) {
    const double whole = TakeWholePart(totalBurnedDps);
    // Taken straight off hp and not entered in damageReceived, so it has to show its own number.
    hp -= whole;
    ShowText(Position(), ShownNumber(whole), kRed);
  }
  ShowElement(*this, kOrange, TheParticles().PartFireDamage);
  SmokePuff(PartSystem205(), Position(), kDarkGrey);
}

void obj_AliveParent::Freeze() {
  if (frozen) {
    ShowElement(*this, kCyan, TheParticles().PartIceDamage);
    return;
  }
  // Without this flag, speed and fire rate would shrink by a quarter again in each frame.
  frozen = true;
  spd *= kFrozenFactor;
  for (int index = 0; index < kWeaponSlots; ++index) slot[index].fireRate *= kFrozenFactor;
}

void obj_AliveParent::Electrocute() {
  if (electrocuted) {
    ShowElement(*this, kYellow, TheParticles().PartElecDamage);
    return;
  }
  electrocuted = true;
  armor /= 2;
}

void obj_AliveParent::ApplyVirus() {
  if (viralEffect <= 0) return;
  viralEffect -= 1;
  hp -= viralEffectDamage;
  // For the number alone, as hp has already paid. ShowDamageNumbers has run by now in this step,
  // so a later frame shows it.
  damageReceived[kDirectDamage] += viralEffectDamage;
}

}  // namespace kelvoran
