#pragma once

#include "actors/bases/alive_parent.h"

namespace kelvoran {

// A crystal deposit on a planet. It heals slowly, binds the creatures round it so that they rise as its
// ghosts, and bursts into crystal when it is broken. Its creator sets its amount, life, mass, scale and
// index.
class obj_CrystalConcentration : public obj_AliveParent {
 public:
  obj_CrystalConcentration();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  bool IsRock() const override { return true; }

  double amount = 1;
  // Its place among the planet's deposits.
  int crystalIndex = 0;

 private:
  void BindCreatures();
  void Burst();

  // Frames to the next binding.
  int checkHaunted = 24;
};

}  // namespace kelvoran
