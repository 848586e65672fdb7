#pragma once

#include <optional>

#include "core/factions.h"
#include "core/game_object.h"
#include "core/toolkit/floating_motion.h"

namespace kelvoran {

class obj_AliveParent;

// A scale step a frame, before the first turn of the breath sets the usual pace.
inline constexpr double kFirstBreath = 1.0 / 480;

// A drift in a random direction and a first breath out, which every pickup and the space chest take when
// made.
void StartFloating(FloatingMotion& motion);

// The base of everything that can be collected. A pickup is no actor: shots pass it and it has no life.
class obj_PickableParent : public GameObject, public FloatingMotion {
 public:
  // Chooses its drift and its first breath.
  void OnCreate() override;
  // A bare pickable only drifts.
  void OnStep() override;

  // Sends it flying to the collector, faster and faster.
  virtual void DrawTo(obj_AliveParent& collector);

  // It is on its way to `nearest`.
  bool giveDrop = false;
  Handle<obj_AliveParent> nearest;
  // The collector's side, once it is being drawn in.
  std::optional<Faction> recipientFaction;
};

}  // namespace kelvoran
