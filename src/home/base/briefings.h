#pragma once

#include <optional>

#include "core/vocabulary.h"

// What the home screens tell the player about the mission.
namespace kelvoran {

// Opens the briefing of the present mode. The sector map does so by itself until it has been seen once.
void ShowMissionInfo();

// The countdown to a sun's eclipse, which explains itself when it is tapped. For a screen pass; `scale`
// multiplies the GUI scale.
void DrawSystemEclipse(Canvas& canvas, Vec2 at, double frames, double scale = 1.5);
// Where a tap opens the banner's panel: about what it shows, and nowhere while it shows nothing.
std::optional<Rect> SystemEclipseHitBox(Vec2 at, double frames, double scale = 1.5);
// The size of what it shows for that many frames, with figures as wide as noughts; none while it shows
// nothing.
Vec2 MeasureSystemEclipse(double frames, double scale = 1.5);

}  // namespace kelvoran
