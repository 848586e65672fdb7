#pragma once

#include <optional>

#include "actors/bases/alive_parent.h"
#include "actors/items/item.h"

namespace kelvoran {

// What a creature that can follow the ship into space derives from, beside its own base.
class ShipChaser {
 public:
  // The ship is lifting off while it hunts the player: it stops being solid and takes to the air too.
  virtual void TakeOffWithShip() = 0;
  virtual bool IsTakingOff() const = 0;

 protected:
  ~ShipChaser() = default;
};

// The player's ship, standing at the centre of the planet. After a landing it flies in with the character and
// the HUD put to sleep; tapped with the character inside, it flies off and hands the game over to space.
// Create it after the character and the HUD: it becomes the stage's LandedShip and finds its own place.
class obj_LandedShip : public obj_AliveParent {
 public:
  obj_LandedShip();

  void OnCreate() override;
  void OnPointerOver(const PointerEvent& event) override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw(Canvas& /*canvas*/) override {}

  // For the over-layer, which shows it over the darkness: hull, guns, relics, docked droid, shield and the
  // prompt to board. Nothing while it is out of view.
  void DrawShip(Canvas& canvas);
  // Does nothing unless the character stands inside a ship at rest.
  void StartTakeOff();
  // That far behind its centre, at its own scale.
  Vec2 DockPoint(double atScale) const;

  bool landing = false;
  bool takingOff = false;
  // The character stands inside.
  bool charIn = false;

 private:
  // landed_ship.cpp
  void LoadParts();
  void StartFlyIn();
  void FlyIn();
  void TouchDown();
  void FlyOff();
  void HandOverToSpace();
  bool IsOverCabin(Vec2 point) const;
  // Turns toward the centre, and grows with its distance from there, which it returns.
  double Bank(double turn);

  // landed_ship_drawing.cpp
  void DrawGunShadows(Canvas& canvas) const;
  void DrawGun(Canvas& canvas, const std::optional<WornItem>& gun, double side, Color color) const;

  std::optional<WornItem> hull;
  std::optional<WornItem> leftWeapon;
  std::optional<WornItem> rightWeapon;
  std::optional<WornItem> bigWeapon;
  double baseScale = 1;
  double addonAngle = 0;
};

}  // namespace kelvoran
