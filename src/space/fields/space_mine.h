#pragma once

#include "actors/bases/enemy_parent.h"
#include "space/bodies/astral_body.h"

namespace kelvoran {

class obj_MineField;

// One of the Empire's mines. It lies still in its field until it sees an enemy, then runs at it and blows up.
// Shot, it blows up just the same, and takes the mines round it along.
class obj_SpaceMine : public obj_EnemyParent {
 public:
  static constexpr double maxSpeed = 12.5;
  static constexpr double acceleration = maxSpeed / (5 * kSecond);
  // Of the blast.
  static constexpr double radius = 50;

  obj_SpaceMine();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  Handle<obj_MineField> field;

 private:
  void Hunt(const obj_AliveParent& target);
  void SetOff();
  void Blast();

  Follower follower;
};

}  // namespace kelvoran
