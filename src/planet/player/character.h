#pragma once

#include "actors/ai/creep_parts.h"
#include "actors/items/equipment.h"
#include "actors/player/player.h"
#include "planet/player/bionic_fist.h"

namespace kelvoran {

struct WeaponPose;

// The player's body on a planet. The HUD walks and aims it; the character wears its suit, swings and fires
// its weapons, flies its bionic fist and keeps out of other bodies. It brings its droid with it.
class obj_Char : public obj_Player, public BionicFist, public WalkCycle {
 public:
  obj_Char();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void Shift(Vec2 offset) override;

  void Outfit() override;
  void Rearm() override;

  // The answer to a double tap: lowers the weapons and throws the fist at the point, unless it is out.
  void LaunchFist(Vec2 target);

  CharEquipment equipment;
  // The glow of the suit's exhaust: 1 at each puff, fading to 0.
  double suitLightScale = 0;

 private:
  // The area that a blow covers.
  struct Swing {
    Vec2 weaponPoint;
    double damageRange = 0;
    // To either side of the facing.
    double damageAngle = 0;
  };

  // character.cpp
  void OnWindUp(int slotIndex) override;
  void Attack(int slotIndex) override;
  bool IsStirring() const override;
  void OnHalt() override;
  void WearSuit(const obj_Item& suit);
  void StepOutOfSolids();
  void UseHands();
  void Strike(int slotIndex);
  Swing SwingOf(int slotIndex) const;
  // From the centre to either shoulder.
  double ShoulderDistance() const;
  void RunSuit();
  void PuffExhaust() const;

  // character_drawing.cpp
  void DrawFigure(const Figure& figure) const override;
  void DrawSwingOutlines(Canvas& canvas) const;
  void DrawWeapon(const Figure& figure, int slotIndex, const WeaponPose& pose) const;
  void DrawTrunk(const Figure& figure, double bodyAngleMod) const;
  bool ShowsWeapon(int slotIndex) const;
  bool LeadsTrunk(int slotIndex) const;

  double bodyScale = 1;
  // A suit's shoulders are this much further out.
  double suitMod = 0;
  // Whether it has moved since the last frame in which it attacked, and where it stood then.
  bool moving = false;
  Vec2 attackedFrom_;
  double suitImageIndex = 0;
  double smokeCount = 0;
  // Where it stood at the suit's last step.
  Vec2 suitWasAt_;
  Color figureTint_;
};

}  // namespace kelvoran
