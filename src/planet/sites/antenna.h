#pragma once

#include "planet/sites/device.h"

namespace kelvoran {

class obj_AntennaTop;
class obj_SignalPlanet;

// The heart of a signal station, which jams the planet's other signals. Shot down, it calls the army; hacked,
// it gives away the Empire's secrets. Either way the station does not outlive it.
class obj_Antenna : public HackableDevice {
 public:
  obj_Antenna();

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;
  void OnHacked() override;
  void Shift(Vec2 offset) override;

  Handle<obj_AntennaTop> top;
  Handle<obj_SignalPlanet> group;

 private:
  void OnWrecked() override;
};

// The antenna's dish, which turns this way and that.
class obj_AntennaTop : public GameObject {
 public:
  explicit obj_AntennaTop(obj_Antenna& stand);

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  Handle<obj_Antenna> antenna;
  double topAngle = 0;

 private:
  // While it runs, the dish holds its course.
  static constexpr int kChangeTimer = 0;

  void Reconsider();

  double rotation = 0;
};

}  // namespace kelvoran
