/*
 * Copies what a search needs to know of an actor, except the body, which is held by reference and
 * so must outlive the Searcher.
 */
#include "actors/ai/searcher.h"

#include "actors/bases/alive_parent.h"

namespace kelvoran {

Searcher::Searcher(const obj_AliveParent& actor)
    : body(actor),
      faction(actor.faction),
      perceptionDist(actor.perceptionDist),
      hunger(actor.hunger),
      enemyTypePreference(actor.enemyTypePreference),
      neutral(actor.neutral) {}

}  // namespace kelvoran
