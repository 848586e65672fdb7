#pragma once

#include "actors/combat/attack_slot.h"
#include "engine/runtime/timer.h"

// How a held weapon moves through its attack.
namespace kelvoran {

struct WeaponPose {
  // The weapon's turn away from the facing; at 90 it points straight ahead.
  double angleMod = 90;
  // How far the hand has swung back round the shoulder, and how far it reaches forward.
  double dirAngleMod = 0;
  double dist = 0;
  // The trunk's turn with the blow.
  double bodyAngleMod = 0;
};

// 1 for the left hand and -1 for the right: the sign of the angles on that side of the facing.
constexpr double SideOf(int slotIndex) { return slotIndex == kLeftSlot ? 1 : -1; }

// Whether it strikes by hand, rather than with a shot or a beam.
inline bool IsSwung(const AttackSlot& weapon) {
  return weapon.type == AttackType::Mele && weapon.eraser <= 0;
}

// The pose of the weapon in that slot, at the point that the slot's timer has reached.
WeaponPose PoseOf(int slotIndex, const AttackSlot& weapon, const engine::Timer& timer);

}  // namespace kelvoran
