#pragma once

namespace kelvoran {

class HudState;
class obj_Player;
class obj_Ship;
struct Cockpit;

// Turns the course that the input has asked for into this frame's motion. The ship comes round in a curve,
// and is fastest along its nose; the character steps at once, round whatever is in the way.
class Movement {
 public:
  void Step(const Cockpit& cockpit);

 private:
  void StepShip(HudState& hud, obj_Ship& ship);
  void Fly(const HudState& hud, obj_Ship& ship);
  void Walk(obj_Player& character);
  // A body that is not firing looks where it is going, turning that far at most.
  void FaceCourse(obj_Player& player, double turn);

  // It has fired on the move, and may have a beam to end.
  bool checkEraser = false;
};

}  // namespace kelvoran
