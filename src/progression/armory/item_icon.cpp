#include "progression/armory/item_icon.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "assets/sprites.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory/depths.h"
#include "progression/armory/fusion.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/slot_case.h"
#include "progression/armory_state.h"

namespace kelvoran {
namespace {

constexpr int kWobbleFrames = 24;
constexpr double kBreath = 1.0 / 480;
// An attached relic's height, as a share of its item's.
constexpr double kRelicShare = 0.45;
// The disc at rest, across, as a share of the icon's width.
constexpr double kDiscShare = 1.5;

TextLook LevelLook() { return {.scale = 0.8 * TheSettings().GlobalScale}; }

}  // namespace

obj_ItemIcon::obj_ItemIcon(const obj_ItemSelectionMenu& menu, int index) : itemIndex(index), menu(menu) {
  clickable = true;
  depth = armory_depth::kIcons;
}

void obj_ItemIcon::OnCreate() {
  mainScale = TheSettings().GlobalScale;
  iconWidth = WidthIn(menu.mode);
  StartBreathing(TheRandom().Real(0.9, 1.1), kBreath);
  Refresh();
}

void obj_ItemIcon::OnStep() {
  Drift(10);
  Breathe(0.9, 1.1, kBreath);
  // Of the fusion mark.
  angle -= 1;
  if (IsSelected()) {
    item.NEW = false;
    ownPointerCount = std::max(ownPointerCount.value_or(kWobbleFrames) - 1, 0);
  } else {
    ownPointerCount.reset();
  }
  if (!IsSelected() || RunningFusion() != nullptr) confirmAttach = false;
}

// The grid scrolls under the wheel and the finger, past the top and the bottom.
void obj_ItemIcon::OnDraw(Canvas& canvas) {
  canvas.MarkScrolling(true);
  DrawCircles(canvas);
  DrawPicture(canvas);
  canvas.MarkButton(Bounds());
  const Vec2 corner{iconWidth, -iconWidth};
  if (item.NEW) DrawTextBorder(canvas, Position() + corner / 1.5, "!", {.color = kRed, .scale = 1.5});
  DrawLevel(canvas);
  if (confirmAttach) DrawAttachNote(canvas);
  canvas.MarkScrolling(false);
}

void obj_ItemIcon::Press() {
  ClickSound();
  if (obj_MergeAddon* fusion = RunningFusion()) {
    fusion->Toggle(itemIndex);
  } else if (!IsSelected()) {
    SelectItem(itemIndex);
  } else if (menu.mode == SelectionMenuMode::Items) {
    Equip();
  } else if (menu.mode == SelectionMenuMode::Addons && std::exchange(confirmAttach, true)) {
    Attach();
  }
}

void obj_ItemIcon::Refresh() {
  const Inventory inventory = TheInventory();
  const std::optional<WornItem> record = inventory.Merged(itemIndex);
  if (!record) return Remove();
  item = *record;
  blackBorder = inventory.IsEquiped(itemIndex) || inventory.GetItem(itemIndex);
}

bool obj_ItemIcon::IsSelected() const { return TheArmory().SelectedItem == itemIndex; }

void obj_ItemIcon::Equip() const {
  for (auto& slotCase : TheWorld().All<SlotCase>()) {
    if (slotCase.equipedIndex != menu.equipedIndex) continue;
    TheInventory().Equip(itemIndex, slotCase.equipedIndex);
    slotCase.Unfold();
  }
  CloseInventory();
}

void obj_ItemIcon::Attach() const {
  Inventory inventory = TheInventory();
  const std::optional<int> host = menu.equipedIndex ? inventory.Equiped(*menu.equipedIndex) : std::nullopt;
  if (host) inventory.Attach(itemIndex, *host);
  CloseInventory();
}

double obj_ItemIcon::WidthIn(SelectionMenuMode mode) {
  const double width = (mode == SelectionMenuMode::Items ? 100 : 50) * TheSettings().GlobalScale;
  return std::min(width, InventoryCell() / kDiscShare);
}

double obj_ItemIcon::ReachAbove(double width) {
  return std::max(kDiscShare * width / 2, width / 2 + MeasureText("L: 0", LevelLook()).y);
}

double obj_ItemIcon::CircleScale() const {
  const int count = ownPointerCount.value_or(0);
  const double swing = std::abs(count % 10 - 5) / 10.0;
  return iconWidth / spr_Circle.width * (kDiscShare + swing * count / kWobbleFrames);
}

void obj_ItemIcon::DrawCircles(Canvas& canvas) const {
  const double scale = CircleScale();
  const auto circle = [&](Color color, double share = 1) {
    DrawWithShadow(canvas, spr_Circle, Position(), {1, 1}, {.scale = share * scale, .tint = color});
  };
  if (IsSelected()) circle(kOrange, 0.8);
  if (const obj_MergeAddon* fusion = RunningFusion(); fusion != nullptr && fusion->HasPicked(itemIndex)) {
    DrawWithShadow(canvas, spr_ChangeWeapon, Position(), {3, 3},
                   {.scale = 2 * scale, .angle = angle, .tint = kGreen});
  }
  if (confirmAttach) {
    circle(CrystalColor());
  } else if (menu.CurrentItem() == itemIndex) {
    circle(kGreen);
  } else if (blackBorder) {
    circle(kDarkGrey);
  }
}

void obj_ItemIcon::DrawPicture(Canvas& canvas) const {
  const Vec2 at = Position() + floatingOffset;
  const Vec2 shadow = Vec2{2, 2} * floatingScaleFactor;
  const double height = iconWidth * floatingScaleFactor;
  DrawWithShadow(canvas, item.SIDE, at, shadow, {item.SPRITEINDEX, height / item.SIDE.height});
  if (!item.addonTop) return;
  DrawWithShadow(canvas, item.addonTop, at, shadow,
                 {item.addonIndex, kRelicShare * height / item.addonTop.height});
}

// Its size does not grow with the GUI scale, the icon's does. At a small scale the note gives way down by the
// least that keeps its letters off the disc. At a large one the row below comes up to it, and it rises by the
// least that keeps its letters off that row's disc and level, and is set smaller where the room between the
// two rows is lower than its letters. With no icon below it keeps its place and size.
void obj_ItemIcon::DrawAttachNote(Canvas& canvas) const {
  static_assert(kAttachCost == 50, "The note names the price");
  constexpr std::string_view kNote = "Attach for#50 Crystal";
  const double disc = kDiscShare * iconWidth / 2;
  const double below = InventoryCell() - std::max(disc, LevelReach(iconWidth));
  TextLook look{.color = CrystalColor()};
  const auto middle = [&](double inkTop) {
    return inkTop + (MeasureTextBorder(kNote, look).y / 2) - InkDepth(kNote, look).top;
  };
  double at = std::max(1.2 * iconWidth, middle(disc));
  const InkDepths ink = InkDepth(kNote, look);
  const double inkBottom = at - (MeasureTextBorder(kNote, look).y / 2) + ink.bottom;
  if (iconBelow && inkBottom > below) {
    constexpr double kLeast = 0.5;
    look.scale = std::clamp((below - disc) / (ink.bottom - ink.top), kLeast, 1.0);
    const InkDepths fitted = InkDepth(kNote, look);
    at = middle(std::max(disc, below - (fitted.bottom - fitted.top)));
  }
  DrawTextBorder(canvas, {x, y + at}, kNote, look);
}

// How far above the icon's place the tag of its level reaches: its middle stands a quarter of its height
// above the icon's top, as DrawLevel sets it.
double obj_ItemIcon::LevelReach(double width) {
  return (width / 2) + (0.75 * MeasureText("L: 0", LevelLook()).y);
}

// On a tag astride the corner, where it hides little of a small picture.
void obj_ItemIcon::DrawLevel(Canvas& canvas) const {
  const std::string level = "L: " + ShownNumber(item.LVL);
  const TextLook look = LevelLook();
  const Vec2 size = MeasureText(level, look);
  const Vec2 at = Position() - Vec2{iconWidth, iconWidth + size.y / 2} / 2;
  canvas.RoundRectangle(Rect::Around(at, size.x + 10 * mainScale, size.y), kDarkGrey);
  DrawTextBorder(canvas, at, level, look);
}

void RefreshItemIcons() {
  for (auto& icon : TheWorld().All<obj_ItemIcon>()) icon.Refresh();
}

}  // namespace kelvoran
