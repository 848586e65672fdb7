/*
 * Runs the screenshot tours. The arguments give a folder and the areas wanted, and each area's
 * walk gets a fresh Tour that names and saves its frames. The look of the walking tour is kept in
 * one variable for the whole file, so the static Rendered can read it without a Tour at hand. The
 * constructor sets that variable and the destructor clears it, so tours must follow one another.
 */
#include "playtest/tour/tour.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/saves/secure_store.h"
#include "engine/storage/memory_file_system.h"
#include "playtest/commands.h"
#include "playtest/tour/areas.h"

namespace playtest {

namespace {

// The look of the tour that is walking.
std::optional<Look> walking;

std::shared_ptr<engine::FileSystem> FilesWithScale(double scale) {
  auto files = std::make_shared<engine::MemoryFileSystem>();
  kelvoran::StoreFile settings(*files, kelvoran::kSettingsFile);
  settings.vruk_sini_write_real("main", kelvoran::kGlobalScaleKey, scale);
  if (!settings.vruk_sini_close()) throw std::runtime_error("The settings cannot be written.");
  return files;
}

}  // namespace

Tour::Tour(std::filesystem::path folder, std::string_view area, const Look& look, Inspector inspect)
    : folder_(std::move(folder)), area_(area), inspect_(std::move(inspect)) {
  // A throw here skips the destructor, so the look of the tour already walking stays in place.
  if (walking) throw std::logic_error("Two tours cannot walk at once.");
  walking = look;
}

Tour::~Tour() { walking.reset(); }

kelvoran::DriverOptions Tour::Rendered() {
  // With no tour walking, this falls back to a default Look, 1920 by 1080 with no chosen scale.
  const Look look = walking.value_or(Look{});
  kelvoran::DriverOptions options{.render = true, .windowSize = look.window};
  if (look.guiScale) options.files = FilesWithScale(*look.guiScale);
  return options;
}

void Tour::Tap(kelvoran::Driver& driver, std::string_view text) {
  if (!driver.TapText(text)) throw std::runtime_error("\"" + std::string(text) + "\" is not on the screen.");
}

void Tour::Shoot(kelvoran::Driver& driver, std::string_view name) {
  // Counted before use and also when an inspector takes the stop, so names match in both modes:
  // the first is 01, the twelfth 12.
  ++shots_;
  const std::string number = (shots_ < 10 ? "0" : "") + std::to_string(shots_);
  const std::string shot = area_ + '-' + number + '-' + std::string(name);
  if (inspect_) {
    inspect_(driver, shot);
    return;
  }
  const std::filesystem::path file = folder_ / (shot + ".png");
  driver.Screenshot(file);
  std::cout << file.string() << '\n';
}

TourArguments ReadTourArguments(Arguments arguments) {
  if (arguments.empty()) throw UsageError();
  TourArguments read{.folder = arguments.front()};
  const Arguments wanted = arguments.subspan(1);
  for (const std::string_view name : wanted) {
    if (std::ranges::count(kAreas, name, &Area::name) == 0)
      throw std::runtime_error("The tour has no area \"" + std::string(name) + "\".");
  }
  // Going through kAreas rather than the arguments keeps the table's order and walks an area named
  // twice only once.
  for (const Area& area : kAreas) {
    if (wanted.empty() || std::ranges::count(wanted, area.name) > 0) read.areas.push_back(&area);
  }
  // Made only after every name has passed, so a mistyped area leaves no folder behind.
  std::filesystem::create_directories(read.folder);
  return read;
}

int TakeTour(Arguments arguments) {
  const TourArguments read = ReadTourArguments(arguments);
  for (const Area* area : read.areas) {
    // Destroyed at the end of each pass, which clears the look before the next Tour is
    // constructed.
    Tour tour(read.folder, area->name);
    area->walk(tour);
  }
  return EXIT_SUCCESS;
}

}  // namespace playtest
