#pragma once

#include <optional>
#include <string>

#include "core/saves/save_texts.h"

// The save slots on disk. Each has a file with its two texts, and the settings file keeps a copy of its score
// and clock, against which the title checks it.
namespace kelvoran {

// Far more than anybody will fill; a settings file that claims more is damaged.
inline constexpr int kMaxSlots = 1000;

// A real game's two texts take some ten kilobytes, and a week of dives into wormholes adds a megabyte. A slot
// file whose texts, saved again, could come to more is no game of ours, and the game never writes one: so a
// game that it has loaded it can always save again, and what it saves it loads.
inline constexpr std::size_t kLargestSlotTexts = std::size_t{4} << 20;

std::string SlotFileName(int slot);

// Empty if the slot cannot be read just now. A slot without a game has two empty texts.
std::optional<SlotTexts> ReadSlot(int slot);
// The save text on disk, or "".
std::string GetIniString(int slot);
// The present slot's items text on disk, or else the one in memory.
std::string GetIniStringItems();

enum class SlotStatus {
  Empty,
  Running,
  Finished,
  // Its score or clock differs from the copies.
  Tampered,
  // A file could not be read. The game may be perfectly good: leave it alone.
  Unreadable,
};

// The cross-check.
SlotStatus CheckSlot(int slot);

// The hand-over from the title. Continuing loads the slot's texts into memory; if that fails, InitGame must
// not follow, or a new game would take the slot. Beginning empties the texts, in memory and in the file, and
// first sets aside a file that holds anything.
[[nodiscard]] bool LoadSlot(int slot);
bool BeginSlot(int slot);
// Empties the slot's file and resets its copies. SavesUsed is the caller's.
bool DeleteSlot(int slot);
// Renames the slot's file, so that a game that is about to be dropped can still be rescued by hand.
[[nodiscard]] bool SetSlotAside(int slot);
// Writes SavesUsed to the settings file.
bool StoreSavesUsed();

// Writes the running game's texts into its slot, with its copies and the totals.
[[nodiscard]] bool WriteRunningSlot();
// For start-up: finishes or drops the writes that were cut off, and rebuilds the count and the copies of a
// settings file that was lost. Returns the number of slots in use.
int RecoverSlots();

}  // namespace kelvoran
