#pragma once

#include <optional>
#include <vector>

#include "actors/items/inventory.h"
#include "core/game_object.h"
#include "progression/armory/half_scroll.h"

namespace kelvoran {

// The items that fit a slot, the relics that fit the item in it, or everything.
enum class SelectionMenuMode { Items, Addons, All };

// The inventory overlay: a sheet over the armory's left half with a scrolling grid of icons. The grid is laid
// out once, so an icon that goes leaves a gap.
class obj_ItemSelectionMenu : public GameObject {
 public:
  obj_ItemSelectionMenu(SelectionMenuMode mode, std::optional<EquipmentSlot> slot);

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  // The item in the open slot, or in Addons mode the relic on it.
  std::optional<int> CurrentItem() const;

  const SelectionMenuMode mode;
  // The open slot. Only All has none.
  const std::optional<EquipmentSlot> equipedIndex;

 private:
  std::vector<Inventory::Entry> Listing() const;
  void CreateButtons() const;
  void CreateIcons();
  double ScrollToCursor();
  // Where the first row of icons stands.
  double FirstRow() const;
  void DrawEmptyNotice(Canvas& canvas) const;

  HalfScroll scroll{HalfScroll::Half::Left};
  Handle<Instance> lastCursor;
  bool noItems = false;
  double mainScale = 1;
};

class obj_CloseItemSelectionMenu : public GameObject {
 public:
  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;

  bool Covers(Vec2 point) const { return Bounds().Surrounds(point); }
};

// The distance between the grid's icons, across and down.
double InventoryCell();

void OpenInventory(SelectionMenuMode mode, std::optional<EquipmentSlot> slot = {});
void CloseInventory();
bool IsInventoryOpen();

}  // namespace kelvoran
