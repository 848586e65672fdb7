#pragma once

#include "creatures/base/planet_enemy.h"
#include "planet/player/weapon_pose.h"

namespace kelvoran {

// A unit that fights with a weapon in its hand instead of a telegraphed bite. It is drawn as a body that
// twists as it aims, over a weapon that slides with each shot.
class ArmedRig : public obj_PlanetEnemy {
 public:
  void OnCreate() override;

  // Empty for one that shows no weapon.
  Sprite bigWeaponSpr;
  // The body's turn away from the facing.
  double bodyAngleMod = 0;

 protected:
  explicit ArmedRig(CreatureKind kind);

  // A gun of the unit's own level.
  AttackSlot Gun(double dmg) const;
  // Below a quarter of its life it beams out.
  void EscapeIfHurt();
  // Turned to the player's side, it follows the player, and gives itself up for parts at the ship.
  void ServeIfTurned();

  void Strike(int slotIndex) override;
  void PoseBody() override;
  void DrawBody(Canvas& canvas) override;

  // Where that slot's weapon is in this frame. The body twists after it.
  WeaponPose Wield(int slotIndex);
  // `grip` is how far to the side the slot's hand is.
  void DrawWeapon(Canvas& canvas, Sprite weapon, int slotIndex, const WeaponPose& pose, double grip,
                  SpriteStyle style) const;

 private:
  void Stab(int slotIndex);

  WeaponPose bigWeapon;
  Handle<obj_AliveParent> ship;
};

// A stun grenade, for the troops that carry them.
AttackSlot Grenade(double dmg, double lvl);

}  // namespace kelvoran
