#pragma once

#include <array>
#include <string_view>

#include "actors/items/crafting_templates.h"

namespace kelvoran {

// A template and the points bought on each of its rows: all that the crafting sheet shows, and the item that
// comes of it. Costs are in scrap.
class CraftingOrder {
 public:
  explicit CraftingOrder(const CraftingTemplate& design) : design_(&design) {}

  const CraftingTemplate& Design() const { return *design_; }

  int Points(int row) const { return points_.at(row); }
  void BuyPoint(int row);
  // Never below none.
  void SellPoint(int row);

  double Value(int row) const;
  // The value of the row of that name, or 0 if there is none.
  double GetItemInput(std::string_view statName) const;
  // Each point of a row costs 50 more than the one before.
  double PointCost(int row) const;
  double BaseCost() const;
  double TotalCost() const;
  double ItemLevel() const;

  obj_Item Build() const;

 private:
  const CraftingTemplate* design_;
  std::array<int, kMaxStatRows> points_{};
};

}  // namespace kelvoran
