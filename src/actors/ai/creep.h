#pragma once

#include "actors/ai/creep_parts.h"
#include "actors/ai/nerve.h"
#include "actors/bases/enemy_parent.h"

namespace kelvoran {

// An enemy that goes about on a planet. Its kind chooses an `action` each frame and CreepAction carries it
// out. An attack only winds up here: when the slot's timer fires the kind resolves the blow, or sets `charge`
// or `jump`, which are then played out here.
class Creep : public obj_EnemyParent,
              public Territory,
              public Habits,
              public AttackCycle,
              public WalkCycle,
              public Nerve {
 public:
  // Frames that a charge into a rock leaves it stunned.
  static constexpr double kRockStun = kSecond;

  // Its home is where it appears.
  void OnCreate() override;
  // With its home, its destination and the areas of its attacks.
  void Shift(Vec2 offset) override;

  void CreepAction();
  // For the draw during an attack's animation: picks `currentSprite` and the frame.
  void AttackAnimationSprite();

  Action action = Action::None;
  Sprite currentSprite;

 private:
  // creep.cpp
  void SearchFood();
  void GoToSleep();
  void Hide();
  void Wander();
  void StrollAround(Vec2 centre);
  void PickDestination(Vec2 centre, double distance);
  void StepToward(Vec2 goal, double step);

  // creep_attacks.cpp
  void Engage(const obj_AliveParent& target);
  void StartAttack(int slotIndex, const obj_AliveParent& target);
  void CloseIn(const obj_AliveParent& target, bool inReach);
  void ContinueAttack();
  void ContinueCharge();
  void ContinueJump();
  void Land();
};

}  // namespace kelvoran
