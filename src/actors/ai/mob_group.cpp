/*
 * Notes where a group began and the level's limit, which stays 0 without a level, and removes the
 * group once its member list is empty.
 */
#include "actors/ai/mob_group.h"

#include "core/controller_parent.h"
#include "core/game.h"

namespace kelvoran {

void obj_MobGroupParent::OnCreate() {
  iniX = x;
  iniY = y;
  if (const auto* level = TheWorld().First<obj_ControllerParent>()) limit = level->limit;
}

void obj_MobGroupParent::OnStep() {
  if (aliveMobs() == 0) Remove();
}

}  // namespace kelvoran
