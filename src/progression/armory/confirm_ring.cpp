/*
 * Lays a two-choice disc over an armed slot case and turns the chosen half into a call of
 * OpenInventory. OnCreate sizes the ring and makes two RingHalf objects, between which the pad's
 * cursor moves and whose focus DrawChoice shows. OnRemove takes the halves away and gives the
 * cursor back to the case. Choose acts on the slot copied at construction, so it need not reach
 * the case again.
 */
#include "progression/armory/confirm_ring.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory/slot_case.h"

namespace kelvoran {
namespace {

// It is narrower than a case and touches its twin, so that up and down hop between the two and sideways
// leaves the ring.
class RingHalf : public GameObject {
 public:
  explicit RingHalf(double ringRadius) : ringRadius(ringRadius) { clickable = true; }

  Rect Bounds() const override { return Rect::Around(Position(), ringRadius / 2, ringRadius); }

 private:
  double ringRadius;
};

std::string_view NewRelicsText(ItemType type) {
  switch (type) {
    case ItemType::Suit:
      return " new suit relics!";
    case ItemType::Hull:
      return " new hull relics!";
    case ItemType::Mele:
      return " new mele/eraser relics!";
    default:
      return " new ranged relics!";
  }
}

}  // namespace

ConfirmRing::ConfirmRing(SlotCase& armed) : owner(&armed), slot(armed.equipedIndex) {}

void ConfirmRing::OnCreate() {
  mainScale = TheSettings().GlobalScale;
  confirmRadius = 150 * mainScale;
  // At scale 1 the radius is 150, so the halves sit 75 above and 75 below the middle, each 75 wide
  // and 150 high, and meet exactly on the bar.
  itemHalf = &TheWorld().Create<RingHalf>({x, y - confirmRadius / 2}, confirmRadius);
  relicHalf = &TheWorld().Create<RingHalf>({x, y + confirmRadius / 2}, confirmRadius);
  if (TheStage().Cursor == owner) TheStage().Cursor = itemHalf;
}

void ConfirmRing::OnDrawOverWorld(Canvas& canvas) {
  canvas.Circle(Position(), confirmRadius, kWhite);
  // It hides the cases beneath it, and takes the presses there.
  canvas.MarkCover();
  canvas.Circle(Position(), 0.9 * confirmRadius, kBlack, kDarkGrey);
  canvas.Rectangle(Rect::Around(Position(), 1.9 * confirmRadius, 0.2 * confirmRadius), kWhite);
  DrawChoice(canvas, -confirmRadius / 2, "Item", itemHalf);
  DrawRelicHalf(canvas);
}

void ConfirmRing::OnRemove() {
  Handle<Instance>& cursor = TheStage().Cursor;
  // The cursor returns to the case only if it rests on one of the halves; one that has moved
  // elsewhere stays put.
  if (cursor == itemHalf || cursor == relicHalf) cursor = owner;
  TheWorld().RemoveAll<RingHalf>();
}

void ConfirmRing::Choose(Vec2 point) {
  ClickSound();
  Remove();
  // Down is positive, so a point exactly on the middle line counts as the lower half. There, an
  // empty slot closes the ring and opens nothing.
  if (point.y < y) {
    OpenInventory(SelectionMenuMode::Items, slot);
  } else if (TheInventory().Equiped(slot)) {
    OpenInventory(SelectionMenuMode::Addons, slot);
  }
}

// The notes share the room between the bar and the word.
void ConfirmRing::DrawRelicHalf(Canvas& canvas) const {
  constexpr double kFirstNote = 0.19;
  constexpr double kNoteHeight = 0.135;
  const Inventory inventory = TheInventory();
  double down = kFirstNote;
  const auto note = [&](const std::string& text, Color color) {
    DrawTextBorder(canvas, {x, y + down * confirmRadius}, text, {.color = color, .scale = 0.75 * mainScale});
    down += kNoteHeight;
  };
  for (const ItemType type : RelicTypesFor(slot)) {
    const int count = inventory.NewAddons(type);
    if (count > 0) note(std::to_string(count).append(NewRelicsText(type)), kRed);
  }
  if (!inventory.Equiped(slot)) note("Equip an item first", kLightGrey);
  // The word moves down only when the notes need it: with one note it stays at 0.5 of the radius,
  // with two it goes to 0.56.
  DrawChoice(canvas, std::max(0.5, down + 0.1) * confirmRadius, "Relic", relicHalf);
}

void ConfirmRing::DrawChoice(Canvas& canvas, double down, std::string_view label,
                             const Handle<Instance>& half) const {
  const bool focused = ThePad().connected && TheStage().Cursor == half;
  DrawTextShadow(canvas, {x, y + down}, label,
                 {.color = focused ? kGreen : kWhite, .scale = 1.5 * mainScale});
}

void DisarmRing() { TheWorld().RemoveAll<ConfirmRing>(); }

}  // namespace kelvoran
