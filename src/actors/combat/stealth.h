#pragma once

namespace kelvoran {

class obj_AliveParent;

// How far the watcher sees an actor of that stealth level, by the present light. The view cones show it.
double ViewDistance(const obj_AliveParent& watcher, double stealthLvl);

}  // namespace kelvoran
