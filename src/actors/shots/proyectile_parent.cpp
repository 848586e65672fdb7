/*
 * Gives shots their default attack, ties up their removal with the owner's slot, and hands their
 * hits to the shared damage function.
 */
#include "actors/shots/proyectile_parent.h"

#include "actors/bases/alive_parent.h"
#include "actors/shots/depths.h"
#include "actors/shots/flash.h"
#include "core/game.h"

namespace kelvoran {

obj_ProyectileParent::obj_ProyectileParent() {
  depth = kShotDepth;
  SetScale(3.3);
  slot.type = AttackType::None;
  slot.dmg = 2;
  slot.range = 20;
  slot.proyectileSpeed = 10;
  slot.fireRate = 0.5;
}

void obj_ProyectileParent::OnRemove() {
  if (auto* shooter = owner.Get(); shooter != nullptr && z) shooter->slot.at(*z).proyectile = {};
  if (!IsBeam()) Flash();
}

Searcher obj_ProyectileParent::AsSearcher() const { return {*this, faction}; }

void obj_ProyectileParent::DoDamage(obj_AliveParent& target) {
  // The qualified name reaches the free function; the bare one would find this method again. What
  // it returns goes into the next hit, so `assasinDmg` carries over when one shot hits several
  // targets.
  assasinDmg =
      kelvoran::DoDamage({Position(), faction, attacker, assasinDmg, w}, slot, target, TheHitScene());
}

void obj_ProyectileParent::Flash() const { TheWorld().Create<obj_Flash>(Position(), color, scaleX); }

}  // namespace kelvoran
