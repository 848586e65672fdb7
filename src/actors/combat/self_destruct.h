#pragma once

#include "core/vocabulary.h"

// A hacked device's last five and a half seconds.
namespace kelvoran {

class obj_AliveParent;

// Frames from the start of the countdown to the blast.
inline constexpr double kCountdownFrames = 5.5 * kSecond;

void StartSelfDestruct(obj_AliveParent& device);

// Counts down, and at the end hits everything within the slot's aoeRange and leaves the device at 0 hp.
// True while the countdown runs, and in the frame of the blast.
bool SelfDestructStep(obj_AliveParent& device, int slotIndex);

// The warning and the seconds left, in room units; nothing without a countdown.
void SelfDestructDraw(Canvas& canvas, const obj_AliveParent& device);

}  // namespace kelvoran
