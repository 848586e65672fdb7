/*
 * Prices a design with its bought points and turns it into an item. Points are the only thing that
 * changes; values, costs and level are worked out from them and the template at each call. Build
 * gathers those results and writes each stat through the template's member pointers.
 */
#include "actors/items/crafting_order.h"

#include <algorithm>

namespace kelvoran {
namespace {

constexpr double kScrapPerStartValue = 20;
constexpr double kFirstPointCost = 50;

}  // namespace

void CraftingOrder::BuyPoint(int row) {
  // On a design of four rows a purchase on the fifth does nothing. Otherwise TotalCost would
  // charge for a point that Build, which goes by Rows(), never writes.
  if (row < std::ssize(design_->Rows())) ++points_.at(row);
}

void CraftingOrder::SellPoint(int row) { points_.at(row) = std::max(Points(row) - 1, 0); }

double CraftingOrder::Value(int row) const {
  const StatRow& stat = design_->rows.at(row);
  return (stat.start + Points(row)) * stat.factor;
}

double CraftingOrder::GetItemInput(std::string_view statName) const {
  for (int row = 0; row < kMaxStatRows; ++row) {
    if (design_->rows[row].stat.name == statName) return Value(row);
  }
  return 0;
}

// The sum 50 + 100 + 150 and so on in closed form: three points cost 50 x 3 x 4 / 2 = 300 in all,
// not 150 for the last.
double CraftingOrder::PointCost(int row) const {
  return kFirstPointCost * Points(row) * (Points(row) + 1) / 2;
}

double CraftingOrder::BaseCost() const {
  double cost = 0;
  for (const StatRow& stat : design_->Rows()) cost += kScrapPerStartValue * stat.start;
  return cost;
}

double CraftingOrder::TotalCost() const {
  double cost = BaseCost();
  for (int row = 0; row < kMaxStatRows; ++row) cost += PointCost(row);
  return cost;
}

// Counts starts and points before their factors. A Katana without points is level 40; its unused
// fifth row starts at 0 and adds nothing.
double CraftingOrder::ItemLevel() const {
  double level = 0;
  for (int row = 0; row < kMaxStatRows; ++row) level += design_->rows[row].start + Points(row);
  return level;
}

obj_Item CraftingOrder::Build() const {
  obj_Item item;
  item.LVL = ItemLevel();
  item.COST = TotalCost();
  item.SUPERTYPE = design_->SUPERTYPE();
  item.TYPE = design_->TYPE;
  item.CASE = design_->CASE();
  item.ANIMATION = design_->ANIMATION;
  item.NAME = item.SUPERNAME = design_->name;
  item.QUOTE = "here should be a quote";
  item.*design_->special.member = design_->specialValue;
  for (const StatRow& row : design_->Rows()) item.*row.stat.member = GetItemInput(row.stat.name);
  // Comes after SUPERTYPE and SUPERNAME are set, the two fields that SidePicture also fills in
  // before it asks for sprites.
  SetItemSprites(item);
  return item;
}

}  // namespace kelvoran
