/*
 * Keeps the title's picture of the save slots and shortens it when its end falls empty. Survey
 * fills it from the files and turns a tampered slot into an empty or unreadable one; Delete and
 * Trim change it afterwards. All three shorten it through DropLast, which also stores the new
 * count in the settings.
 */
#include "frontend/title/slot_summary.h"

#include <algorithm>

#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/mode_texts.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

SlotSummary SummaryOfGame(int slot, SlotStatus status) {
  const IniDocument save = IniDocument::Parse(GetIniString(slot));
  const double mode = save.ReadNumber("main", kGameModeKey, static_cast<int>(TheState().GameMode));
  return {.status = status,
          .death = save.ReadNumber("main", kPermadeathKey) != 0,
          .caption = {.index = slot,
                      .mode = ModeTitleString(static_cast<PlayMode>(RoundToInt(mode))),
                      .name = save.ReadText("main", kSaveNameKey),
                      .time = TimeString(save.ReadNumber("main", kTimeKey, -1)),
                      .points = ShownNumber(save.ReadNumber("score", kScoreKey))}};
}

// The fault may lie with the settings file, so the game is kept under another name.
SlotStatus EmptyTamperedSlot(int slot) {
  // Nothing is deleted unless this succeeds; otherwise the slot is left alone and shows as
  // unreadable.
  if (!SetSlotAside(slot)) return SlotStatus::Unreadable;
  DeleteSlot(slot);
  ShowInfo("Saves Deleted",
           "One of more save files where corrupted, modified externally or did not belong to this player and "
           "were deleted");
  return SlotStatus::Empty;
}

}  // namespace

void SlotSummaries::Survey() {
  slots.assign(TheSettings().SavesUsed, {});
  // Backwards, so that a run of empty slots at the end goes in one pass: of 4 slots with 2 and 3
  // empty, 3 is dropped, which makes 2 the last. An empty slot further in stays, and those after
  // it keep their numbers.
  for (int slot = Count() - 1; slot >= 0; --slot) {
    SlotSummary& summary = slots[slot];
    summary.status = CheckSlot(slot);
    const bool tampered = summary.status == SlotStatus::Tampered;
    if (tampered) summary.status = EmptyTamperedSlot(slot);
    if (summary.HoldsAGame()) summary = SummaryOfGame(slot, summary.status);
    // Slot 0 stays if it was merely empty, but goes if it was tampered with. DropLast destroys the
    // entry that summary refers to, so nothing may use it after this.
    if (summary.status == SlotStatus::Empty && slot == Count() - 1 && (slot != 0 || tampered)) DropLast();
  }
}

void SlotSummaries::Trim() {
  while (Count() > 1 && slots.back().status == SlotStatus::Empty) DropLast();
}

bool SlotSummaries::Delete(int slot) {
  // The game is gone once its file is empty, even if the settings file would not take the news.
  if (!DeleteSlot(slot) && CheckSlot(slot) != SlotStatus::Empty) return false;
  slots.at(slot) = {};
  if (slot != 0 && slot == Count() - 1) DropLast();
  return true;
}

bool SlotSummaries::AnyRunning() const {
  return std::ranges::count(slots, SlotStatus::Running, &SlotSummary::status) > 0;
}

void SlotSummaries::DropLast() {
  slots.pop_back();
  TheSettings().SavesUsed = Count();
  StoreSavesUsed();
}

}  // namespace kelvoran
