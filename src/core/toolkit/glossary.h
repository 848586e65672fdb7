#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

// The entries of the glossary, in its order. Each is known by a key, its exact name in the text.
enum class Gloss {
  rUrivoShield,
  rUrivoScan,
  rUrivoGather,
  rUrivoHack,
  Tier,
  Kamikaze,
  Teleport,
  AttackDefence,
  MoveDefence,
  TractorBeam,
  ProjectileAttack,
  JumpAttack,
  ChargeAttack,
  ColumnAttack,
  ConeAttack,
  CircleAttack,
  Regeneration,
  Scent,
  LifeSteal,
  Healer,
  Dissector,
  Reaper,
  Haunter,
  Killer,
  Lethal,
  Ninja,
  Weakener,
  Alchemical,
  Viral,
  Blinder,
  Slower,
  Bouncer,
  Ankh,
  TrueDamage,
  TrueArmor,
  FireDamage,
  IceDamage,
  ShockDamage,
  FireResistance,
  IceResistance,
  ShockResistance,
  FireWeakness,
  IceWeakness,
  ShockWeakness,
  Armor,
  ShieldBonus,
  Shield,
  Stealth,
  StrengthBoost,
  SpeedBoost,
  Damage,
  DamageBoost,
  Speed,
  Range,
  ArmorPenetration,
  Critical,
  Push,
  Stun,
  ArmourBonus,
  EffectsResist,
  Dispersion,
  HpBonus,
  Hp,
  Propulsion,
  Agility,
  Efficient,
  Aoe,
  Mele,
  Seeker,
  Eraser,
  Amphibious,
  Detector,
  Ambusher,
  Imponent,
  Guardian,
  Camouflage,
  Charger,
  StealthBonus,
};

// The help text of a stat, trait or droid mode.
std::string StatInfo(Gloss entry);
// The same by its key, for a name that is shown; an unknown one gives "none: " and the key.
std::string StatInfo(std::string_view key);
// The closing paragraph of the effects that a shield keeps off.
std::string_view StringShieldBlocked();

}  // namespace kelvoran
