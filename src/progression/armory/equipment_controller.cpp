/*
 * Sets up the armory room and keeps its pad cursor, view and click delay running each step.
 * OnCreate clears the old selection, makes the fixed buttons and the details panel, and then the
 * tabs, one of which opens and makes its own controls. Presses in the room are passed on to
 * PressCases. BadgePlaces is the one source for where the badges are drawn and for what has to
 * keep clear of them.
 */
#include "progression/armory/equipment_controller.h"

#include <algorithm>
#include <utility>

#include "assets/sprites.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/pop_up.h"
#include "home/base/arrival.h"
#include "progression/armory/case_parent.h"
#include "progression/armory/category_tab.h"
#include "progression/armory/depths.h"
#include "progression/armory/doors.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory_state.h"

namespace kelvoran {

ArmoryBadgePlaces BadgePlaces() {
  const double scale = TheSettings().GlobalScale;
  const double across = DisplaySize().x;
  // Both are measured from the right edge: on a display 1920 wide at scale 1, the crystal is at
  // 1320 and the scrap at 1445, both 60 down.
  return {{across - 600 * scale, 60 * scale}, {across - 475 * scale, 60 * scale}};
}

double BelowBadges(const Rect& box) {
  const auto [crystal, scrap] = BadgePlaces();
  double down = 0;
  for (const Vec2 badge : {crystal, scrap}) {
    const double reach = ResourceBadges::PressRadius();
    const Rect pressed = Rect::Around(badge, 2 * reach, 2 * reach);
    // The comparisons are strict, so a box that merely touches the pressed square need not move.
    // If the square ends at 100 and an overlapping box starts at 70, the box must go down by 30;
    // without an overlap the result is 0.
    const bool across = pressed.left < box.right && box.left < pressed.right;
    if (across && pressed.top < box.bottom && box.top < pressed.bottom)
      down = std::max(down, pressed.bottom - box.top);
  }
  return down;
}

void obj_EquipmentController::OnCreate() {
  obj_AdminRoomControllerParent::OnCreate();
  StartAdminRoom();
  if (TheInventory().IsFull()) {
    PopUp(
        "The inventory is full so new items will be automatically recycled unless we recycle some of the "
        "existing ones.",
        kRed);
  }
  depth = armory_depth::kPadCursor;
  TheArmory().SelectedItem.reset();
  SetBackdrop(spr_BackdropArmory);
  CreateAdminBack();
  TheWorld().Create<obj_ShowInventoryButton>({w / 4, 25 * mainScale});
  TheWorld().Create<obj_ToWorkshop>({w - 250 * mainScale, 55 * mainScale});
  TheWorld().Create<obj_ItemDisplayer>({});
  CreateTabs();
  // The tabs must exist by now, since the first of them becomes the cursor's resting place.
  TheStage().Cursor = TheStage().FirstCursor = TheWorld().First<obj_CategoryButtonParent>();
  TheStage().BackRoom = rm_Admin;
}

void obj_EquipmentController::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Pressed) PressCases(event.inRoom);
}

void obj_EquipmentController::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  GamepadCursor();
  AddaptView();
  // The count runs down to -1 and stops there, so 0 still lasts one step.
  if (TheArmory().ClickDelay >= 0) --TheArmory().ClickDelay;
}

void obj_EquipmentController::OnDraw(Canvas& canvas) {
  // The overlay would hide it, and draws it itself.
  if (!IsInventoryOpen()) DrawGamepadCursor(canvas);
}

void obj_EquipmentController::OnDrawScreen(Canvas& canvas) {
  const auto [crystal, scrap] = BadgePlaces();
  badges.DrawCrystal(canvas, crystal);
  badges.DrawTech(canvas, scrap);
}

void obj_EquipmentController::CreateTabs() const {
  using enum CraftSection;
  const CraftSection usual = TheState().PlayerRoom == Level::Planet ? PersonalGear : ShipParts;
  // A requested tab is used up by this read, so the next visit falls back to the usual one unless
  // another request is made.
  const CraftSection first = std::exchange(TheArmory().ArmoryTab, std::nullopt).value_or(usual);
  const double across = w - 50 * mainScale;
  // With a height of 1080 the tabs stand at 221, 417 and 613.
  const auto down = [this](int k) { return 25 + k * (h - 100) / 5; };
  // A braced list is made in order, and the first tab made is the pad's first stop.
  obj_CategoryButtonParent* const tabs[] = {
      &TheWorld().Create<obj_CategoryItems>({across, down(1)}),
      &TheWorld().Create<obj_CategoryShip>({across, down(2)}),
      &TheWorld().Create<obj_CategoryRUrivo>({across, down(3)}),
  };
  for (obj_CategoryButtonParent* tab : tabs) {
    if (tab->Section() == first) tab->Open();
  }
}

}  // namespace kelvoran
