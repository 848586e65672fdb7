#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/vocabulary.h"
#include "home/research/stat_sheet.h"

namespace kelvoran {

// What the research screen knows about one kind of creature or machine. Not every kind has an entry.
struct ResearchEntry {
  ResearchKind kind;
  std::string_view name;
  Sprite icon;
  // Its picture is a portrait, and is not turned with the others.
  bool upright = false;
  bool animated = false;
  // Of creatures only.
  std::string_view habitats = {};
  // The sheet, or the kind of creature whose sheet it is; neither for a kind without a stat sheet.
  StatSheet (*stats)() = nullptr;
  std::optional<CreatureKind> specimen = std::nullopt;
  // The description, then the findings. A creature's come one a level, and a machine's all at once. "{0}"
  // stands for the present cost of a respawn, and "{1}" for the crystal that the emergency warp asks for.
  std::array<std::string_view, 6> lore{};
};

// Each by rising kind.
std::span<const ResearchEntry> BioEntries();
std::span<const ResearchEntry> TechEntries();

// It has a name, a picture and a description.
constexpr bool IsWhole(const ResearchEntry& entry) {
  return !entry.name.empty() && entry.icon && !entry.lore.front().empty();
}

// Whether a table has one entry for each kind of its list, in the order of the list, less those that have
// none; and whether each entry is whole.
template <class Kind, std::size_t entries, std::size_t without>
constexpr bool CoversEveryKind(const ResearchEntry (&table)[entries], const Kind (&withoutEntry)[without],
                               int kinds) {
  if (entries + without != static_cast<std::size_t>(kinds)) return false;
  std::size_t next = 0;
  for (int index = 0; index < kinds; ++index) {
    bool hasNone = false;
    for (const Kind kind : withoutEntry) hasNone = hasNone || Index(kind) == index;
    if (hasNone) continue;
    if (next == entries) return false;
    const ResearchEntry& entry = table[next++];
    if (entry.kind != ResearchKind(static_cast<Kind>(index))) return false;
    if (!IsWhole(entry)) return false;
  }
  return next == entries;
}

// Empty for a kind without one.
StatSheet SheetOf(const ResearchEntry& entry);

// What it has unlocked, where it lives, and as much of its lore as the running game has researched.
std::string ResearchText(ResearchType type, const ResearchEntry& entry);

// The sheet of a new actor of a kind, which is made weaker in training as it would be in play.
StatSheet SpecimenStats(obj_AliveParent& specimen);

template <class Actor>
StatSheet StatsOf() {
  Actor specimen;
  return SpecimenStats(specimen);
}

}  // namespace kelvoran
