#pragma once

#include <optional>

#include "actors/bases/alive_parent.h"

namespace kelvoran {

class obj_AsteroidField;

// A tumbling rock, of a field or astray. It rams whatever is not a rock, and at half its life it splits in
// two, until the pieces are too small. One in three spills crystal when it breaks.
class obj_Asteroid : public obj_AliveParent {
 public:
  obj_Asteroid();

  void OnCreate() override;
  // A rock neither heals, burns nor hides, so this is all of its step.
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  bool IsRock() const override { return true; }
  bool IsAsteroid() const override { return true; }

  // Empty for a stray.
  Handle<obj_AsteroidField> field;
  bool crystal = false;
  bool orbitingCrystal = false;

 private:
  void SetUp();
  void ShedCrystals();
  void Collide();
  void KeepToRing();
  void Break();
  void Split();
  void FlyApart(double heading);
  void Vanish();

  // It has taken its size. A split undoes this.
  bool set = false;
  // The way back, while it is outside its ring.
  std::optional<double> newDir;
};

}  // namespace kelvoran
