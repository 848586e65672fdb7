/*
 * Handles the armory buttons that open the inventory overlay or leave for the workshop. SHOW
 * INVENTORY stays in the room and only opens the overlay, while the others go through
 * GoToWorkshop, which stores the wanted section in the armory's state before it changes rooms. The
 * marks of new designs come from the counts in DiscoveredType.
 */
#include "progression/armory/doors.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/sounds.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory/case_parent.h"
#include "progression/armory/depths.h"
#include "progression/armory/equipment_controller.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory_state.h"

namespace kelvoran {
namespace {

// Of the count under SHOW INVENTORY.
TextLook CountLook() { return {.scale = 1.5 * TheSettings().GlobalScale}; }

void GoToWorkshop(std::optional<CraftSection> section) {
  TheArmory().WorkshopSection = section;
  TheWorld().GoTo(rm_Workshop);
}

}  // namespace

obj_ShowInventoryButton::obj_ShowInventoryButton() : PressButton({300, 50}) {
  clickSound = snd_ButtonPress;
  depth = armory_depth::kLeftHalf;
}

// Narrower where a large GUI scale brings its end under the crystal badge, which would take the press too.
void obj_ShowInventoryButton::OnCreate() {
  PressButton::OnCreate();
  // The button is centred on x, so the room on its right counts twice. The base call comes first
  // because the cap applies to the width it leaves.
  width = std::min(width, 2 * (BadgePlaces().crystal.x - ResourceBadges::PressRadius() - x));
}

void obj_ShowInventoryButton::OnStep() { clickable = !IsInventoryOpen(); }

void obj_ShowInventoryButton::OnDraw(Canvas& canvas) {
  const Inventory inventory = TheInventory();
  DrawFace(canvas, kWhite, "SHOW INVENTORY");
  const std::string count = std::to_string(inventory.Count()) + " / " + std::to_string(kInventoryCapacity);
  TextLook look = CountLook();
  look.color = inventory.IsFull() ? kRed : kWhite;
  // Smaller where a large GUI scale brings it up to the crystal badge beside it.
  const double room = 2 * (BadgePlaces().crystal.x - ResourceBadges::Reach(TheState().Crystal) - x);
  // The factor only shrinks: a count 200 wide with room for 150 is drawn at 0.75 of its size, and
  // one that fits keeps its own. Negative room gives 0 rather than a mirrored text.
  look.scale *= std::clamp(room / MeasureText(count, look).x, 0.0, 1.0);
  DrawTextShadow(canvas, {x, y + 50 * mainScale}, count, look);
}

double ShowInventoryFoot() {
  const double scale = TheSettings().GlobalScale;
  // 25 is the height at which the button's middle is placed and 50 the step from there to the
  // count, so both must change along with the layout. The sample text serves for its height alone.
  return (25 + 50) * scale + MeasureText("0 / 100", CountLook()).y / 2;
}

void obj_ShowInventoryButton::OnPress() {
  // OnStep refreshes clickable once a step, so the press asks again whether the overlay is open.
  if (IsInventoryOpen()) return;
  PlayClick();
  UnselectCases();
  OpenInventory(SelectionMenuMode::All);
}

void obj_ToWorkshop::OnDraw(Canvas& canvas) {
  DrawFace(canvas, kWhite, "WORKSHOP", kWhite, 1.5);
  if (std::ranges::max(TheState().DiscoveredType) > 0) DrawNewMark(canvas, {x - 1.1 * width / 2, y});
}

void obj_ToWorkshop::OnPress() {
  PlayEffect(snd_Tab);
  GoToWorkshop(std::nullopt);
}

obj_ToCreationParent::obj_ToCreationParent(CraftSection section, std::string_view label)
    : PressButton({300, 75}), section(section), label(label) {
  clickSound = snd_ButtonPress;
}

void obj_ToCreationParent::OnDraw(Canvas& canvas) {
  DrawFace(canvas, kWhite, label);
  if (HasNewDesigns(section)) DrawNewMark(canvas, {x + 0.6 * width, y});
}

void obj_ToCreationParent::OnPress() {
  PlayClick();
  TheArmory().SelectedItem.reset();
  GoToWorkshop(section);
}

void CreateCraftShortcut(CraftSection section, Vec2 at) {
  switch (section) {
    case CraftSection::ShipParts:
      TheWorld().Create<obj_ToPartsCreation>(at);
      return;
    case CraftSection::PersonalGear:
      TheWorld().Create<obj_ToEquipmentCreation>(at);
      return;
    case CraftSection::rUrivo:
      TheWorld().Create<obj_TorUrivoCreation>(at);
      return;
  }
}

bool HasNewDesigns(CraftSection section) {
  // The section's own number is the index, so the counts must stand in the order of CraftSection.
  return TheState().DiscoveredType.at(static_cast<std::size_t>(section)) > 0;
}

}  // namespace kelvoran
