/*
 * Opens a whirl at the clamped point and keeps a handle to it until the active time ends.
 */
#include "progression/active/active_kinetics.h"

#include "actors/player/player.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "progression/active/kinetics_worm_hole.h"

namespace kelvoran {

obj_ActiveKinetics::obj_ActiveKinetics() : obj_FiredAblitityParent(AbilityId::Vortex, kWhite) {
  range = 400 + 80 * count;
}

void obj_ActiveKinetics::Act(obj_Player& body) {
  go = selected = false;
  StartActive();
  PlaySound(snd_AbilityVortex);
  vortex = &TheWorld().Create<obj_KineticsWormHole>(ClampedAim(body));
}

void obj_ActiveKinetics::OnActiveEnd() {
  // This only sets a flag: the whirl shrinks in its own steps and then removes itself.
  if (auto* whirl = vortex.Get()) whirl->dying = true;
}

}  // namespace kelvoran
