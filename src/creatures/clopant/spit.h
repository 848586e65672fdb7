#pragma once

#include "actors/shots/proyectile_parent.h"

namespace kelvoran {

// A gob that splashes goo where it hits. Its creator fills its slot and sends it flying.
class obj_ClopAntSpit : public obj_ProyectileParent {
 public:
  obj_ClopAntSpit();

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  obj_AliveParent* Touched() const;
  void Home();
  void Strike(obj_AliveParent& struck);
  void Splatter(obj_AliveParent& victim, Vec2 wound);
  void Blast(const obj_AliveParent& struck);
};

}  // namespace kelvoran
