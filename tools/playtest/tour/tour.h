#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "driver/driver.h"

namespace playtest {

// Frames from a home screen's opening until the notices it opens with have gone by.
inline constexpr int kUntilPopUpsEnd = 200;

// The camera of one area's walk through the game. The area's stops make their own drivers, one at a time:
//
//   Play play({.driver = Tour::Rendered()});
//   play.Step(24);
//   tour.Shoot(play, "arrival");
class Tour {
 public:
  Tour(std::filesystem::path folder, std::string_view area);

  static kelvoran::DriverOptions Rendered() { return {.render = true}; }
  // Taps that text, and ends the tour with an error if it is not on the screen.
  static void Tap(kelvoran::Driver& driver, std::string_view text);

  // Saves the last frame as AREA-NN-NAME.png.
  void Shoot(kelvoran::Driver& driver, std::string_view name);

 private:
  std::filesystem::path folder_;
  std::string area_;
  int shots_ = 0;
};

}  // namespace playtest
