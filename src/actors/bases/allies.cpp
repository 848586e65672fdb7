#include "actors/bases/allies.h"

namespace kelvoran {

obj_FriendParent::obj_FriendParent() {
  takesCreationSide = true;
  for (AttackSlot& attack : slot) attack.proyectileColor = kGreen;
}

obj_MinionParent::obj_MinionParent() { faction = kPlayerFaction; }

obj_DecoyObject::obj_DecoyObject(obj_AliveParent& original)
    : owner(&original), ownerX(original.x), ownerY(original.y) {
  faction = kPlayerFaction;
  hp = maxHp = 1000;
  invulnerable = true;
  canCollide = false;
  // It takes up the owner's room, so attackers keep the same distance. The droid is not fooled.
  sprite = original.sprite;
  SetScale(original.scaleX);
  visible = false;
  scanned[kPlayerFaction] = true;
}

void obj_DecoyObject::MirrorOwner() {
  const obj_AliveParent* original = owner.Get();
  if (original == nullptr) return;
  MoveBy(Vec2{ownerX, ownerY} - original->Position());
  ownerX = original->x;
  ownerY = original->y;
}

}  // namespace kelvoran
