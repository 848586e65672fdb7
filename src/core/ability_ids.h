#pragma once

namespace kelvoran {

// Their numbers are stored, so the order is fixed.
enum class AbilityId {
  Trap,
  Absorb,
  Berserk,
  Bomb,
  Charge,
  Confuse,
  Decoy,
  Shock,
  Chrono,
  Ether,
  Pyro,
  Heal,
  Cryo,
  Dash,
  Vortex,
  Haunt,
  Nix,
  Shield,
  Surprise,
  Shadow,
  Warp,
  Speed,
};

inline constexpr int kAbilities = 22;
inline constexpr int kAbilityCases = 10;

}  // namespace kelvoran
