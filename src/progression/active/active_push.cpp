#include "progression/active/active_push.h"

#include "actors/pickups/pickable.h"
#include "actors/player/player.h"
#include "actors/shots/proyectile.h"
#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// How far inside the ring it stands; 0 or less outside it.
double Inside(const Instance& centre, const Instance& body) {
  return obj_ActivePush::kReach + body.HalfWidth() - centre.DistanceTo(body);
}

void MoveAway(const Instance& centre, Instance& body, double distance) {
  body.MoveBy(Polar(distance, centre.DirectionTo(body)));
}

}  // namespace

void obj_ActivePush::OnEndStep() {
  if (selected) {
    selected = false;
    StartActive();
    PlaySound(snd_AbilityNix);
  }
  if (!IsActive()) return;
  if (obj_Player* body = player.Get()) PushAway(*body);
}

void obj_ActivePush::PushAway(obj_Player& centre) const {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (&actor == &centre || actor.ethereal || actor.fixed || !actor.canCollide) continue;
    const double inside = Inside(centre, actor);
    // Resistance and mass are percent points against it.
    const double share = (100 - actor.effectsResist - actor.mass) / 100;
    if (inside > 0 && share > 0) MoveAway(centre, actor, inside * share);
  }
  for (auto& shot : TheWorld().All<obj_Proyectile>()) {
    if (shot.IsBeam()) continue;
    if (const double inside = Inside(centre, shot); inside > 0) MoveAway(centre, shot, inside);
  }
  for (auto& loot : TheWorld().All<obj_PickableParent>()) {
    if (loot.giveDrop || Inside(centre, loot) <= 0) continue;
    const double speed = loot.speed;
    // Slowly at first: it speeds up on its way.
    loot.DrawTo(centre);
    loot.speed = speed + 0.01;
  }
}

}  // namespace kelvoran
