#pragma once

#include <optional>

#include "planet/sites/device.h"

namespace kelvoran {

// The source of a distress signal. Hacked open, it frees the Chronian inside; blown up, it leaves a dead one.
class obj_PlanetEscapePod : public HackableDevice {
 public:
  obj_PlanetEscapePod();

  void OnDraw(Canvas& canvas) override;

  // Which of the planet's distress signals it sends.
  std::optional<int> coordenatesIndex;

 private:
  void OnWrecked() override;
};

}  // namespace kelvoran
