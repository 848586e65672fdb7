/*
 * Keeps the armory's cases to one selection and routes presses and the pad's cursor to them.
 * PressCases finds the case for a press, while OnStep selects the one under the cursor.
 * TakeSelection clears the others and passes the item on to SelectItem.
 */
#include "progression/armory/case_parent.h"

#include "core/toolkit/gamepad.h"
#include "progression/armory/confirm_ring.h"
#include "progression/armory/depths.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory_state.h"

namespace kelvoran {

void obj_CaseParent::OnCreate() {
  depth = armory_depth::kLeftHalf;
  mainScale = TheSettings().GlobalScale;
  radius = 50 * mainScale;
}

void obj_CaseParent::OnStep() {
  const auto* ring = TheWorld().First<ConfirmRing>();
  // An armed case leaves the cursor to the halves of its ring.
  clickable = !IsInventoryOpen() && !(selected && ring != nullptr);

  Stage& stage = TheStage();
  if (!clickable || !ThePad().connected || stage.Cursor != this || stage.CursorSet) return;
  // The first case to answer sets this, and the check above then turns the others away while it
  // stays set.
  stage.CursorSet = true;
  if (!selected) Select();
}

void obj_CaseParent::TakeSelection(bool fold) {
  DisarmRing();
  for (auto& other : TheWorld().All<obj_CaseParent>()) {
    if (fold) {
      other.Fold();
    } else {
      other.Unselect();
    }
  }
  // Must follow the loop, which unselects this case too.
  selected = true;
  SelectItem(ItemId());
}

void obj_CaseParent::DrawDisc(Canvas& canvas, double border) const {
  canvas.Circle(Position(), radius, {kBlack, 0.5});
  canvas.Circle(Position(), radius - border, {selected ? kGreen : kBlack, 0.5}, {kDarkGrey, 0.5});
  canvas.MarkButton(Bounds());
}

void PressCases(Vec2 at) {
  if (TheStage().OnPanel || IsInventoryOpen()) return DisarmRing();
  // A press is dropped until ClickDelay has fallen below 0.
  if (TheArmory().ClickDelay >= 0) return;
  if (auto* ring = TheWorld().First<ConfirmRing>(); ring != nullptr && ring->Covers(at))
    return ring->Choose(at);

  DisarmRing();
  obj_CaseParent* nearest = nullptr;
  for (auto& other : TheWorld().All<obj_CaseParent>()) {
    const double distance = Distance(at, other.Position());
    // A press exactly at the reach misses.
    if (distance >= other.Reach()) continue;
    // Of two overlapping cases 30 and 20 away, the second wins. On a tie the one found first
    // stays.
    if (nearest == nullptr || distance < Distance(at, nearest->Position())) nearest = &other;
  }
  // Pressed only after the loop, once the nearest is known.
  if (nearest != nullptr) nearest->Press();
}

void UnselectCases() {
  DisarmRing();
  for (auto& other : TheWorld().All<obj_CaseParent>()) other.Unselect();
}

// Null when no case is selected.
obj_CaseParent* SelectedCase() {
  for (auto& other : TheWorld().All<obj_CaseParent>()) {
    if (other.IsSelected()) return &other;
  }
  return nullptr;
}

}  // namespace kelvoran
