#pragma once

#include "space/ships/enemy_ship.h"

// The two kinds that are more than a row of the table.
namespace kelvoran {

// A flying bomb. Whether it arrives or is shot down, its blast hits friend and foe alike.
class obj_ZeroShip : public obj_EnemyShipParent {
 public:
  // Whoever arms it gives the ship a limited life.
  static constexpr int kFuseTimer = 11;

  obj_ZeroShip();

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnRemove() override;
};

// The boss of the Darkness, at the heart of the galaxy. With its death the suns light up again.
class obj_UnfadingShip : public obj_EnemyShipParent {
 public:
  obj_UnfadingShip();

  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;
};

}  // namespace kelvoran
