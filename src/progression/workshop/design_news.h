#pragma once

#include "actors/items/crafting_templates.h"

namespace kelvoran {

// Whether the design has been researched, and whether it has been looked at since.
bool IsResearched(const CraftingTemplate& design);
bool IsNewDesign(const CraftingTemplate& design);
// Designs of the kind or section that have been researched and not yet looked at.
int NewDesigns(CraftKind kind);
int NewDesigns(CraftSection section);

// The first look at a researched design takes its "!" off, and off its kind and section, for good. Later
// looks change nothing.
void MarkDesignSeen(const CraftingTemplate& design);

}  // namespace kelvoran
