#pragma once

#include "space/bodies/astral_body.h"

namespace kelvoran {

// What the two kinds of sun share: the countdown to the eclipse, the fade, and the fire.
class Star : public obj_PlanetParent {
 public:
  void OnDraw(Canvas& canvas) override;

  // The radius of its system, and the reach of its light.
  double limit = kSystemLimit;
  // Frames to the eclipse's moment; negative afterwards.
  double timeToEclipse = 0;

 protected:
  Star(const BodyRoll& roll, const Placement& placed);

  // One frame of heat. Every tenth scorches whoever is too near, unless it is held back.
  void Burn(bool heldBack = false);

 private:
  int damageCount = 0;
};

// The one sun of a sector. It fills its system in its first frame, and then runs the system's eclipse: while
// it is dark the Rodideroz hunt, Solargons turn hungry and the dead rise.
class obj_Sun : public Star {
 public:
  explicit obj_Sun(SectorDescription description);

  void OnCreate() override;
  void OnBeginStep() override;

  // The Unfading has fallen: the light comes back at once, and no eclipse is due here any more.
  void BreakDarkness();

 private:
  void FillSystem();
  void RunEclipse();
  void SetEclipse(bool dark);
  void TellSystem() const;
  void HideWhenFar();

  SectorDescription system;
  bool planetsCreated = false;
  int checkVisible = 3;
};

// A sun without a system, which goes out at its moment and stays so.
class obj_DarkSun : public Star {
 public:
  obj_DarkSun();

  void OnCreate() override;
  void OnStep() override;
};

}  // namespace kelvoran
