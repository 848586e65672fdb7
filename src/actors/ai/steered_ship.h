#pragma once

#include "actors/ai/nerve.h"
#include "actors/bases/enemy_parent.h"

namespace kelvoran {

class HuntingParty;

// The first three are ways of attacking an objective.
enum class Trayec { Kamikaze, Charge, Shoot, Flee, Formation, Random };

// A ship's leader, and its place: a distance, and an angle from the leader's heading.
struct FormationPlace {
  Handle<HuntingParty> formation;
  double formationDist = 0;
  double formationDir = 0;
};

// What the trajectories keep between frames.
struct Helm {
  // Of a kamikaze's blast.
  double aoeRadius = 0;
  // The planet or moon that it flees into.
  Handle<Instance> planet;
  // A drifter's turn a frame, and the frames until it picks another.
  double dirMod = 0;
  int trayecCount = 0;
  // Frames to the next blink.
  int teleportCount = 0;
};

// An enemy that flies itself through space. Its `rotation` must be above 0.
class SteeredShip : public obj_EnemyParent, public Helm, public FormationPlace, public Nerve {
 public:
  // Sets this frame's direction and speed, and raises `attack` in the slots that have the objective in their
  // sights. It drifts if the mode's objective or formation is gone. A kamikaze or a fugitive that arrives is
  // removed.
  void ShipTrayec(Trayec mode);

  // The first actor ahead that it would rather not meet, or null. It rams what is heavier and stronger.
  obj_AliveParent* PredictCollision(bool otherFactionsOnly) const;

 protected:
  // The planet or moon whose rim is nearest (see NearestInstance), or null.
  virtual Instance* NearestPlanet() const = 0;

 private:
  void FlyKamikaze(const obj_AliveParent& target);
  void FlyCharge(const obj_AliveParent& target);
  void FlyShoot(const obj_AliveParent& target);
  void Flee();
  void DiveInto(const Instance& refuge);
  void KeepFormation(const Instance& leader);
  void Drift();
  void Blink();

  // Raises `attack` in the slots that reach the target and bear on the heading. Says whether any reaches it.
  bool TakeAim(const obj_AliveParent& target, double heading);
  // At the target, or away from an obstacle.
  double ApproachHeading(const obj_AliveParent& target) const;
  void TurnToward(double heading);
  void ThrottleAtRandom();
};

}  // namespace kelvoran
