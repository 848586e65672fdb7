#pragma once

namespace kelvoran {

class obj_AliveParent;

// Frames between checks, and what each adds to stealthCount.
inline constexpr int runStealthMax = 8;
inline constexpr double kGatheredPerCheck = 5;

// How far the watcher sees an actor of that stealth level, by the present light. The view cones show it.
double ViewDistance(const obj_AliveParent& watcher, double stealthLvl);

}  // namespace kelvoran
