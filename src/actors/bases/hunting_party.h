#pragma once

#include "core/game_object.h"

namespace kelvoran {

class obj_AliveParent;

// Something that hunts with one mind without being an actor itself, such as a formation of ships. Like an
// actor, it loses an objective that turns into a ghost.
class HuntingParty : public GameObject {
 public:
  Handle<obj_AliveParent> objective;
};

}  // namespace kelvoran
