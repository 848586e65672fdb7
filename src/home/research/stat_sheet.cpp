#include "home/research/stat_sheet.h"

#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/glossary.h"

namespace kelvoran {
namespace {

// The usual speeds and turning rates, a frame. Any other has no word, and no line.
struct Pace {
  double value;
  std::string_view word;
};

constexpr Pace kSpeeds[] = {
    {150 / kSecond, "Slow"}, {200 / kSecond, "Normal"}, {250 / kSecond, "Normal"}, {300 / kSecond, "Fast"}};
constexpr Pace kTurns[] = {{2.5, "Slow"}, {160 / kSecond, "Slow"},
                           {5, "Normal"}, {320 / kSecond, "Normal"},
                           {10, "Fast"},  {20, "Fast"}};

// A figure that is listed only when it is above 0.
template <class Owner>
struct Extra {
  std::string_view label;
  double Owner::*field;
  // Left out, the label is also the glossary's key.
  std::string_view key = {};
  double factor = 1;
  std::string_view unit = {};
};

constexpr Extra<obj_AliveParent> kActorExtras[] = {
    {"True Armour", &Vitals::trueArmor, "True Armor"},
    {"Fire Resistance", &ElementState::fireResist},
    {"Shock Resistance", &ElementState::elecResist},
    {"Ice Resistance", &ElementState::iceResist},
    {"Fire Weakness", &ElementState::fireWeakness},
    {"Shock Weakness", &ElementState::elecWeakness},
    {"Ice Weakness", &ElementState::iceWeakness},
    {.label = "Regeneration", .field = &Vitals::hpRegen, .factor = kSecond, .unit = "/s"},
    {"Tractor Beam", &Specialities::tractor},
};

constexpr Extra<AttackSlot> kAttackExtras[] = {
    {"Armor Penetration", &Harm::armorPen},
    {"Critical", &Harm::critical},
    {"True Damage", &Harm::trueDmg},
    {"Fire Damage", &Harm::fireDmg},
    {"Ice Damage", &Harm::iceDmg},
    {"Shock Damage", &Harm::elecDmg},
    {"Push", &Harm::push},
    {"Stun", &Harm::stun},
    {"Alchemical", &WeaponTraits::alchemical},
    {.label = "Dissector", .field = &WeaponTraits::teacher, .factor = 10, .unit = "%"},
    {"Ninja", &WeaponTraits::ninja},
    {"Reaper", &WeaponTraits::reaper},
    {"Viral", &WeaponTraits::viral},
    {"Slower", &WeaponTraits::slower},
    {"Blinder", &WeaponTraits::blinder},
    {"Weakener", &WeaponTraits::weakener},
    {"Scent", &WeaponTraits::scent},
    {"Haunter", &WeaponTraits::haunter},
    {"Surprise", &WeaponTraits::assasin, "Killer"},
    {"Lethal", &Harm::lethal},
    {"Life Steal", &Harm::lifeSteal},
};

class SheetWriter {
 public:
  StatSheet Describe(const obj_AliveParent& actor) && {
    if (actor.tier >= 0) AddRankAndPace(actor);
    AddSpecials(actor);
    Add("Hp: " + ShownNumber(actor.hp), "Hp");
    Add("Shield: " + ShownNumber(actor.shield), "Shield");
    Add("Armour: " + ShownNumber(actor.armor), "Armor");
    AddExtras(actor, kActorExtras);
    for (const AttackSlot& attack : actor.slot) {
      if (attack.fireRate != 0 || attack.type == AttackType::Kamikaze) AddAttack(attack);
    }
    return std::move(sheet_);
  }

 private:
  void Add(std::string_view text, std::string_view key) {
    sheet_.push_back({std::string(indent_).append(text), StatInfo(key)});
  }

  template <class Owner, std::size_t count>
  void AddExtras(const Owner& owner, const Extra<Owner> (&extras)[count]) {
    for (const Extra<Owner>& extra : extras) {
      const double value = owner.*extra.field * extra.factor;
      if (value <= 0) continue;
      Add(std::string(extra.label) + ": " + ShownNumber(value).append(extra.unit),
          extra.key.empty() ? extra.label : extra.key);
    }
  }

  void AddPace(const std::string& label, double value, std::span<const Pace> paces, const std::string& info) {
    for (const Pace& pace : paces) {
      if (std::abs(pace.value - value) < kTolerance) sheet_.push_back({label + std::string(pace.word), info});
    }
  }

  void AddRankAndPace(const obj_AliveParent& actor) {
    Add("Tier: " + ShownNumber(actor.tier), "Tier");
    AddPace("Movement speed: ", actor.spd, kSpeeds,
            "This is the releative maximum speed at which this being can move");
    AddPace("Rotation speed: ", actor.bodyRotation != 0 ? actor.bodyRotation : actor.rotation, kTurns,
            "This is the releative rotational speed.");
  }

  void AddSpecials(const obj_AliveParent& actor) {
    if (actor.stealthLvl > 0) Add("Stealth: " + ShownNumber(actor.stealthLvl), "Stealth");
    if (actor.teleport) Add("Special: Teleport", "Teleport");
    if (actor.attackDefence > 0.5) {
      Add("Special: Attack Defence " + ShownNumber(actor.attackDefence), "AttackDefence");
    }
    if (actor.moveDefence > 0.5)
      Add("Special: Move Defence " + ShownNumber(actor.moveDefence), "MoveDefence");
  }

  void AddAttack(const AttackSlot& attack) {
    sheet_.insert(sheet_.end(), {{"", ""}, {"Attack", ""}, {"{", ""}});
    indent_ = "       ";
    if (attack.type == AttackType::Kamikaze) Add("Type: Kamikaze.", "Kamikaze");
    if (attack.type == AttackType::Ranged || attack.type == AttackType::None) {
      AddShotType(attack);
    } else {
      AddBlowType(attack);
    }
    Add("Range: " + ShownNumber(attack.range), "Range");
    Add("Speed: " + ShownNumber(attack.fireRate != 0 ? kSecond / attack.fireRate : 0) + " attacks/s",
        "Speed");
    Add("Damage: " + ShownNumber(attack.dmg), "Damage");
    AddExtras(attack, kAttackExtras);
    indent_ = {};
    sheet_.push_back({"}", ""});
  }

  void AddShotType(const AttackSlot& attack) {
    if (attack.eraser != 0) {
      Add("Type: Eraser.", "Eraser");
    } else {
      Add("Type: Projectile.", "ProjectileAttack");
    }
    if (attack.dispersion != 0) Add("Special: Dispersion Projectile.", "Dispersion");
    if (attack.seeker != 0) Add("Special: Seeker Projectile.", "Seeker");
    if (attack.aoe != 0) Add("Special: Area of effect.", "Aoe");
    if (attack.bouncer != 0) Add("Special: Bouncer.", "Bouncer");
  }

  void AddBlowType(const AttackSlot& attack) {
    if (attack.attackCharge != 0) return Add("Type: Charge.", "ChargeAttack");
    if (attack.attackJump != 0) return Add("Type: Jump.", "JumpAttack");
    switch (attack.attackTelegArea) {
      case TelegraphArea::Column:
        return Add("Type: Mele column.", "ColumnAttack");
      case TelegraphArea::Cone:
        return Add("Type: Mele cone.", "ConeAttack");
      case TelegraphArea::Circle:
        return Add("Type: Mele circle.", "CircleAttack");
    }
  }

  StatSheet sheet_;
  std::string_view indent_;
};

}  // namespace

StatSheet GetStats(const obj_AliveParent& actor) { return SheetWriter().Describe(actor); }

StatSheet GetPlayerStats(obj_Player&& body) {
  body.ApplyAbilities(TheState());
  body.Outfit();
  return GetStats(body);
}

}  // namespace kelvoran
