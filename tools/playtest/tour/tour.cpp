#include "playtest/tour/tour.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "playtest/commands.h"
#include "playtest/tour/areas.h"

namespace playtest {

Tour::Tour(std::filesystem::path folder, std::string_view area) : folder_(std::move(folder)), area_(area) {}

void Tour::Tap(kelvoran::Driver& driver, std::string_view text) {
  if (!driver.TapText(text)) throw std::runtime_error("\"" + std::string(text) + "\" is not on the screen.");
}

void Tour::Shoot(kelvoran::Driver& driver, std::string_view name) {
  ++shots_;
  const std::string number = (shots_ < 10 ? "0" : "") + std::to_string(shots_);
  const std::filesystem::path file = folder_ / (area_ + '-' + number + '-' + std::string(name) + ".png");
  driver.Screenshot(file);
  std::cout << file.string() << '\n';
}

int TakeTour(Arguments arguments) {
  if (arguments.empty()) throw UsageError();
  const std::filesystem::path folder = arguments.front();
  const Arguments wanted = arguments.subspan(1);
  for (const std::string_view name : wanted) {
    if (std::ranges::count(kAreas, name, &Area::name) == 0)
      throw std::runtime_error("The tour has no area \"" + std::string(name) + "\".");
  }

  std::filesystem::create_directories(folder);
  for (const Area& area : kAreas) {
    if (!wanted.empty() && std::ranges::count(wanted, area.name) == 0) continue;
    Tour tour(folder, area.name);
    area.walk(tour);
  }
  return EXIT_SUCCESS;
}

}  // namespace playtest
