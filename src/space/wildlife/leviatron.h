#pragma once

#include "space/ships/space_enemy.h"

namespace kelvoran {

// A harmless giant that swims under the play layer. It rises to swallow the wreckage of a great battle,
// shoving everything else aside, and sinks away when nothing is left.
class obj_Leviatron : public obj_SpaceEnemy {
 public:
  // The depth that it rises or sinks in a frame; at 0 it is on the surface.
  static constexpr double belowSpeed = 1.0 / 120;

  // Brings it toward the ship from afar, unless it is here already.
  static void Call();

  obj_Leviatron();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnParallax(Vec2 shift) override { MoveBy(shift * below); }

  // Its depth: 0 at the surface, and out of sight from 1 on.
  double below = 2;

 private:
  void Sing();
  void Forage();
  void ShowDepth();
  void ShoveAside(double repulsion);
  void Swallow();
  void Swim();

  Handle<Instance> partObjective;
  // Frames for which it still waits for food.
  int leaveCount = 0;
  double strokeCount = 0;
  SoundEmitter audioEmitter;
};

}  // namespace kelvoran
