/*
 * Both buttons act on TheArmory().SelectedItem, read through a helper that gives nothing while the
 * button has to rest, so the face drawn and the press agree. After acting they clear the
 * selection, which empties the details panel too.
 */
#include "progression/armory/item_buttons.h"

#include <utility>

#include "actors/items/inventory.h"
#include "core/toolkit/sounds.h"
#include "progression/armory/fusion.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_icon.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory_state.h"

namespace kelvoran {
namespace {

std::optional<int> Unequipable() { return IsInventoryOpen() ? std::nullopt : TheArmory().SelectedItem; }

std::optional<int> Recyclable() {
  return RunningFusion() != nullptr ? std::nullopt : TheArmory().SelectedItem;
}

}  // namespace

void obj_EquipButton::OnDraw(Canvas& canvas) {
  const bool usable = Unequipable().has_value();
  DrawFace(canvas, usable ? kWhite : kBlack, "Unequip", usable ? kWhite : kGrey);
}

void obj_EquipButton::OnPress() {
  const std::optional<int> index = Unequipable();
  if (!index) return;
  ClickSound();
  TheInventory().Unequip(*index);
  SelectItem(std::nullopt);
}

void obj_RecycleButton::OnEndStep() {
  // A new selection or a started fusion disarms it, so a confirm never passes to another index.
  if (confirm != Recyclable()) confirm.reset();
}

void obj_RecycleButton::OnDraw(Canvas& canvas) {
  const std::optional<int> index = Recyclable();
  const std::optional<obj_Item> item = index ? TheInventory().Item(*index) : std::nullopt;
  if (!item) {
    DrawFace(canvas, kBlack, "Recycle", kGrey);
  } else if (confirm) {
    DrawFace(canvas, kRed, "Confirm recycle", kRed);
  } else {
    DrawFace(canvas, kWhite,
             "Recycle for " + ShownNumber(RecycleRefund(*item)) + (item->IsRelic() ? " cryatal" : " scrap"));
  }
}

void obj_RecycleButton::OnPress() {
  ClickSound();
  const std::optional<int> index = Recyclable();
  // The exchange arms the button and gives what it was armed for: with 7 selected, the first press
  // finds it empty and stops, the second finds 7 and recycles.
  if (!index || std::exchange(confirm, index) != index) return;
  TheInventory().Recycle(*index);
  RefreshItemIcons();
  SelectItem(std::nullopt);
}

}  // namespace kelvoran
