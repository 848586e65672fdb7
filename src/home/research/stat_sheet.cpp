/*
 * Builds the list of labelled lines that describes an actor. A SheetWriter collects them in
 * reading order: rank and pace, specials, the three basic defences, the extras above 0, and then a
 * bracketed block for each attack in use. The tables hold label, field and explanation together,
 * so a plain figure needs a new row and no new code. For the player, the body is first fitted out
 * from the running game and then goes the same way.
 */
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

// Dividing by kSecond turns a rate per second into one per frame. AddPace writes a line for every
// row that matches, so rows must lie further apart than twice kTolerance, or one value could get
// two lines.
constexpr Pace kSpeeds[] = {
    {150 / kSecond, "Slow"}, {200 / kSecond, "Normal"}, {250 / kSecond, "Normal"}, {300 / kSecond, "Fast"}};
constexpr Pace kTurns[] = {{2.5, "Slow"}, {160 / kSecond, "Slow"},
                           {5, "Normal"}, {320 / kSecond, "Normal"},
                           {10, "Fast"},  {20, "Fast"}};

// A figure that is listed only when it is above 0.
template <class Owner>
struct Extra {
  std::string_view label;
  // A pointer to a member of a base class converts to one of the derived class, which is how the
  // fields of Vitals or Harm can stand in a table for the whole owner. The field must be a double.
  double Owner::*field;
  Gloss key;
  double factor = 1;
  std::string_view unit = {};
};

constexpr Extra<obj_AliveParent> kActorExtras[] = {
    {"True Armour", &Vitals::trueArmor, Gloss::TrueArmor},
    {"Fire Resistance", &ElementState::fireResist, Gloss::FireResistance},
    {"Shock Resistance", &ElementState::elecResist, Gloss::ShockResistance},
    {"Ice Resistance", &ElementState::iceResist, Gloss::IceResistance},
    {"Fire Weakness", &ElementState::fireWeakness, Gloss::FireWeakness},
    {"Shock Weakness", &ElementState::elecWeakness, Gloss::ShockWeakness},
    {"Ice Weakness", &ElementState::iceWeakness, Gloss::IceWeakness},
    {.label = "Regeneration",
     .field = &Vitals::hpRegen,
     .key = Gloss::Regeneration,
     .factor = kSecond,
     .unit = "/s"},
    {"Tractor Beam", &Specialities::tractor, Gloss::TractorBeam},
};

// The lines appear in the order of these rows. The label is what is printed, while the key only
// picks the explanation, so the two may differ, as they do for Surprise. A factor of 10 shows a
// teacher of 2 as "Dissector: 20%".
constexpr Extra<AttackSlot> kAttackExtras[] = {
    {"Armor Penetration", &Harm::armorPen, Gloss::ArmorPenetration},
    {"Critical", &Harm::critical, Gloss::Critical},
    {"True Damage", &Harm::trueDmg, Gloss::TrueDamage},
    {"Fire Damage", &Harm::fireDmg, Gloss::FireDamage},
    {"Ice Damage", &Harm::iceDmg, Gloss::IceDamage},
    {"Shock Damage", &Harm::elecDmg, Gloss::ShockDamage},
    {"Push", &Harm::push, Gloss::Push},
    {"Stun", &Harm::stun, Gloss::Stun},
    {"Alchemical", &WeaponTraits::alchemical, Gloss::Alchemical},
    {.label = "Dissector",
     .field = &WeaponTraits::teacher,
     .key = Gloss::Dissector,
     .factor = 10,
     .unit = "%"},
    {"Ninja", &WeaponTraits::ninja, Gloss::Ninja},
    {"Reaper", &WeaponTraits::reaper, Gloss::Reaper},
    {"Viral", &WeaponTraits::viral, Gloss::Viral},
    {"Slower", &WeaponTraits::slower, Gloss::Slower},
    {"Blinder", &WeaponTraits::blinder, Gloss::Blinder},
    {"Weakener", &WeaponTraits::weakener, Gloss::Weakener},
    {"Scent", &WeaponTraits::scent, Gloss::Scent},
    {"Haunter", &WeaponTraits::haunter, Gloss::Haunter},
    {"Surprise", &WeaponTraits::assasin, Gloss::Killer},
    {"Lethal", &Harm::lethal, Gloss::Lethal},
    {"Life Steal", &Harm::lifeSteal, Gloss::LifeSteal},
};

class SheetWriter {
 public:
  // Moves the sheet out at the end, so a writer serves for one actor. The && lets it be called
  // only on an rvalue, such as the temporary in GetStats.
  StatSheet Describe(const obj_AliveParent& actor) && {
    // An actor with a tier below 0 gets no lines for tier, movement or rotation.
    if (actor.tier >= 0) AddRankAndPace(actor);
    AddSpecials(actor);
    Add("Hp: " + ShownNumber(actor.hp), Gloss::Hp);
    Add("Shield: " + ShownNumber(actor.shield), Gloss::Shield);
    Add("Armour: " + ShownNumber(actor.armor), Gloss::Armor);
    AddExtras(actor, kActorExtras);
    for (const AttackSlot& attack : actor.slot) {
      // A slot with a fireRate of 0 is passed over as unused, except for a Kamikaze attack, which
      // is listed even so.
      if (attack.fireRate != 0 || attack.type == AttackType::Kamikaze) AddAttack(attack);
    }
    return std::move(sheet_);
  }

 private:
  void Add(std::string_view text, Gloss key) {
    sheet_.push_back({std::string(indent_).append(text), StatInfo(key)});
  }

  template <class Owner, std::size_t count>
  void AddExtras(const Owner& owner, const Extra<Owner> (&extras)[count]) {
    for (const Extra<Owner>& extra : extras) {
      // The member access binds before the product, so this is the owner's field times the factor.
      const double value = owner.*extra.field * extra.factor;
      if (value <= 0) continue;
      Add(std::string(extra.label) + ": " + ShownNumber(value).append(extra.unit), extra.key);
    }
  }

  void AddPace(const std::string& label, double value, std::span<const Pace> paces, const std::string& info) {
    for (const Pace& pace : paces) {
      // Adds the line directly rather than through Add, since its explanation is ready text and
      // not a Gloss key. A value that matches no row leaves no line.
      if (std::abs(pace.value - value) < kTolerance) sheet_.push_back({label + std::string(pace.word), info});
    }
  }

  void AddRankAndPace(const obj_AliveParent& actor) {
    Add("Tier: " + ShownNumber(actor.tier), Gloss::Tier);
    AddPace("Movement speed: ", actor.spd, kSpeeds,
            "This is the releative maximum speed at which this being can move");
    // bodyRotation takes precedence, and rotation stands in for it when it is 0.
    AddPace("Rotation speed: ", actor.bodyRotation != 0 ? actor.bodyRotation : actor.rotation, kTurns,
            "This is the releative rotational speed.");
  }

  void AddSpecials(const obj_AliveParent& actor) {
    if (actor.stealthLvl > 0) Add("Stealth: " + ShownNumber(actor.stealthLvl), Gloss::Stealth);
    if (actor.teleport) Add("Special: Teleport", Gloss::Teleport);
    // A defence of exactly 0.5 is not listed; it must be higher.
    if (actor.attackDefence > 0.5) {
      Add("Special: Attack Defence " + ShownNumber(actor.attackDefence), Gloss::AttackDefence);
    }
    if (actor.moveDefence > 0.5)
      Add("Special: Move Defence " + ShownNumber(actor.moveDefence), Gloss::MoveDefence);
  }

  void AddAttack(const AttackSlot& attack) {
    sheet_.insert(sheet_.end(), {{"", ""}, {"Attack", ""}, {"{", ""}});
    // Add puts this before each line until it is cleared below. If it were not cleared, the next
    // attack's lines would still be right, but anything added after the block would be indented
    // too.
    indent_ = "       ";
    if (attack.type == AttackType::Kamikaze) Add("Type: Kamikaze.", Gloss::Kamikaze);
    // None is described as a shot. A Kamikaze attack goes to the other branch, so it can get a
    // second type line after its own.
    if (attack.type == AttackType::Ranged || attack.type == AttackType::None) {
      AddShotType(attack);
    } else {
      AddBlowType(attack);
    }
    Add("Range: " + ShownNumber(attack.range), Gloss::Range);
    // fireRate is the number of frames from one attack to the next: half of kSecond gives 2
    // attacks/s. The test avoids dividing by 0, which a Kamikaze slot may hold.
    Add("Speed: " + ShownNumber(attack.fireRate != 0 ? kSecond / attack.fireRate : 0) + " attacks/s",
        Gloss::Speed);
    Add("Damage: " + ShownNumber(attack.dmg), Gloss::Damage);
    AddExtras(attack, kAttackExtras);
    indent_ = {};
    sheet_.push_back({"}", ""});
  }

  void AddShotType(const AttackSlot& attack) {
    if (attack.eraser != 0) {
      Add("Type: Eraser.", Gloss::Eraser);
    } else {
      Add("Type: Projectile.", Gloss::ProjectileAttack);
    }
    // The specials are independent of each other and of the type above, so one shot can list
    // several.
    if (attack.dispersion != 0) Add("Special: Dispersion Projectile.", Gloss::Dispersion);
    if (attack.seeker != 0) Add("Special: Seeker Projectile.", Gloss::Seeker);
    if (attack.aoe != 0) Add("Special: Area of effect.", Gloss::Aoe);
    if (attack.bouncer != 0) Add("Special: Bouncer.", Gloss::Bouncer);
  }

  void AddBlowType(const AttackSlot& attack) {
    // The first match decides, so a charge or a jump hides the shape of its area. With no default
    // in the switch, an area without a case adds no line.
    if (attack.attackCharge != 0) return Add("Type: Charge.", Gloss::ChargeAttack);
    if (attack.attackJump != 0) return Add("Type: Jump.", Gloss::JumpAttack);
    switch (attack.attackTelegArea) {
      case TelegraphArea::Column:
        return Add("Type: Mele column.", Gloss::ColumnAttack);
      case TelegraphArea::Cone:
        return Add("Type: Mele cone.", Gloss::ConeAttack);
      case TelegraphArea::Circle:
        return Add("Type: Mele circle.", Gloss::CircleAttack);
    }
  }

  StatSheet sheet_;
  std::string_view indent_;
};

}  // namespace

StatSheet GetStats(const obj_AliveParent& actor) { return SheetWriter().Describe(actor); }

StatSheet GetPlayerStats(obj_Player&& body) {
  // Changes the caller's body, which is why it is taken as an rvalue. Both calls must come before
  // GetStats, which reads the fields as they then stand.
  body.ApplyAbilities(TheState());
  body.Outfit();
  return GetStats(body);
}

}  // namespace kelvoran
