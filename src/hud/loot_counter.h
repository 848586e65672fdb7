#pragma once

#include <array>

#include "core/hud_base.h"

namespace kelvoran {

// In the order in which they are counted.
enum class Loot { Relics, Crystal, Scrap, Essence };

// Counts what has been picked up into the "+" figures on the screen. A figure that has stood still for a
// while is scored and cleared, so a burst of pickups reads as one haul. The balances themselves are the
// pickups' affair.
class LootCounter {
 public:
  // Frames that a figure stands still before it is scored and cleared.
  static constexpr int lootMessageLength = 72;

  void Step(HudBase& hud);
  // Adds to the all-time totals whatever of the present hauls is not in them yet.
  void Bank(const HudBase& hud);

  // The figure behind the "+"; 0 while none is shown.
  double Total(Loot loot) const { return hauls_[static_cast<int>(loot)].total; }

 private:
  struct Haul {
    double total = 0;
    // How much of the counted and the pending amount the all-time total holds already.
    double banked = 0;
    int idleCount = 0;
    int soundCount = 0;
  };
  struct Kind;

  static const Kind& KindOf(std::size_t index);
  static void CountUp(const Kind& kind, Haul& haul, double& pending);
  static void Finish(const Kind& kind, Haul& haul);
  static void BankHaul(const Kind& kind, Haul& haul, double pending);

  std::array<Haul, 4> hauls_{};
};

}  // namespace kelvoran
