#pragma once

#include "actors/combat/attack_slot.h"
#include "core/factions.h"
#include "core/vocabulary.h"

namespace kelvoran {

class obj_AliveParent;
class obj_Player;

// Where a hit comes from: an actor, a shot, or something with no body at all, such as the sun.
struct DamageSource {
  Vec2 position;
  Faction faction = kPlayerFaction;
  // Who gets the credit, the stolen life and the retaliation.
  Handle<obj_AliveParent> attacker;
  // The bonus of an attack out of stealth. A beam spends it on its first hit.
  double assasinDmg = 0;
  // A beam's width, 1 to 5.
  double w = 0;
};

// What a hit reads beyond its two sides: the dice that it rolls, and the player, who picks his own fights
// where any other target turns on whoever hurt it. The words that a hit shows drift on the same dice, so the
// dice must outlast them.
struct HitScene {
  Random& random;
  Handle<obj_Player> player;
};

// The running game's, for event handlers.
HitScene TheHitScene();

// Resolves every hit in the game. The target shows its effects, and dies of them, in its own next step.
// Returns the stealth bonus that the source has left.
double DoDamage(const DamageSource& source, const AttackSlot& slot, obj_AliveParent& target,
                const HitScene& scene);

}  // namespace kelvoran
