#pragma once

#include "creatures/species/animal.h"
#include "planet/player/landed_ship.h"

namespace kelvoran {

// The great sun-eater, come down to feed. It glides in onto its prey, blinks about while it hunts, and flies
// off once it is fed, when the light changes, or after the player's ship. It is gold while the sun shines.
class obj_SolargonPlanet final : public Animal, public Teleporter, public ShipChaser {
 public:
  obj_SolargonPlanet();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;
  void Shift(Vec2 offset) override;

  void TakeOffWithShip() override;
  bool IsTakingOff() const override { return takingOff; }

  // It arrives starving, and comes down on what prey it finds, or else on the point.
  void StartLanding(Vec2 point);
  // An eclipse has begun or ended: it changes its colour, and loses its appetite.
  void OnEclipseEdge(bool dark);

  bool landing = false;
  bool takingOff = false;
  // It wears its dark look.
  bool eclipse = true;

 private:
  void SetLook(bool dark);
  const Instance* Prey() const;
  void FindPrey();
  void Glide();
  void TouchDown();
  void TakeOff();
  void Climb();
  void UpdatePose() override;
  void DrawInFlight(Canvas& canvas) const;

  Sprite takeOffSprite;
  Sprite landingSprite;
  Vec2 landingPoint;
  // How far it has glided, and how far it still has to.
  double landingDist = 0;
  double distToObjective = 0;
  int takingOffCount = 0;
  bool followsShip = false;
};

}  // namespace kelvoran
