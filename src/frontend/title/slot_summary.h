#pragma once

#include <vector>

#include "core/saves/slots.h"
#include "core/scores/scores.h"

namespace kelvoran {

// What the title knows of a slot. It is never Tampered: such a slot is emptied when it is found.
struct SlotSummary {
  bool HoldsAGame() const { return status == SlotStatus::Running || status == SlotStatus::Finished; }

  SlotStatus status = SlotStatus::Empty;
  // Permanent death is on.
  bool death = false;
  SlotCaption caption;
};

// The summaries of the slots in use, kept in step with their files and with SavesUsed.
class SlotSummaries {
 public:
  // Reads every slot. One that fails the cross-check is set aside, with a panel to say so.
  void Survey();
  // Drops the empty slots at the end of the list. Slot 0 stays.
  void Trim();
  // The last slot, unless it is slot 0, also leaves the list. False if the file could not be changed.
  [[nodiscard]] bool Delete(int slot);

  int Count() const { return static_cast<int>(slots.size()); }
  // Beyond the last, an empty one.
  SlotSummary Of(int slot) const { return slot < Count() ? slots.at(slot) : SlotSummary{}; }
  bool AnyRunning() const;

 private:
  void DropLast();

  std::vector<SlotSummary> slots;
};

}  // namespace kelvoran
