/*
 * Explains stats and traits: a table fixed at compile time pairs glossary entries with a key and a
 * text, and StatInfo builds the string for the reader. The form that takes a key turns it into an
 * entry and hands over to the form that takes an entry, so the text and the shield note are put
 * together in one place. StealthBonus has no row and is made from the text of Stealth. A
 * static_assert holds the rows to the order of Gloss, so a new entry needs its row in the same
 * place.
 */
#include "core/toolkit/glossary.h"

#include <algorithm>

namespace kelvoran {
namespace {

// One row of the table. The two views point at string literals, which last as long as the program;
// a string built at run time would not do, as the table holds no copy.
struct Entry {
  // Must have the value of the row's index: the entry of the first row is 0, that of the second 1.
  // EveryEntryHasItsRow checks it.
  Gloss entry;
  // Matched letter by letter, with its case and spaces, so "Tractor Beam" is found and
  // "TractorBeam" is not. The compile-time check does not cover the keys: a mistyped one shows up
  // as a "none: " text, and of two equal keys the first row wins.
  std::string_view key;
  // Handed out word for word, with the X and the ## marks still in it; StatInfo fills in no value.
  std::string_view text;
  // False unless the row says otherwise, so most rows can end after their text. True makes
  // StatInfo add the shield note.
  bool shieldBlocked = false;
};

// Gives a name to the last field of a row, where a bare true would say nothing: the row for
// Dissector ends with it, the row for Healer does not.
constexpr bool kShieldBlocked = true;

// "X" stands for the value that the reader sees beside the stat.
constexpr Entry kGlossary[] = {
    // The droid's modes
    {Gloss::rUrivoShield, "rUrivoShield",
     "In shield mode rUrivo stays by your side and keeps recharging your shield by a share of its normal "
     "recharge, even just after you have been hit.##Upgrade this mode in the armory to raise its speed and "
     "distance."},
    {Gloss::rUrivoScan, "rUrivoScan",
     "Scanning gives you a foe's technology or skill without having to kill it, and reveals stealthed foes "
     "and hidden treasure. Whatever has been scanned is marked with its tier, and with a ring that shows its "
     "remaining hp (red) and shield (orange).##Upgrade scanning in the armory to raise its speed and "
     "distance."},
    {Gloss::rUrivoGather, "rUrivoGather",
     "In collect mode rUrivo gathers the resources near you with its tractor beam.##Upgrade this mode in the "
     "armory to raise its speed and distance."},
    {Gloss::rUrivoHack, "rUrivoHack",
     "While rUrivo hacks a device, press the signals marked by small green circles, and stay inside the "
     "green line. Pressing a signal while its circle is red sets off the device's countermeasures.##Upgrade "
     "hacking in the armory to raise its speed and distance."},

    // Creature traits and attacks
    {Gloss::Tier, "Tier",
     "The tier tells how powerful a being is compared with others. It is shown once the being has been "
     "scanned."},
    {Gloss::Kamikaze, "Kamikaze", "This enemy is too lazy to shoot."},
    {Gloss::Teleport, "Teleport", "This being has the ability to teleport short distances."},
    {Gloss::AttackDefence, "AttackDefence", "This being has true armour while it is attacking."},
    {Gloss::MoveDefence, "MoveDefence", "This being has true armour while it is moving."},
    {Gloss::TractorBeam, "Tractor Beam",
     "A tractor beam pulls in targets and loot, or pins them in place, and disturbs their systems."},
    {Gloss::ProjectileAttack, "ProjectileAttack",
     "This being attacks from a distance by firing projectiles."},
    {Gloss::JumpAttack, "JumpAttack",
     "This being leaps at its target and hits everything in a circular area where it lands.##Once it has "
     "been scanned, the area shows as a transparent red layer."},
    {Gloss::ChargeAttack, "ChargeAttack",
     "This being charges at its target until something solid stops it. If it hits something hard, it is "
     "stunned for a moment.##Once it has been scanned, the area shows as a transparent red layer."},
    {Gloss::ColumnAttack, "ColumnAttack",
     "A melee attack that hits whatever is inside a straight column ahead of the attacker when the attack "
     "ends.##Once the being has been scanned, the area shows as a transparent red layer."},
    {Gloss::ConeAttack, "ConeAttack",
     "A melee attack that hits whatever is inside a cone ahead of the attacker when the attack ends.##Once "
     "the being has been scanned, the area shows as a transparent red layer."},
    {Gloss::CircleAttack, "CircleAttack",
     "A melee attack that hits whatever is inside a circle when the attack ends.##Once the being has been "
     "scanned, the area shows as a transparent red layer."},
    {Gloss::Regeneration, "Regeneration", "This being's hp regenerates constantly."},
    {Gloss::Scent, "Scent", "WORK IN PROGRESS..."},

    // Relic and weapon effects
    {Gloss::LifeSteal, "Life Steal", "Each hit heals you by the normal damage that it deals, up to X hp."},
    {Gloss::Healer, "Healer", "Heals X Hp per second where X is its Healer stat value."},
    {Gloss::Dissector, "Dissector", "The target drops X percent more research resources.", kShieldBlocked},
    {Gloss::Reaper, "Reaper", "Adds 10 damage per point against asteroids and crystal concentrations.",
     kShieldBlocked},
    {Gloss::Haunter, "Haunter", "Targets that you kill rise again and fight on your side for X seconds.",
     kShieldBlocked},
    {Gloss::Killer, "Killer", "Your first hit after leaving stealth deals 10 times X extra damage."},
    {Gloss::Lethal, "Lethal",
     "A hit that damages the target's hp has an X percent probability of killing it outright.",
     kShieldBlocked},
    {Gloss::Ninja, "Ninja", "Collects the loot of the targets that you damage, from up to X steps away.",
     kShieldBlocked},
    {Gloss::Weakener, "Weakener", "Halves the target's armour and elemental resistances for X seconds.",
     kShieldBlocked},
    {Gloss::Alchemical, "Alchemical",
     "When the target is killed, part of its vital force is turned into crystal.", kShieldBlocked},
    {Gloss::Viral, "Viral",
     "For X seconds the target cannot enter stealth, and loses 1% of its hp every second.", kShieldBlocked},
    {Gloss::Blinder, "Blinder", "Cuts the target's awareness for X seconds.", kShieldBlocked},
    {Gloss::Slower, "Slower", "Cuts the target's movement speed by a third for X seconds.", kShieldBlocked},
    {Gloss::Bouncer, "Bouncer", "Your shots bounce up to X times."},
    {Gloss::Ankh, "Ankh",
     "When you die, you are revived with full hp and shield. This destroys the relic, but not the item that "
     "it is attached to."},

    // Damage and defence
    {Gloss::TrueDamage, "True Damage", "True damage ignores shield and armour. Only true armour stops it."},
    {Gloss::TrueArmor, "True Armor", "True armour is the only defence that stops true damage."},
    {Gloss::FireDamage, "Fire Damage",
     "Fire damage builds up in its target. Once it reaches a third of the target's hp, the target burns, and "
     "loses 1% of its hp every second."},
    {Gloss::IceDamage, "Ice Damage",
     "Ice damage builds up in its target. Once it reaches a third of the target's hp, the target freezes, "
     "which cuts its movement and attack speed by a fourth."},
    {Gloss::ShockDamage, "Shock Damage",
     "Shock damage builds up in its target. Once it reaches a third of the target's hp, the target is "
     "electrocuted, which halves its armour."},
    {Gloss::FireResistance, "Fire Resistance", "This value is subtracted from all fire damage received."},
    {Gloss::IceResistance, "Ice Resistance", "This value is subtracted from all ice damage received."},
    {Gloss::ShockResistance, "Shock Resistance", "This value is subtracted from all shock damage received."},
    {Gloss::FireWeakness, "Fire Weakness", "Fire damage causes X times more damage to this target."},
    {Gloss::IceWeakness, "Ice Weakness", "Ice damage causes X times more damage to this target."},
    {Gloss::ShockWeakness, "Shock Weakness", "Shock damage causes X times more damage to this target."},
    {Gloss::Armor, "Armor", "Armour is subtracted from the normal damage of each hit received."},
    {Gloss::ShieldBonus, "Shield Bonus",
     "Increases your shield, which blocks everything but true damage and recharges by itself."},
    {Gloss::Shield, "Shield",
     "The shield blocks everything but true damage. After a short pause without hits it recharges by 5% of "
     "its total every second. It gains nothing from armour or resistances."},

    // Item stats
    {Gloss::Stealth, "Stealth",
     "Stealth hides a being once it has gone a short time without attacking. The higher its stealth level, "
     "the smaller the area in which its foes can detect it."},
    {Gloss::StrengthBoost, "Strength Boost", "Increases melee/eraser damage and push resistance."},
    {Gloss::SpeedBoost, "Speed Boost", "Increases movement speed and melee/eraser attack speed."},
    {Gloss::Damage, "Damage",
     "The normal damage of each hit. The target's shield absorbs it, and its armour reduces it."},
    {Gloss::DamageBoost, "Damage Boost", "Increases the amount of normal damage by a certain percentage."},
    {Gloss::Speed, "Speed", "The number of attacks per second."},
    {Gloss::Range, "Range", "The distance at which this weapon or attack is effective."},
    {Gloss::ArmorPenetration, "Armor Penetration",
     "The armour penetration directly reduces the target's armour."},
    {Gloss::Critical, "Critical", "The percentage chance that a hit deals three times its normal damage."},
    {Gloss::Push, "Push",
     "The percentage chance that a hit pushes the target away. The target's effects resist reduces it.",
     kShieldBlocked},
    {Gloss::Stun, "Stun",
     "The percentage chance that a hit stuns the target. The target's effects resist reduces it. A stun "
     "lasts from 1 to 4 seconds: the nearer the chance is to 100, the longer.",
     kShieldBlocked},
    {Gloss::ArmourBonus, "armour Bonus",
     "Increases your armour, which is subtracted from the normal damage of each hit that you receive."},
    {Gloss::EffectsResist, "Effects Resist",
     "Shortens and weakens every effect suffered, such as a push or a stun."},
    {Gloss::Dispersion, "Dispersion", "Fires 5 projectiles at once, each at 30% effectiveness."},
    {Gloss::HpBonus, "Hp Bonus", "Increases your hp, making you able to take TONS OF DAMAGE !!!"},
    {Gloss::Hp, "Hp", "The 'Hit Points' represent vitality or endurance."},
    {Gloss::Propulsion, "Propulsion", "This hull's percentage bonus to the ship's main thrust."},
    {Gloss::Agility, "Agility", "This hull's percentage bonus to the ship's turning and reverse thrust."},
    {Gloss::Efficient, "Efficient", "Lowers this item's scrap cost by a quarter."},

    // Special traits
    {Gloss::Aoe, "Aoe",
     "Damages everything in an area, whose radius grows with the weapon's range. Make sure that no friend is "
     "inside it."},
    {Gloss::Mele, "Mele",
     "Melee weapons deal double damage to shields, ignore half of the target's armour and do not slow you "
     "down on foot.##Relics for melee and eraser weapons are stronger than those for ranged ones."},
    {Gloss::Seeker, "Seeker", "This weapon's shots home in on their target."},
    {Gloss::Eraser, "Eraser",
     "Eraser rays deal double damage to shields and ignore half of the target's armour. They take 10 seconds "
     "of continuous fire to reach their full damage; their speed only shortens that time.##Relics for melee "
     "and eraser weapons are stronger than those for ranged ones."},
    {Gloss::Amphibious, "Amphibious",
     "Halves the time that it takes to change modes, and to enter speed or stealth mode after attacking or "
     "being hit."},
    {Gloss::Detector, "Detector", "This item grants you 360-degree detection."},
    {Gloss::Ambusher, "Ambusher",
     "The first target that you hit after leaving stealth is stunned for 2 seconds."},
    {Gloss::Imponent, "Imponent", "Enemies have a higher probability of fleeing from you."},
    {Gloss::Guardian, "Guardian", "Halves the pause before your shield starts to recharge."},
    {Gloss::Camouflage, "Camouflage", "Foes take 1 second longer to detect you."},
    {Gloss::Charger, "Charger", "Doubles the damage that you deal by collision."},
};

// Every entry has its one row, in the order of the entries, but the one that is made of another.
constexpr bool EveryEntryHasItsRow() {
  // StealthBonus must come straight after the entries that have a row, for its value is then their
  // number: with three rows, numbered 0 to 2, it would be 3. A new entry therefore goes before it.
  // One placed after it would pass this check, and StatInfo would return an empty string for it.
  if (std::size(kGlossary) != static_cast<std::size_t>(Gloss::StealthBonus)) return false;
  for (std::size_t row = 0; row < std::size(kGlossary); ++row) {
    // The count alone would miss two rows that changed places, or one doubled where another is
    // left out. Comparing each entry with its index finds both.
    if (kGlossary[row].entry != static_cast<Gloss>(row)) return false;
  }
  return true;
}
// Stops the build when a row is missing, extra or out of order.
static_assert(EveryEntryHasItsRow());

// Kept apart because the entry has no row to hold its key. The form of StatInfo that takes a key
// tests it before going through the table.
constexpr std::string_view kStealthBonusKey = "Stealth Bonus";

}  // namespace

std::string StatInfo(Gloss entry) {
  // Comes before the search, which would find no row for this entry. The call goes one level deep,
  // as Stealth has a row. The result begins "Increases your stealth level. Stealth hides a being",
  // and follows later changes to that row's text.
  if (entry == Gloss::StealthBonus) return "Increases your stealth level. " + StatInfo(Gloss::Stealth);
  // Compares the entry field of each row and gives a pointer to the first match. A search, unlike
  // an index made from the entry, cannot read past the table when the value has no row.
  const auto* const row = std::ranges::find(kGlossary, entry, &Entry::entry);
  // Has to come before the row is read, since std::end points past the last one. With the order
  // checked at compile time, this is met by a value above StealthBonus.
  if (row == std::end(kGlossary)) return "";
  // Copies the text, so the caller owns the string and the table stays as it is. Slower comes back
  // with the shield note behind its text, Bouncer with its text alone.
  return std::string(row->text).append(row->shieldBlocked ? StringShieldBlocked() : "");
}

std::string StatInfo(std::string_view key) {
  if (key == kStealthBonusKey) return StatInfo(Gloss::StealthBonus);
  for (const Entry& entry : kGlossary) {
    // Goes on by entry rather than returning the row's text at once, which would leave out the
    // shield note.
    if (entry.key == key) return StatInfo(entry.entry);
  }
  // An unknown key is shown rather than hidden: "Luck" gives "none: Luck". The form that takes an
  // entry returns an empty string instead.
  return std::string("none: ").append(key);
}

std::string_view StringShieldBlocked() {
  // Begins with ##, as a further passage within a text does, so StatInfo can append it with
  // nothing between.
  return "##Shield blocked: This effect will only trigger if the objective's shield is depleted.";
}

}  // namespace kelvoran
