#pragma once

#include <optional>

#include "actors/items/crafting_order.h"
#include "home/base/admin_room_controller.h"
#include "home/base/buttons.h"
#include "hud/screen/badges.h"

namespace kelvoran {

// The workshop, where new items are crafted for scrap. Three tabs open its sections; a section shows the
// kinds it crafts and their designs, and the sheet on which points are bought for the chosen design. Every
// way out leads back to the armory.
class obj_EquipmentCreationController : public obj_AdminRoomControllerParent {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

  // The design on the sheet, with the points bought so far.
  std::optional<CraftingOrder> chosen;
  // The section whose tab is open.
  std::optional<CraftSection> section;

 protected:
  void GoBack() override;

 private:
  void DrawDesign(Canvas& canvas) const;

  ResourceBadges badges;
  double designFrame = 0;
};

// The running workshop. Only its own controls ask for it.
obj_EquipmentCreationController& TheWorkshop();

// The sheet of that many rows (4, or 5 for anything above), its special line and its craft button, in place
// of any other.
void CreateCreationButtons(int rows);
// Takes the sheet, its craft button and the designs off the screen, and drops the chosen design.
void ClearItemCreation();
// Drops the chosen design: the sheet stays, with its rows empty.
void ResetItemCreation();

// The arrow in the corner.
class obj_BackToEquipment : public obj_AdminBack {
 protected:
  void GoBack() override;
};

// The screen's layout, at the GUI scale of the moment. Buttons and texts grow with the GUI scale; the gaps
// between them shrink where the screen is too short for it.
struct WorkshopLayout {
  WorkshopLayout();

  // The craft button's middle, and its top.
  double CraftY() const;
  double CraftTop() const;

  double w;
  double h;
  double s;
  // The scale of the gaps.
  double v;
  double tabsY;
  double kindsY;
  double designsY;
  // The centre of the sheet, and the middle of its first row.
  double sheetX;
  // The scale of the sheet's rows, and of its texts and buttons: the gap scale and the GUI scale, or less
  // where the sheet would not fit between the designs and the craft button.
  double rows;
  double sheet;
  // The scale of the distances across the sheet: the sheet's scale, or less where its columns would reach
  // past the screen's right edge.
  double columns;
  double firstRowY;
  double rowHeight;
};

}  // namespace kelvoran
