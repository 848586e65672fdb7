/*
 * Turns an entry and the running game's progress into what a research page shows: a text and a
 * stat sheet. Both are made afresh on each call, so they follow the current level, costs and play
 * mode.
 */
#include "home/research/research_entry.h"

#include <utility>

#include "actors/bases/alive_parent.h"
#include "actors/combat/tiers.h"
#include "core/ability_table.h"
#include "core/game.h"
#include "core/respawn.h"
#include "creatures/make_creature.h"
#include "home/research/unlocks.h"

namespace kelvoran {
namespace {

std::string UnlockLine(ResearchKind kind, int level) {
  if (kind.type == ResearchType::Tech) return UnlockedText(kind.index, level);
  const std::optional<AbilityId> ability = MonsterAbility(kind.index);
  return ability ? std::string(AbilityName(ability)) + " hability" : "";
}

// Fills only the first such blank, and leaves a text without one unchanged.
void FillIn(std::string& text, std::string_view blank, double figure) {
  const std::size_t at = text.find(blank);
  if (at != std::string::npos) text.replace(at, blank.size(), ShownNumber(figure));
}

}  // namespace

std::string ResearchText(ResearchType type, const ResearchEntry& entry) {
  const bool bio = type == ResearchType::Bio;
  const int level = TheState().ResearchOf(entry.kind).level;
  std::string text;
  if (const std::string unlocked = UnlockLine(entry.kind, level); !unlocked.empty()) {
    text = "Unlocked: " + unlocked + ".##";
  }
  if (bio) text.append("Habitats: ").append(entry.habitats).append("##");
  text += entry.lore.front();
  // Starts at 1, as the description is already in. At level 2 a creature shows findings 1 and 2,
  // while a machine shows all; unused places are empty and skipped.
  for (int line = 1; line < std::ssize(entry.lore) && (!bio || line <= level); ++line) {
    if (!entry.lore.at(line).empty()) text.append("##- ").append(entry.lore.at(line));
  }
  FillIn(text, "{0}", GetRespawnCost());
  FillIn(text, "{1}", TheState().RespawnCost);
  return text;
}

StatSheet SheetOf(const ResearchEntry& entry) {
  if (entry.specimen) return SpecimenStats(*MakeCreature(*entry.specimen));
  return entry.stats != nullptr ? entry.stats() : StatSheet();
}

StatSheet SpecimenStats(obj_AliveParent& specimen) {
  // The tier must drop before the stats are read, or the sheet would show full strength.
  if (TheState().GameMode == PlayMode::Training) specimen.DecreaseTier(kTrainingFactor);
  return GetStats(specimen);
}

}  // namespace kelvoran
