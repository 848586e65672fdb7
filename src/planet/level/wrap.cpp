/*
 * Moves the world's objects by one offset when the window crosses the planet's edge, and clears
 * away what the window has left behind.
 */
#include "planet/level/wrap.h"

#include "actors/ai/mob_group.h"
#include "actors/bases/alive_parent.h"
#include "actors/pickups/pickable.h"
#include "actors/shots/proyectile_parent.h"
#include "actors/terrain/obstacles.h"
#include "actors/terrain/vision_blocker.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"

namespace kelvoran {
namespace {

template <class T>
void ShiftAll(Vec2 offset) {
  for (T& object : TheWorld().All<T>()) {
    // The ship keeps its place in the room. Objects are picked by base class, so one that belonged
    // to two of the lists in WrapWorld would move twice.
    if (TheStage().LandedShip != &object) object.Shift(offset);
  }
}

template <class T>
void RemoveAllOutside(const Rect& limits) {
  for (T& object : TheWorld().All<T>()) {
    if (!limits.Covers(object.Position())) object.Remove();
  }
}

}  // namespace

void WrapWorld(Vec2 offset) {
  ShiftAll<obj_MobGroupParent>(offset);
  ShiftAll<obj_AliveParent>(offset);
  ShiftAll<obj_PickableParent>(offset);
  ShiftAll<obj_ProyectileParent>(offset);
  ShiftAll<obj_VisionBlocker>(offset);
  ShiftAll<obj_CircularObstacle>(offset);
  ShiftAll<obj_DecalParent>(offset);
  ShiftAll<obj_Explosion>(offset);
  ShiftAll<SkyObject>(offset);
  TheWorld().CurrentScenery().backgrounds[0].offset += offset;
  // The view goes along by the same offset, or the picture would jump.
  TheView().CentreOn(TheView().Centre() + offset);
}

void RemoveOutside(const Rect& limits) {
  RemoveAllOutside<obj_MobGroupParent>(limits);
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction == kPlayerFaction || limits.Covers(actor.Position())) continue;
    // Set before Remove, so the mark is already there when the removal runs.
    actor.disappear = true;
    actor.Remove();
  }
  RemoveAllOutside<obj_PickableParent>(limits);
  RemoveAllOutside<obj_VisionBlocker>(limits);
  RemoveAllOutside<obj_CircularObstacle>(limits);
}

}  // namespace kelvoran
