#pragma once

#include "actors/ai/searcher.h"

namespace kelvoran {

// Whether the watcher can see the target on a planet, past the bushes and other blockers. A target that it
// all but touches is always seen, and loses its stealth against the watcher's faction.
bool OnSight(const Searcher& watcher, obj_AliveParent& target);
// The same where nothing blocks the view or hides anyone.
bool OnSightSpace(const Searcher& watcher, obj_AliveParent& target);
// Of the player; false while there is none.
bool OnSight(const Searcher& watcher);
bool OnSightSpace(const Searcher& watcher);

// Two tests that ask only whether the target's surroundings are open: they cast three short lines round it.
// This one lets two who share a hiding place see each other.
bool OnSightBACKUP(const obj_AliveParent& watcher, const obj_AliveParent& target);
// This one respects hiding and exposes on contact, and the watcher may also peer out of its hiding place.
bool OnSightBackUP2(const obj_AliveParent& watcher, obj_AliveParent& target);

// Whether the body is within the player's perception, wherever the view is.
bool OnViewUNUSED(const Instance& body);

}  // namespace kelvoran
