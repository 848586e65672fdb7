#include "progression/active/active_chrono.h"

#include <algorithm>

#include "actors/bases/alive_parent.h"
#include "actors/shots/proyectile.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"

namespace kelvoran {
namespace {

// The weapon slots' timers, and the first of a kind's own.
constexpr int kSlowedTimers = 4;

void HalveStep(Instance& body) {
  const Vec2 step = body.Position() - body.previous;
  if (step != Vec2{}) body.MoveBy(step / -2);
}

}  // namespace

void obj_ActiveChrono::OnEndStep() {
  if (selected) {
    // Time slows from the next frame on.
    selected = false;
    StartActive();
    PlaySound(snd_AbilityChrono);
  } else if (IsActive()) {
    SlowDown();
  }
}

void obj_ActiveChrono::SlowDown() const {
  // Whatever ticks is held back one frame in two.
  const bool evenFrame = RoundToInt(timer[kActiveTimer].Left()) % 2 == 0;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction == kPlayerFaction) continue;
    if (evenFrame) {
      for (int index = 0; index < kSlowedTimers; ++index) {
        engine::Timer& clock = actor.timer[index];
        if (clock.IsRunning()) clock.Set(clock.Left() + 1);
      }
    }
    HalveStep(actor);
  }
  for (auto& shot : TheWorld().All<obj_Proyectile>()) {
    if (!shot.IsBeam()) HalveStep(shot);
  }
  if (!evenFrame) return;
  for (auto& blast : TheWorld().All<obj_Explosion>()) blast.frame = std::max(0.0, blast.frame - 1);
}

}  // namespace kelvoran
