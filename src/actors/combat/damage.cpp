#include "actors/combat/damage.h"

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

// A beam hits again and again, so each tick counts for a fifth of a hit, and less while the beam is narrow.
constexpr double kBeamTick = 0.2;
constexpr double kFullBeamWidth = 5;

// Below this a shield is as good as down.
constexpr double kLeastShield = 4;
constexpr double kCriticalFactor = 3;
constexpr double kReaperDamage = 10;
constexpr double kAmbushStun = 2 * kSecond;
constexpr double kLeastStun = kSecond;
constexpr double kHauntFramesPerLevel = 5 * kSecond;
constexpr double kLeastBlindness = 10 * kSecond;

// Only a ray has a width. A blow or a bump from a slot with the eraser trait counts in full.
bool IsBeam(const DamageSource& source, const AttackSlot& slot) { return slot.eraser > 0 && source.w > 0; }

// Says whether it did raise it.
bool RaiseTo(double& effect, double value) {
  if (value <= effect) return false;
  effect = value;
  return true;
}

// One hit, on its way through the target's shield and armour.
class Hit {
 public:
  Hit(const DamageSource& source, const AttackSlot& slot, obj_AliveParent& target, const HitScene& scene)
      : source_(source),
        slot_(slot),
        target_(target),
        scene_(scene),
        attacker_(source.attacker.InPlay()),
        beam_(IsBeam(source, slot)),
        tick_(beam_ ? kBeamTick : 1),
        width_(beam_ ? source.w / kFullBeamWidth : 1) {}

  void Resolve() {
    Alert();
    DealTrueDamage();
    RollParts();
    Soak();
    if (IsAnythingLeft()) {
      RollLethal();
      LeaveMarks();
      RollStun();
      KnockBack();
      Wound();
    }
    if (target_.shield > kLeastShield) target_.FlashShield(Bearing());
  }

 private:
  // An amount of the slot, as this hit delivers it.
  double Dealt(double amount) const { return amount * tick_ * width_; }
  // A defence of the target, as it counts against this hit.
  double Against(double defence) const { return defence * tick_; }
  // Blades and beams drain a shield twice as fast, and meet only half the armour.
  bool Cuts() const { return beam_ || slot_.type == AttackType::Mele; }
  // From the target to the source.
  double Bearing() const { return Direction(target_.Position(), source_.position); }
  void Announce(const char* text) const {
    ShowText(target_.Position(), text, kRed, {.dice = &scene_.random});
  }
  bool Chance(double percent) const { return scene_.random.Real(100) < percent; }

  bool IsAnythingLeft() const {
    return normal_ + ice_ + fire_ + elec_ + push_ > kTolerance &&
           std::max({normal_, ice_, fire_, elec_, push_}) > kTolerance;
  }

  void Alert() {
    target_.shieldDelay = target_.shieldDelayMax;
    target_.impactedAngle = Bearing() - target_.angle;
    if (attacker_ != nullptr) {
      if (attacker_->ambusherStun) target_.stunned = kAmbushStun;
      attacker_->ambusherStun = false;
      const bool freeToRetaliate = scene_.player != &target_ && !target_.objective.IsInPlay();
      if (freeToRetaliate && attacker_->faction != target_.faction) target_.objective = attacker_;
    }
    if (slot_.type == AttackType::Mele && !beam_) PlayEffect(snd_MeleeHit, kTopPriority, target_.Position());
  }

  void DealTrueDamage() {
    const double amount = Dealt(slot_.trueDmg) - Against(target_.trueArmor);
    if (amount > 0) Take(amount, kDirectDamage);
  }

  void RollParts() {
    normal_ = Dealt(slot_.dmg) + source_.assasinDmg;
    if (source_.assasinDmg > 0) Announce("Surprise");
    if (target_.IsRock()) normal_ += Dealt(slot_.reaper * kReaperDamage);
    if (Chance(slot_.critical)) {
      normal_ *= kCriticalFactor;
      Announce("Critical");
    }
    ice_ = Dealt(slot_.iceDmg);
    fire_ = Dealt(slot_.fireDmg);
    elec_ = Dealt(slot_.elecDmg);
    if (!target_.fixed && Chance(Dealt(slot_.push) - Against(target_.effectsResist))) {
      push_ = std::max(0.0, Dealt(slot_.dmg) - Against(target_.mass));
    }
  }

  // The shield takes a step off every part in turn. A round once begun is finished, even on credit.
  void Soak() {
    const double before = target_.shield;
    while (target_.shield >= Against(kLeastShield) - kTolerance && IsAnythingLeft()) {
      SoakStep(normal_, Cuts() ? 2 : 1);
      for (double* part : {&ice_, &fire_, &elec_, &push_}) SoakStep(*part, 1);
    }
    if (before > kLeastShield) target_.damageReceived[kShieldLoss] += before - target_.shield;
  }

  void SoakStep(double& part, double cost) {
    if (part <= kTolerance) return;
    part -= tick_;
    target_.shield -= cost * tick_;
  }

  void RollLethal() {
    if (!Chance((Dealt(slot_.lethal) - target_.effectsResist) * tick_)) return;
    target_.hp = -1;
    Announce("Lethal");
  }

  // A mark only ever replaces a weaker one of its kind.
  void LeaveMarks() {
    if (!target_.haunterResist && RaiseTo(target_.haunterEffect, slot_.haunter * kHauntFramesPerLevel)) {
      target_.haunterEffectFaction = source_.faction;
    }
    if (attacker_ != nullptr && RaiseTo(target_.ninjaEffect, slot_.ninja)) {
      target_.ninjaEffectObject = attacker_;
    }
    if (slot_.viral > 0 && RaiseTo(target_.viralEffect, slot_.viral * kSecond)) {
      target_.viralEffectDamage = target_.maxHp / 100 / kSecond;
    }
    RaiseTo(target_.teacherEffect, slot_.teacher);
    RaiseTo(target_.weakenerEffect, slot_.weakener * kSecond);
    RaiseTo(target_.slowerEffect, slot_.slower * kSecond);
    if (slot_.blinder > 0) RaiseTo(target_.blinderEffect, slot_.blinder * kSecond + kLeastBlindness);
    RaiseTo(target_.alchemicalEffect, slot_.alchemical);
  }

  // The winning roll is also the stun's extra length.
  void RollStun() {
    const double chance = Dealt(slot_.stun) - Against(target_.effectsResist);
    if (target_.stunned > 0 || chance <= 0) return;
    const double roll = scene_.random.Real(100);
    if (roll < chance) target_.stunned = kLeastStun + roll;
  }

  void KnockBack() {
    if (push_ <= kTolerance) return;
    target_.pushed += push_;
    target_.pushedAngle = Direction(source_.position, target_.Position());
  }

  void Wound() {
    const double direct = DirectDamage();
    StealLife(direct);
    Take(direct, kDirectDamage);
    target_.iceDamageCount += TakeElement(ice_, target_.iceWeakness, target_.iceResist, kIceDamage);
    target_.fireDamageCount += TakeElement(fire_, target_.fireWeakness, target_.fireResist, kFireDamage);
    target_.elecDamageCount += TakeElement(elec_, target_.elecWeakness, target_.elecResist, kElecDamage);
  }

  double Weakened(double defence) const { return target_.weakenerEffect > 0 ? defence / 2 : defence; }

  // Whatever passes the shield scratches even the best armour.
  double DirectDamage() const {
    double armor = std::max(0.0, Against(Weakened(target_.armor)) - Dealt(slot_.armorPen));
    if (Cuts()) armor /= 2;
    const double amount = normal_ - armor - Against(target_.trueArmor);
    return amount > kTolerance ? amount : tick_;
  }

  void StealLife(double direct) {
    const double most = Dealt(slot_.lifeSteal);
    if (attacker_ != nullptr && most > 0) attacker_->HealHp(std::min(direct, most));
  }

  double TakeElement(double part, double weakness, double resist, DamageKind kind) {
    const double amount = part * (1 + weakness) - Against(Weakened(resist)) - Against(target_.trueArmor);
    if (amount <= 0) return 0;
    Take(amount, kind);
    return amount;
  }

  void Take(double amount, DamageKind kind) {
    target_.hp -= amount;
    target_.damageReceived[kind] += amount;
  }

  const DamageSource& source_;
  const AttackSlot& slot_;
  obj_AliveParent& target_;
  const HitScene& scene_;
  obj_AliveParent* const attacker_;
  const bool beam_;
  const double tick_;
  const double width_;

  // The five parts that a shield soaks.
  double normal_ = 0;
  double ice_ = 0;
  double fire_ = 0;
  double elec_ = 0;
  double push_ = 0;
};

}  // namespace

double DoDamage(const DamageSource& source, const AttackSlot& slot, obj_AliveParent& target,
                const HitScene& scene) {
  if (target.invulnerable) return source.assasinDmg;
  Hit(source, slot, target, scene).Resolve();
  return IsBeam(source, slot) ? 0 : source.assasinDmg;
}

}  // namespace kelvoran
