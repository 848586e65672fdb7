#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/save_texts.h"

// The soak's eyes: what it looks for in the running game, apart from the player's hands.
namespace playtest {

// Each gives the fault that it found, or nothing.
using Finding = std::optional<std::string>;

// A position or a number of the game state that is not a number, or infinite.
Finding CheckNumbers();

// A slot's texts as they lie on disk: a non-number in them, or a line that does not read back as written.
Finding CheckSavedTexts(const kelvoran::SlotTexts& texts);

// What the game, continued, must hold of the slot it was continued from.
Finding CheckContinued(const kelvoran::SlotTexts& saved);

// Samples of a figure that may rise and fall as play goes, but must not only rise.
class GrowthWatch {
 public:
  // `slack` is the rise that is not yet a fault. The samples are taken in stretches of `stretch`, and the
  // watch fires once the lows of `rises` stretches in a row each stood higher than the one before.
  GrowthWatch(std::string what, double slack, int stretch, int rises)
      : what_(std::move(what)), slack_(slack), stretch_(stretch), rises_(rises) {}

  Finding Add(double sample);

 private:
  std::string what_;
  double slack_;
  int stretch_;
  int rises_;
  std::vector<double> lows_;
  double low_ = 0;
  int inStretch_ = 0;
};

// The instances of the present room, but those that rightly gather: the Empire's single ships.
int CountedInstances();
// The classes that have most instances, for a report of growth.
std::string CommonestClasses();
// The memory that the process has allocated and not freed, in bytes.
double HeldMemory();

}  // namespace playtest
