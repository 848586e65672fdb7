/*
 * Answers which designs are researched or still new, and keeps the counts of new ones for each
 * kind and section. The answers come straight from the shared state; MarkDesignSeen changes it
 * there first and then writes the same values to the save.
 */
#include "progression/workshop/design_news.h"

#include <algorithm>

#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

// The enum's value is both the index of a count and the number in its save key, so reordering the
// enum would mix up saved counts.
std::size_t Place(auto number) { return static_cast<std::size_t>(number); }

}  // namespace

bool IsResearched(const CraftingTemplate& design) { return TheState().DiscoveredItem.at(design.DISCID); }

bool IsNewDesign(const CraftingTemplate& design) {
  return IsResearched(design) && TheState().DiscoveredItemNew.at(design.DISCID);
}

int NewDesigns(CraftKind kind) { return TheState().DiscoveredCase.at(Place(kind)); }

int NewDesigns(CraftSection section) { return TheState().DiscoveredType.at(Place(section)); }

void MarkDesignSeen(const CraftingTemplate& design) {
  // Without this, a second press on the same design would lower the counts again, at the cost of
  // another design's mark.
  if (!IsNewDesign(design)) return;
  Discoveries& known = TheState();
  const std::size_t kind = Place(design.CASEID);
  const std::size_t section = Place(design.TYPEID());
  known.DiscoveredItemNew.at(design.DISCID) = false;
  // A damaged save may have counted short, and a count below none would hide the next design's mark.
  known.DiscoveredCase.at(kind) = std::max(known.DiscoveredCase.at(kind) - 1, 0);
  known.DiscoveredType.at(section) = std::max(known.DiscoveredType.at(section) - 1, 0);

  const SaveOpen save;
  save->WriteNumber("items", Numbered(kDiscoveredItemNewKey, design.DISCID), 0);
  save->WriteNumber("items", Numbered(kDiscoveredCaseKey, static_cast<int>(kind)),
                    known.DiscoveredCase.at(kind));
  save->WriteNumber("items", Numbered(kDiscoveredTypeKey, static_cast<int>(section)),
                    known.DiscoveredType.at(section));
}

}  // namespace kelvoran
