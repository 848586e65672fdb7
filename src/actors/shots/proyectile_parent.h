#pragma once

#include <optional>

#include "actors/ai/searcher.h"
#include "actors/combat/attack_slot.h"
#include "core/factions.h"
#include "core/game_object.h"

namespace kelvoran {

class obj_AliveParent;

// Anything that carries an attack away from its owner: shots, beams, spit, grenades and traps. It has its own
// copy of the attack, so it hits just as hard after the owner has changed weapons or died.
class obj_ProyectileParent : public GameObject {
 public:
  obj_ProyectileParent();

  // Frees the slot that fired it and, unless it is a beam, leaves a flash.
  void OnRemove() override;

  bool IsBeam() const { return slot.eraser > 0; }
  // For NearestEnemy.
  Searcher AsSearcher() const;
  void DoDamage(obj_AliveParent& target);
  // A flash where it is, of its own size and colour.
  void Flash() const;

  AttackSlot slot;
  Handle<obj_AliveParent> owner;
  // Which of the owner's slots fired it.
  std::optional<int> z;
  // Gets the credit for its hits. Nobody does for a throwable's.
  Handle<obj_AliveParent> attacker;
  Faction faction = kPlayerFaction;
  double assasinDmg = 0;
  bool haunted = false;

  Handle<obj_AliveParent> objective;
  // It homes on the target that its owner had locked.
  bool trueSeeker = false;
  // Frames before it may look for another target.
  int objectiveCount = 0;

  // Of its flashes, and of a beam's core.
  Color color = kWhite;
  Color color2 = kWhite;
  // A beam's width in this frame.
  double w = 0;
  // It has had its first step, and may be drawn.
  bool set = false;
};

}  // namespace kelvoran
