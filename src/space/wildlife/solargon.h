#pragma once

#include "core/toolkit/creature_voice.h"
#include "space/ships/space_enemy.h"

namespace kelvoran {

// A winged hunter with a beam, golden while its sun shines and dark in an eclipse. It leaves the ship alone
// until it is provoked, and then follows it even down to a planet: set `fleeing` and `planet` for that.
class obj_Solargon : public obj_SpaceEnemy {
 public:
  // Frames that it takes to climb out of a planet.
  static constexpr double kTakeOffFrames = 3 * kSecond;

  // One climbs out of the planet, after a ship that has just left it.
  static obj_Solargon& TakeOffFrom(Instance& body);

  obj_Solargon();

  // Takes the form that goes with the nearest sun.
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;

  void SetEclipse(bool dark);

 private:
  void BeatWings();
  void Fly();

  CreatureVoice voice;
  // Frames left of a glide.
  int glideCount = 0;
};

}  // namespace kelvoran
