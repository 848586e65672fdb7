#pragma once

#include "actors/droid/droid.h"
#include "actors/droid/droid_fidget.h"

namespace kelvoran {

// The droid on a planet. It wanders about its owner on a loose leash while it scans, shields, shoots, gathers
// or hacks, and rides the landed ship in and out. A hacked pod is burst open and removed; any other device
// gets its countdown and then its OnHacked. Both get `hacked` first.
class obj_PlanetrUrivo : public obj_rUrivoParent {
 public:
  static constexpr int kWanderTimer = 11;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnStep() override;
  void OnEndStep() override;
  // Unless it sits on the ship, which then draws it.
  void OnDraw(Canvas& canvas) override;

  void Shift(Vec2 offset) override;

  void DrawWithShadow(Canvas& canvas) const;

  // It has reached its dock on the landed ship.
  bool reallyAttached = false;
  // Where its owner stood in the last frame.
  double ownerX = 0;
  double ownerY = 0;

 private:
  // In these modes it keeps step with its owner and faces its work.
  bool IsEscorting() const;
  void KeepNear(const obj_Player& player);
  void Veer(double heading, double scatter);
  void Work(obj_Player& player);
  void Scout(const obj_Player& player);
  void ChooseScanTarget(const obj_Player& player);
  void Protect(obj_Player& player);
  void Fight(const obj_Player& player);
  void Gather(const obj_Player& player);
  void FinishHack(obj_AliveParent& device);
  void FlyToDock();
  // It looks larger where it has to fly higher.
  double Altitude() const;

  // The curve of its wandering, in degrees a frame.
  double dirMod = 0;
  int shieldCount = 0;
  DroidFidget fidget_;
};

}  // namespace kelvoran
