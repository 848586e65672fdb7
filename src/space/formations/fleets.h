#pragma once

#include "actors/ai/army_calls.h"
#include "space/formations/ship_formation.h"

namespace kelvoran {

class obj_Sun;

// A formation that hunts the player. It makes for the point where the player was last seen or where it was
// called to, jumps if that is far, circles when it finds nobody, and replaces its lost ships by warp.
class HuntingFleet : public obj_ShipFormation, public Pursuer {
 public:
  void OnStep() override;
  void Shift(Vec2 offset) override;
  void AppearAt(Vec2 at, double heading) override;

 protected:
  HuntingFleet();

  // The nearest thing to that point that it will go to.
  virtual Vec2 Reachable(Vec2 point) const = 0;
  // One frame without a lead.
  virtual void Search() = 0;

  void HuntAt(Vec2 point);
  // Flies in arcs, each with a turn between the two, in degrees a second.
  void Circle(double leastTurn, double mostTurn);

 private:
  void Pursue();
  void JumpTo(Vec2 point);

  // The last point that was checked for being reachable.
  Vec2 prevLastSeen;
  // Frames left of the present arc, and its turn a frame.
  double searchCount = 0;
  double rotation = 0;
};

// The Empire's army. There is one at most, and it leaves when it has been without a lead for too long.
class obj_SpaceArmy : public HuntingFleet {
 public:
  obj_SpaceArmy();

  // Goes to where it was last saved, wherever it is created.
  void OnCreate() override;
  void OnRoomEnd() override;

 private:
  Vec2 Reachable(Vec2 point) const override;
  void Search() override;
  void VisitAnyPlanet();

  bool firstTime = false;
  // Frames without a lead, in all its life.
  int warpOutCount = 0;
};

// The haunted fleet, which comes out of a sun whenever its light changes and never leaves its system.
class obj_SpaceRodideroz : public HuntingFleet {
 public:
  explicit obj_SpaceRodideroz(obj_Sun& home);

  void OnCreate() override;

 private:
  Vec2 Reachable(Vec2 point) const override;
  void Search() override;

  Handle<obj_Sun> sun;
};

}  // namespace kelvoran
