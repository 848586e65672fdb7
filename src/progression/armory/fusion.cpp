/*
 * Lets the player pick relics and fuse them into one for crystal. The first press on the button
 * starts the picking, Toggle keeps the picks, the price and the preview up to date, and the next
 * press tries the fusion. Success and cancelling both finish in End, which empties the picks and
 * removes the cancel button.
 */
#include "progression/armory/fusion.h"

#include <algorithm>

#include "actors/items/inventory.h"
#include "core/game.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_icon.h"

namespace kelvoran {

void obj_MergeAddon::OnDraw(Canvas& canvas) {
  if (!selected) {
    DrawFace(canvas, kWhite, "FUSION RELICS");
  } else if (picks.size() < 2) {
    // The number of picks is tested before the price, as cost may still hold the value of an
    // earlier preview.
    DrawFace(canvas, kGreen, "SELECT 2 OR MORE RELICS", kGreen);
  } else if (cost <= TheState().Crystal) {
    const Color rim = CrystalColor();
    DrawFace(canvas, rim, "CONFIRM FUSION FOR " + ShownNumber(cost) + " CRYSTAL", CrystalColor());
  } else {
    DrawFace(canvas, kDarkGrey, ShownNumber(cost) + " CRYSTAL NEEDED", kDarkGrey);
  }
}

bool obj_MergeAddon::HasPicked(int relic) const { return std::ranges::count(picks, relic) > 0; }

void obj_MergeAddon::Toggle(int relic) {
  // Erasing reports how many entries went, so a relic that was not among the picks is added and
  // one that was is dropped.
  if (std::erase(picks, relic) == 0) picks.push_back(relic);
  SelectItem(std::nullopt);
  if (const std::optional<Fusion> preview = TheInventory().PreviewFusion(picks)) {
    cost = preview->cost;
    TheItemDisplayer().ShowPreview(preview->relic);
  }
}

void obj_MergeAddon::End() {
  selected = false;
  picks.clear();
  TheWorld().RemoveAll<obj_CancelMergeAddon>();
}

void obj_MergeAddon::OnPress() {
  ClickSound();
  if (selected) return Confirm();
  selected = true;
  // A whole button higher, or one press could confirm and cancel at once.
  TheWorld().Create<obj_CancelMergeAddon>({x, y - height - 1});
}

void obj_MergeAddon::Confirm() {
  // Either refusal leaves the picks and the mode as they are, so the player can add relics or
  // cancel.
  switch (TheInventory().Fuse(picks)) {
    case FuseResult::TooFewRelics:
      return WarningPopUp("You have to select 2 or more addons boss!");
    case FuseResult::NotEnoughCrystal:
      return WarningPopUp("We don't have enough crystal boss!");
    case FuseResult::Done:
      RefreshItemIcons();
      // The first pick has to be read before End empties the list.
      SelectItem(picks.front());
      End();
  }
}

void obj_CancelMergeAddon::OnDraw(Canvas& canvas) { DrawFace(canvas, kRed, "CANCEL FUSION", kRed); }

void obj_CancelMergeAddon::OnPress() {
  ClickSound();
  SelectItem(std::nullopt);
  if (obj_MergeAddon* fusion = RunningFusion()) fusion->End();
}

obj_MergeAddon* RunningFusion() {
  auto* button = TheWorld().First<obj_MergeAddon>();
  // A button that exists but is not selecting also gives null, so callers need only one test.
  return button != nullptr && button->IsSelecting() ? button : nullptr;
}

}  // namespace kelvoran
