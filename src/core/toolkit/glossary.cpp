#include "core/toolkit/glossary.h"

namespace kelvoran {
namespace {

struct Entry {
  std::string_view key;
  std::string_view text;
  bool shieldBlocked = false;
};

constexpr bool kShieldBlocked = true;

// "X" stands for the value that the reader sees beside the stat.
constexpr Entry kGlossary[] = {
    // The droid's modes
    {"rUrivoShield",
     "In shield mode rUrivo stays by your side and keeps recharging your shield by a share of its normal "
     "recharge, even just after you have been hit.##Upgrade this mode in the armory to raise its speed and "
     "distance."},
    {"rUrivoScan",
     "Scanning gives you a foe's technology or skill without having to kill it, and reveals stealthed foes "
     "and hidden treasure. Whatever has been scanned is marked with its tier, and with a ring that shows its "
     "remaining hp (red) and shield (orange).##Upgrade scanning in the armory to raise its speed and "
     "distance."},
    {"rUrivoGather",
     "In collect mode rUrivo gathers the resources near you with its tractor beam.##Upgrade this mode in the "
     "armory to raise its speed and distance."},
    {"rUrivoHack",
     "While rUrivo hacks a device, press the signals marked by small green circles, and stay inside the "
     "green line. Pressing a signal while its circle is red sets off the device's countermeasures.##Upgrade "
     "hacking in the armory to raise its speed and distance."},

    // Creature traits and attacks
    {"Tier",
     "The tier tells how powerful a being is compared with others. It is shown once the being has been "
     "scanned."},
    {"Kamikaze", "This enemy is too lazy to shoot."},
    {"Teleport", "This being has the ability to teleport short distances."},
    {"AttackDefence", "This being has true armour while it is attacking."},
    {"MoveDefence", "This being has true armour while it is moving."},
    {"Tractor Beam",
     "A tractor beam pulls in targets and loot, or pins them in place, and disturbs their systems."},
    {"ProjectileAttack", "This being attacks from a distance by firing projectiles."},
    {"JumpAttack",
     "This being leaps at its target and hits everything in a circular area where it lands.##Once it has "
     "been scanned, the area shows as a transparent red layer."},
    {"ChargeAttack",
     "This being charges at its target until something solid stops it. If it hits something hard, it is "
     "stunned for a moment.##Once it has been scanned, the area shows as a transparent red layer."},
    {"ColumnAttack",
     "A melee attack that hits whatever is inside a straight column ahead of the attacker when the attack "
     "ends.##Once the being has been scanned, the area shows as a transparent red layer."},
    {"ConeAttack",
     "A melee attack that hits whatever is inside a cone ahead of the attacker when the attack ends.##Once "
     "the being has been scanned, the area shows as a transparent red layer."},
    {"CircleAttack",
     "A melee attack that hits whatever is inside a circle when the attack ends.##Once the being has been "
     "scanned, the area shows as a transparent red layer."},
    {"Regeneration", "This being's hp regenerates constantly."},
    {"Scent", "WORK IN PROGRESS..."},

    // Relic and weapon effects
    {"Life Steal", "Each hit heals you by the normal damage that it deals, up to X hp."},
    {"Healer", "Heals X Hp per second where X is its Healer stat value."},
    {"Dissector", "The target drops X percent more research resources.", kShieldBlocked},
    {"Reaper", "Adds 10 damage per point against asteroids and crystal concentrations.", kShieldBlocked},
    {"Haunter", "Targets that you kill rise again and fight on your side for X seconds.", kShieldBlocked},
    {"Killer", "Your first hit after leaving stealth deals 10 times X extra damage."},
    {"Lethal", "A hit that damages the target's hp has an X percent probability of killing it outright.",
     kShieldBlocked},
    {"Ninja", "Collects the loot of the targets that you damage, from up to X steps away.", kShieldBlocked},
    {"Weakener", "Halves the target's armour and elemental resistances for X seconds.", kShieldBlocked},
    {"Alchemical", "When the target is killed, part of its vital force is turned into crystal.",
     kShieldBlocked},
    {"Viral", "For X seconds the target cannot enter stealth, and loses 1% of its hp every second.",
     kShieldBlocked},
    {"Blinder", "Cuts the target's awareness for X seconds.", kShieldBlocked},
    {"Slower", "Cuts the target's movement speed by a third for X seconds.", kShieldBlocked},
    {"Bouncer", "Your shots bounce up to X times."},
    {"Ankh",
     "When you die, you are revived with full hp and shield. This destroys the relic, but not the item that "
     "it is attached to."},

    // Damage and defence
    {"True Damage", "True damage ignores shield and armour. Only true armour stops it."},
    {"True Armor", "True armour is the only defence that stops true damage."},
    {"Fire Damage",
     "Fire damage builds up in its target. Once it reaches a third of the target's hp, the target burns, and "
     "loses 1% of its hp every second."},
    {"Ice Damage",
     "Ice damage builds up in its target. Once it reaches a third of the target's hp, the target freezes, "
     "which cuts its movement and attack speed by a fourth."},
    {"Shock Damage",
     "Shock damage builds up in its target. Once it reaches a third of the target's hp, the target is "
     "electrocuted, which halves its armour."},
    {"Fire Resistance", "This value is subtracted from all fire damage received."},
    {"Ice Resistance", "This value is subtracted from all ice damage received."},
    {"Shock Resistance", "This value is subtracted from all shock damage received."},
    {"Fire Weakness", "Fire damage causes X times more damage to this target."},
    {"Ice Weakness", "Ice damage causes X times more damage to this target."},
    {"Shock Weakness", "Shock damage causes X times more damage to this target."},
    {"Armor", "Armour is subtracted from the normal damage of each hit received."},
    {"Shield Bonus",
     "Increases your shield, which blocks everything but true damage and recharges by itself."},
    {"Shield",
     "The shield blocks everything but true damage. After a short pause without hits it recharges by 5% of "
     "its total every second. It gains nothing from armour or resistances."},

    // Item stats
    {"Stealth",
     "Stealth hides a being once it has gone a short time without attacking. The higher its stealth level, "
     "the smaller the area in which its foes can detect it."},
    {"Strength Boost", "Increases melee/eraser damage and push resistance."},
    {"Speed Boost", "Increases movement speed and melee/eraser attack speed."},
    {"Damage", "The normal damage of each hit. The target's shield absorbs it, and its armour reduces it."},
    {"Damage Boost", "Increases the amount of normal damage by a certain percentage."},
    {"Speed", "The number of attacks per second."},
    {"Range", "The distance at which this weapon or attack is effective."},
    {"Armor Penetration", "The armour penetration directly reduces the target's armour."},
    {"Critical", "The percentage chance that a hit deals three times its normal damage."},
    {"Push",
     "The percentage chance that a hit pushes the target away. The target's effects resist reduces it.",
     kShieldBlocked},
    {"Stun",
     "The percentage chance that a hit stuns the target. The target's effects resist reduces it. A stun "
     "lasts from 1 to 4 seconds: the nearer the chance is to 100, the longer.",
     kShieldBlocked},
    {"armour Bonus",
     "Increases your armour, which is subtracted from the normal damage of each hit that you receive."},
    {"Effects Resist", "Shortens and weakens every effect suffered, such as a push or a stun."},
    {"Dispersion", "Fires 5 projectiles at once, each at 30% effectiveness."},
    {"Hp Bonus", "Increases your hp, making you able to take TONS OF DAMAGE !!!"},
    {"Hp", "The 'Hit Points' represent vitality or endurance."},
    {"Propulsion", "This hull's percentage bonus to the ship's main thrust."},
    {"Agility", "This hull's percentage bonus to the ship's turning and reverse thrust."},
    {"Efficient", "Lowers this item's scrap cost by a quarter."},

    // Special traits
    {"Aoe",
     "Damages everything in an area, whose radius grows with the weapon's range. Make sure that no friend is "
     "inside it."},
    {"Mele",
     "Melee weapons deal double damage to shields, ignore half of the target's armour and do not slow you "
     "down on foot.##Relics for melee and eraser weapons are stronger than those for ranged ones."},
    {"Seeker", "This weapon's shots home in on their target."},
    {"Eraser",
     "Eraser rays deal double damage to shields and ignore half of the target's armour. They take 10 seconds "
     "of continuous fire to reach their full damage; their speed only shortens that time.##Relics for melee "
     "and eraser weapons are stronger than those for ranged ones."},
    {"Amphibious",
     "Halves the time that it takes to change modes, and to enter speed or stealth mode after attacking or "
     "being hit."},
    {"Detector", "This item grants you 360-degree detection."},
    {"Ambusher", "The first target that you hit after leaving stealth is stunned for 2 seconds."},
    {"Imponent", "Enemies have a higher probability of fleeing from you."},
    {"Guardian", "Halves the pause before your shield starts to recharge."},
    {"Camouflage", "Foes take 1 second longer to detect you."},
    {"Charger", "Doubles the damage that you deal by collision."},
};

}  // namespace

std::string StatInfo(std::string_view key) {
  if (key == "Stealth Bonus") return "Increases your stealth level. " + StatInfo("Stealth");
  for (const Entry& entry : kGlossary) {
    if (entry.key == key)
      return std::string(entry.text).append(entry.shieldBlocked ? StringShieldBlocked() : "");
  }
  return std::string("none: ").append(key);
}

std::string_view StringShieldBlocked() {
  return "##Shield blocked: This effect will only trigger if the objective's shield is depleted.";
}

}  // namespace kelvoran
