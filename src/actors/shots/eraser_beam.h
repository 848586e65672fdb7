#pragma once

#include "actors/shots/proyectile.h"

namespace kelvoran {

// The shot of an eraser: a ray fixed to its owner's muzzle that bites the first body along it. Each firing
// widens it; left alone it narrows and goes out. `slot.range` is its length, and `objective` what it touches.
class EraserBeam : public obj_Proyectile {
 public:
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;
  // It waits out a pause in silence.
  void OnRoomEnd() override { audio.SetGain(0); }

  // Once it has its owner and its colour: fixes it to the owner where it stands, and starts its hum.
  void Ignite();
  void Widen();
  Vec2 Tip() const { return Position() + Polar(reach_, angle + dirMod); }

  double eraserWidth = 1;

 private:
  void RunWidthClock();
  void FollowMuzzle(const obj_AliveParent& shooter);
  void Bite(obj_AliveParent& target);

  // The muzzle's place on the owner.
  double ownerAngle = 0;
  double ownerDist = 0;
  double prevEraserWidth = 0;
  // Frames to the next check of the width.
  double eraserCount = 24;
  // Frames of contact since the last bite.
  double damageCount = 24;
  double reach_ = 0;
  SoundEmitter audio;
  Voice hum_;
};

void EndBeamsOf(const obj_AliveParent& owner);

}  // namespace kelvoran
