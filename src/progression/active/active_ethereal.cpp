/*
 * Takes away the player's solidity, collisions and vulnerability for the active time, then gives
 * them back and moves the body out of anything solid it stopped in.
 */
#include "progression/active/active_ethereal.h"

#include "actors/combat/collisions.h"
#include "actors/player/player.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "engine/runtime/solids.h"

namespace kelvoran {

void obj_ActiveEthereal::OnEndStep() {
  if (!selected) return;
  selected = false;
  StartActive();
  PlaySound(snd_AbilityEther);
  obj_Player* body = player.Get();
  if (body == nullptr) return;
  body->ethereal = true;
  body->focus = false;
  body->objective = {};
  body->solid = false;
  body->canCollide = false;
  body->invulnerable = true;
}

void obj_ActiveEthereal::OnActiveEnd() {
  obj_Player* body = player.Get();
  if (body == nullptr) return;
  // In rm_Space the body is not made solid at the end.
  if (!InRoom(rm_Space)) body->solid = true;
  body->canCollide = true;
  body->ethereal = body->invulnerable = false;
  // It comes out where it was heading; with no point in mind, ahead.
  const Vec2 aim{body->X, body->Y};
  // An aim of exactly 0, 0 counts as no point.
  const double way = aim == Vec2{} ? body->angle : Direction(body->Position(), aim);
  MoveOutOfSolids(TheWorld(), *body, way, kMaxUnstickDistance);
}

}  // namespace kelvoran
