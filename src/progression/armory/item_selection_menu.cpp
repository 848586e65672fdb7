/*
 * Covers the armory's left half with a sheet and a scrolling grid of inventory icons.
 * OpenInventory creates the menu for a mode and perhaps a slot; on creation it clears the
 * selection, adds its buttons and makes an icon for each entry of Listing. While it is open,
 * presses go to the icon under the pointer, and the icons scroll together. CloseInventory removes
 * the menu, whose OnRemove clears the icons away and hands the details panel back to the selected
 * case.
 */
#include "progression/armory/item_selection_menu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "assets/sprites.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/texts.h"
#include "progression/armory/depths.h"
#include "progression/armory/doors.h"
#include "progression/armory/equipment_controller.h"
#include "progression/armory/fusion.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_icon.h"
#include "progression/armory/slot_case.h"
#include "progression/armory_state.h"

namespace kelvoran {
namespace {

using Entries = std::vector<Inventory::Entry>;

constexpr int kColumns = 4;
constexpr int kClickDelay = 6;

// By SelectionMenuMode.
constexpr std::array kEmptyNotices{
    "You have no items of this type, but you can craft new ones with the button below",
    "You have no relics for this type of item, explore the universe in order to find some!",
    "You have no items of this type, but you can craft new ones in the workshop",
};

// A type missing here would keep its relics out of the listing that is made without a slot.
constexpr ItemType kRelicOrder[] = {ItemType::Mele, ItemType::Ranged, ItemType::Hull, ItemType::Suit};
constexpr ItemCase kCaseOrder[] = {ItemCase::ShipSmallWeapon, ItemCase::ShipBigWeapon, ItemCase::Hull,
                                   ItemCase::SmallWeapon,     ItemCase::BigWeapon,     ItemCase::Suit,
                                   ItemCase::rUrivoWeapon};

// Those of that case, and of that type if one is given.
void Take(Entries& list, const Entries& from, ItemCase itemCase, std::optional<ItemType> type = {}) {
  for (const Inventory::Entry& entry : from) {
    // With no type given, the entry's own type stands in, so that half of the test holds.
    if (entry.item.CASE == itemCase && entry.item.TYPE == type.value_or(entry.item.TYPE))
      list.push_back(entry);
  }
}

template <class Button>
bool IsOn(Vec2 point) {
  // Which buttons exist depends on the mode and the slot, so one that is absent counts as not hit.
  const auto* button = TheWorld().First<Button>();
  return button != nullptr && button->Covers(point);
}

// A button added to the sheet has to be named here, or a press on it would also reach an icon
// scrolled beneath it.
bool IsOnOverlayButton(Vec2 point) {
  return IsOn<obj_CloseItemSelectionMenu>(point) || IsOn<obj_ToCreationParent>(point) ||
         IsOn<obj_MergeAddon>(point) || IsOn<obj_CancelMergeAddon>(point);
}

}  // namespace

obj_ItemSelectionMenu::obj_ItemSelectionMenu(SelectionMenuMode mode, std::optional<EquipmentSlot> slot)
    : mode(mode), equipedIndex(slot) {
  depth = armory_depth::kOverlay;
}

void obj_ItemSelectionMenu::OnCreate() {
  mainScale = TheSettings().GlobalScale;
  // An icon that was already selected would take its first press as the second one, and equip at
  // once.
  SelectItem(std::nullopt);
  // This comes before CreateIcons, which sets the cursor on the current item's icon.
  TheStage().Cursor = {};
  CreateButtons();
  CreateIcons();
}

// Icons scroll under the buttons, and a press there is the button's alone.
void obj_ItemSelectionMenu::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed || TheStage().OnPanel || IsOnOverlayButton(event.inRoom))
    return;
  // Testing the nearest is enough: a cell is at least 1.5 icon widths wide, so circles of half a
  // width in radius cannot overlap.
  auto* icon = TheWorld().Nearest<obj_ItemIcon>(event.inRoom);
  if (icon != nullptr && icon->Covers(event.inRoom)) icon->Press();
}

void obj_ItemSelectionMenu::OnStep() {
  // Worked out once for all icons, since Drag and ScrollToCursor both remember the last call and
  // would give 0 to the second icon.
  const double moved = scroll.Drag() + scroll.Wheel() + ScrollToCursor();
  for (auto& icon : TheWorld().All<obj_ItemIcon>()) icon.y += moved;
}

void obj_ItemSelectionMenu::OnDraw(Canvas& canvas) {
  const Vec2 display = DisplaySize();
  // The sheet is drawn over the left half of this bar, so 5 units at GUI scale 1 remain as its
  // edge.
  canvas.Rectangle(Rect::Around(display / 2, 10 * mainScale, display.y), kDarkGrey);
  canvas.Rectangle({0, 0, display.x / 2, display.y}, kWhite);
  // The sheet hides the left half, whose controls wait while it is open.
  canvas.MarkCover();
  if (noItems) DrawEmptyNotice(canvas);
  DrawGamepadCursor(canvas);
}

void obj_ItemSelectionMenu::OnRemove() {
  TheArmory().ClickDelay = kClickDelay;
  TheWorld().RemoveAll<obj_CloseItemSelectionMenu>();
  // The icons hold a reference to this menu, so they must not outlive it.
  TheWorld().RemoveAll<obj_ItemIcon>();
  TheWorld().RemoveAll<obj_ToCreationParent>();
  TheWorld().RemoveAll<obj_MergeAddon>();
  const obj_CaseParent* selected = SelectedCase();
  // With no case selected the present selection is set again, which still makes the panel read it
  // afresh.
  SelectItem(selected != nullptr ? selected->ItemId() : TheArmory().SelectedItem);
}

// What the slot holds now: its item, or in Addons mode the relic on that item. It is empty without
// a slot, and then no icon is marked as current.
std::optional<int> obj_ItemSelectionMenu::CurrentItem() const {
  const Inventory inventory = TheInventory();
  const std::optional<int> item = equipedIndex ? inventory.Equiped(*equipedIndex) : std::nullopt;
  return item && mode == SelectionMenuMode::Addons ? inventory.GetAddon(*item) : item;
}

Entries obj_ItemSelectionMenu::Listing() const {
  const Inventory inventory = TheInventory();
  Entries all = inventory.LoadAllItems();
  Entries list;
  if (!equipedIndex) {
    // Take keeps the order it is given, so within each group the entries that were loaded last
    // come first.
    std::ranges::reverse(all);
    for (const ItemType type : kRelicOrder) Take(list, all, ItemCase::Addon, type);
    for (const ItemCase itemCase : kCaseOrder) Take(list, all, itemCase);
  } else if (mode == SelectionMenuMode::Items) {
    Take(list, all, CaseOf(*equipedIndex));
  } else if (const auto host = inventory.Worn(*equipedIndex)) {
    // A relic is matched by its host's type alone. An empty slot has no host, so the list stays
    // empty and the notice appears.
    Take(list, all, ItemCase::Addon, host->TYPE);
  }
  return list;
}

void obj_ItemSelectionMenu::CreateButtons() const {
  const auto [w, h] = DisplaySize();
  // On a display of 1760 by 1040 this is (840, 120), just inside the sheet, which ends at 880.
  const Vec2 corner{w / 4 + w / 4.4, h / 2 - h / 2.6};
  const double cross = spr_CloseButton.width * mainScale;
  TheWorld().Create<obj_CloseItemSelectionMenu>(corner +
                                                Vec2{0, BelowBadges(Rect::Around(corner, cross, cross))});
  const Vec2 foot{w / 4, h - 37.5 * mainScale};
  if (mode == SelectionMenuMode::Addons) {
    TheWorld().Create<obj_MergeAddon>(foot);
  } else if (equipedIndex) {
    CreateCraftShortcut(SectionOf(*equipedIndex), foot);
  }
}

void obj_ItemSelectionMenu::CreateIcons() {
  const Entries list = Listing();
  noItems = list.empty();
  for (int k = 0; k < std::ssize(list); ++k) {
    // Entry 5 goes to column 1 of row 1, so it stands two cells from the left edge and one cell
    // below the first row.
    const int column = k % kColumns;
    const int row = k / kColumns;
    const Vec2 at{(column + 1) * InventoryCell(), FirstRow() + row * InventoryCell()};
    auto& icon = TheWorld().Create<obj_ItemIcon>(at, *this, list[k].index);
    // With 6 entries, icon 1 has entry 5 below it, while icon 2 would need an entry 6 and has
    // none.
    icon.iconBelow = k + kColumns < std::ssize(list);
    if (icon.itemIndex == CurrentItem()) TheStage().Cursor = &icon;
  }
}

// The pad has no wheel, so the grid brings the icon that it hops onto into view, clear of the buttons.
double obj_ItemSelectionMenu::ScrollToCursor() {
  const Handle<Instance> cursor = TheStage().Cursor;
  const Instance* focus = cursor.InPlay();
  // The exchange comes first so that the cursor is remembered without a pad too; a pad connected
  // later then causes no scroll for an old move.
  if (std::exchange(lastCursor, cursor) == cursor || !ThePad().connected) return 0;
  if (focus == nullptr || !focus->Is<obj_ItemIcon>()) return 0;
  // Gives 0 for an icon already within the band. With a band from 100 to 850, an icon at 950 gives
  // -100 and the grid moves up.
  return std::clamp(focus->y, FirstRow(), DisplaySize().y - 1.5 * InventoryCell()) - focus->y;
}

// A row down, and further where the badges reach over the sheet's top.
double obj_ItemSelectionMenu::FirstRow() const {
  const double cell = InventoryCell();
  const double width = obj_ItemIcon::WidthIn(mode);
  const double above = obj_ItemIcon::ReachAbove(width);
  const Rect row{cell - width, cell - above, kColumns * cell + width, cell + width};
  return cell + BelowBadges(row);
}

// On a plate, since it is white like the sheet.
void obj_ItemSelectionMenu::DrawEmptyNotice(Canvas& canvas) const {
  const Vec2 display = DisplaySize();
  const Vec2 at{display.x / 4 + 1, display.y / 2 + 1};
  // The notices have to follow the enum's order, and a mode without one would make at() throw.
  const std::string_view notice = kEmptyNotices.at(static_cast<std::size_t>(mode));
  const double width = display.x / 3 / mainScale;
  const TextLook look{.scale = mainScale};
  // Measured with the same width, spacing and look as the drawing below, so that the plate fits
  // the text.
  const Vec2 size = MeasureLongText(notice, width, 30 * mainScale, look);
  canvas.RoundRectangle(Rect::Around(at, size.x, size.y).Grown(30 * mainScale), kDarkGrey);
  DrawLongTextShadow(canvas, at, notice, width, 30 * mainScale, look);
}

void obj_CloseItemSelectionMenu::OnCreate() {
  clickable = true;
  sprite = spr_CloseButton;
  SetScale(TheSettings().GlobalScale);
}

void obj_CloseItemSelectionMenu::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Pressed && !TheStage().OnPanel && Covers(event.inRoom))
    CloseInventory();
}

// Four columns, centred at one to four cells, stay inside the sheet, which is five cells wide.
double InventoryCell() { return DisplaySize().x / 10; }

void OpenInventory(SelectionMenuMode mode, std::optional<EquipmentSlot> slot) {
  // While a menu is open a further call is ignored, even with another mode or slot.
  if (!IsInventoryOpen()) TheWorld().Create<obj_ItemSelectionMenu>({}, mode, slot);
}

void CloseInventory() { TheWorld().RemoveAll<obj_ItemSelectionMenu>(); }

bool IsInventoryOpen() { return TheWorld().Any<obj_ItemSelectionMenu>(); }

}  // namespace kelvoran
