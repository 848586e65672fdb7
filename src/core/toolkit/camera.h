#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// The default view, and the widest.
inline constexpr double kMaxViewWidth = 2000;

// Sizes the view to the display times `zoom`, and sets Zoom. 0 or less gives the default view.
void SetZoom(double zoom = 0);
// One frame's worth of a smooth zoom, until the view is that narrow or that wide.
void ZoomIn(double minimum = 0);
void ZoomOut(double maximum = 1, double increment = 0);
// Fits the view to the display, as the menu screens want it.
void AddaptView();

// Whether any part of the body may be in view, or within `margin` of it.
bool OnView(const Instance& body, double margin = 0);
bool CoorOnView(Vec2 point);

// Starts the level's shake, or gives the running one a new length; 0 frames end it. The second form also
// sets the strengths of the pad's motors.
void ShakeScreen(double frames = 12);
void ShakeScreen(double frames, double rightStrength, double leftStrength);
// Lifts the black cover, once the level is built.
void BlackScreen();

// Scrolls the two star layers for one frame in which the camera moved by `moved`. They also drift along
// `backgroundDir`, which slowly turns.
void MoveBackground(double& backgroundDir, Vec2 moved);
// The same for a map, whose stars lie further off. It measures the view's movement since `previousView`.
void MoveBackgroundMap(double& backgroundDir, Vec2& previousView);

}  // namespace kelvoran
