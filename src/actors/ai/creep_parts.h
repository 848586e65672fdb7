#pragma once

#include <vector>

#include "core/vocabulary.h"

// The groups of fields from which a planet creature is assembled.
namespace kelvoran {

class obj_AliveParent;
class obj_MobPart;
class obj_PlaceToHide;

// What a creature does in a frame. The last four are conducts: what it does when left in peace.
enum class Action { None, Fleeing, Attack, SearchFood, Sleep, Wanderer, Territorial, Ambusher, Random };

// Where it lives, and where it is going.
struct Territory {
  Vec2 Home() const { return {iniX, iniY}; }
  void SetHome(Vec2 point) {
    iniX = point.x;
    iniY = point.y;
  }
  Vec2 Destination() const { return {destinationX, destinationY}; }

  double iniX = 0;
  double iniY = 0;
  double destinationX = 0;
  double destinationY = 0;
  // A stroll: the frames until the next goal, and the pace toward this one.
  int stepsChange = 0;
  double spdMod = 0;
  Handle<obj_PlaceToHide> placeToHide;
  Handle<obj_MobPart> partObjective;
};

// How it lives. Its kind sets these, and the level changes them for a creature that it sends out.
struct Habits {
  Action conduct = Action::Wanderer;
  // Frames toward its next pang of hunger.
  double hungerCount = 0;
  // It migrates: its home moves by this much every frame.
  bool roamingMonster = false;
  Vec2 roamingSpeed;
};

// The order of its attacks, and the one under way.
struct AttackCycle {
  // A charge, a jump or the attack's animation has the body to itself.
  bool IsMidAttack() const { return attackAnimationCount > 0 || charge > 0 || jump > 0; }
  int ComboSlot() const { return attackCombo.at(attackComboIndex); }
  int attackComboLength() const { return static_cast<int>(attackCombo.size()) - 1; }
  void AdvanceCombo();

  // Slot numbers; never empty.
  std::vector<int> attackCombo{0};
  int attackComboIndex = 0;
  bool randomizeCombo = false;
  // Frames of rest left, and of the animation.
  double attackOnCln = 0;
  double attackAnimationCount = 0;
  // The length left of a charge, and whom the last one struck.
  double charge = 0;
  Handle<obj_AliveParent> chargeObjective;
  // Above 0 while in the air.
  double jump = 0;
  // How far the objective was at take-off.
  double jumpDist = 0;
};

struct WalkCycle {
  // For the draw of a body that moves: picks its frame by the distance walked, and sets its scales.
  void WalkImageIndex(obj_AliveParent& body);

  // The frames of one cycle.
  std::vector<int> walkArray{0, 1, 2, 1, 0, 3, 4, 3};
  int walkIndex = 0;
  double walkingCount = 0;
  // Every other cycle is mirrored.
  bool walkReverse = true;
  double walkReverseMod = 1;
};

// Frames of a weapon's strip, from `start` on, by how far the slot's timer has run.
double AttackImageIndex(const obj_AliveParent& body, int slotIndex = 0, int frames = 5, int start = 0,
                        double proportion = 1);
// Likewise by the slot's rechargeCount, which it counts down.
double RechargeImageIndex(obj_AliveParent& body, int slotIndex = 0, int frames = 5, int start = 0,
                          double proportion = 1);

}  // namespace kelvoran
