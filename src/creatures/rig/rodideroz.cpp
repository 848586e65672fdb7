#include "creatures/rig/rodideroz.h"

#include "assets/sprites.h"

namespace kelvoran {

obj_Rodideroz::obj_Rodideroz() : ArmedRig(CreatureKind::Rodideroz) {
  SetIdentity(BioKind::Rodideroz);
  faction = kRodiderozFaction;
  priority = 1;
  alive = false;
  haunterResist = true;
  teleport = true;
  SetBody(spr_Rodideroz, 50, spr_RodiderozParts);
  walkArray = {0, 1, 2, 1};

  hp = maxHp = 100;
  SetShield(150);
  trueArmor = 10;
  perception = 6;
  perceptionDist = 350;
  enemyTypePreference.reset();

  slot[kRightSlot] = Gun(50);
  slot[kRightSlot].dispersion = 1;
}

void obj_Rodideroz::OnCreate() {
  ArmedRig::OnCreate();
  SetHaunted(kRodiderozFaction, true);
}

void obj_Rodideroz::OnStep() {
  ArmedRig::OnStep();
  if (IsRemoved()) return;
  EscapeIfHurt();
  // By now its hits have been shown, so only a virus makes it blink. It recovers twice as fast as others.
  PlanetTeleport(*this);
  PlanetTeleport(*this);
  ServeIfTurned();
}

}  // namespace kelvoran
