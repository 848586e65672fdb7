#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "driver/driver.h"

namespace playtest {

// Frames from a home screen's opening until the notices it opens with have gone by.
inline constexpr int kUntilPopUpsEnd = 200;

// How the game is seen on a walk: the window's size in pixels, and the GUI scale that the player chose, if
// any.
struct Look {
  engine::Vec2 window{1920, 1080};
  std::optional<double> guiScale;
};

// The camera of one area's walk through the game. The area's stops make their own drivers, one at a time:
//
//   Play play({.driver = Tour::Rendered()});
//   play.Step(24);
//   tour.Shoot(play, "arrival");
class Tour {
 public:
  // Looks at each stop in place of its screenshot.
  using Inspector = std::function<void(kelvoran::Driver& driver, const std::string& shot)>;

  // Only one tour walks at a time.
  Tour(std::filesystem::path folder, std::string_view area, const Look& look = {}, Inspector inspect = {});
  ~Tour();
  Tour(const Tour&) = delete;
  Tour& operator=(const Tour&) = delete;

  // A driver that draws, in the look of the tour that is walking, on a save folder of its own.
  static kelvoran::DriverOptions Rendered();
  // Taps that text, and ends the tour with an error if it is not on the screen.
  static void Tap(kelvoran::Driver& driver, std::string_view text);

  // Saves the last frame as AREA-NN-NAME.png.
  void Shoot(kelvoran::Driver& driver, std::string_view name);

 private:
  std::filesystem::path folder_;
  std::string area_;
  Inspector inspect_;
  int shots_ = 0;
};

}  // namespace playtest
