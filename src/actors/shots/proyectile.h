#pragma once

#include "actors/shots/proyectile_parent.h"

namespace kelvoran {

// A bullet. It flies, straight or homing, until its range is spent or it meets an actor of another faction;
// alliances do not matter to it. `slot.range` is what is left of its flight.
class obj_Proyectile : public obj_ProyectileParent {
 public:
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;

  // How far a pellet leaves from the aim.
  double dirMod = 0;

 private:
  // Stops short at a body that it has already passed.
  obj_AliveParent* FindVictim(bool isFirstStep);
  void Strike(obj_AliveParent& struck);
  // False, and nothing happens, if the blast would reach its own side.
  bool Burst(obj_AliveParent& struck);
  void Home();
  void Pulse();

  double imageIndexMod = 0.25;
};

}  // namespace kelvoran
