#pragma once

#include <optional>
#include <string>

#include "actors/items/item.h"
#include "core/game_object.h"
#include "home/research/stat_sheet.h"
#include "progression/armory/half_scroll.h"

namespace kelvoran {

// The details panel in the armory's right half. It follows SelectedItem by itself; while nothing is selected,
// others may give it rows of their own.
class obj_ItemDisplayer : public GameObject {
 public:
  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // Whatever is selected is shown afresh on the next step.
  void Clear();
  // These three take the selection away. The first shows a record that is in no inventory.
  void ShowPreview(const obj_Item& item);
  void ShowSheet(std::string title, const StatSheet& sheet);
  // Leaves the scroll where it is.
  void ShowRows(StatSheet newRows);

  const StatSheet& Rows() const { return rows; }
  // Where the middle of that row is now.
  double RowY(int row) const { return rowHeight * row + yScroll; }
  const Rect& Area() const { return area; }

 private:
  void ShowRecord(int index);
  void BeginBlocks();
  // Rows are drawn only while their middle lies that far inside the panel's top and bottom.
  double Margin() const;
  double FirstScroll() const;
  Vec2 DotPlace(int row) const;
  void DrawRow(Canvas& canvas, int row) const;

  StatSheet rows;
  // The inventory index that the rows describe.
  std::optional<int> itemId;
  double yScroll = 0;
  HalfScroll scroll{HalfScroll::Half::Right};
  Rect area;
  double rowHeight = 0;
  double mainScale = 1;
};

// The armory always has exactly one.
obj_ItemDisplayer& TheItemDisplayer();
void ClearItemDisplayer();
// Selects that index, or nothing, and has the panel show it afresh.
void SelectItem(std::optional<int> index);

}  // namespace kelvoran
