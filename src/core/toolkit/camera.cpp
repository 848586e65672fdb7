/*
 * Sizes the shared view, tells what lies within it, and scrolls the star layers as it moves. The
 * zoom functions write the view's size at once, so later tests use the new one. Both background
 * functions turn the caller's drift direction a little, so they suit one call a frame.
 */
#include "core/toolkit/camera.h"

#include <algorithm>
#include <utility>

#include "core/controller_parent.h"
#include "core/game.h"
#include "core/overlay_base.h"

namespace kelvoran {
namespace {

void ScaleView(double factor) {
  TheView().width *= factor;
  TheView().height *= factor;
}

void ScrollStars(double& backgroundDir, Vec2 farShift, Vec2 nearShift) {
  // A tenth of a degree a call makes a full turn in 3600 calls. The lower layer drifts at right
  // angles to the upper.
  backgroundDir += 0.1;
  auto& [lower, upper] = TheWorld().CurrentScenery().backgrounds;
  lower.offset += farShift + Polar(0.12, backgroundDir + 90);
  upper.offset += nearShift + Polar(0.15, backgroundDir);
}

}  // namespace

void SetZoom(double zoom) {
  const Vec2 display = DisplaySize();
  const double widest = kMaxViewWidth / display.x;
  // On a display 1000 wide the widest zoom is 2, so a request for 3 gives 2 and a view 2000 wide.
  TheStage().Zoom = zoom > 0 ? std::min(zoom, widest) : widest;
  TheView().width = display.x * TheStage().Zoom;
  TheView().height = display.y * TheStage().Zoom;
}

void ZoomIn(double minimum) {
  if (TheView().width > minimum) ScaleView(0.99);
}

void ZoomOut(double maximum, double increment) {
  engine::View& view = TheView();
  if (view.width >= maximum) return;
  if (increment == 0) {
    ScaleView(1.01);
    return;
  }
  view.width += increment;
  view.height += increment * view.height / view.width;
}

void AddaptView() {
  TheView().width = DisplaySize().x;
  TheView().height = DisplaySize().y;
}

bool OnView(const Instance& body, double margin) {
  // The body's centre is tested, so its larger half-size goes into the reach: halves of 40 and 60
  // with no margin give 160.
  const double reach = std::max(body.HalfWidth(), body.HalfHeight()) + 100 + margin;
  return TheView().Bounds().Grown(reach).Surrounds(body.Position());
}

bool CoorOnView(Vec2 point) { return TheView().Bounds().Surrounds(point); }

void ShakeScreen(double frames) {
  for (auto& level : TheWorld().All<obj_ControllerParent>()) level.Shake(frames);
}

void ShakeScreen(double frames, double rightStrength, double leftStrength) {
  for (auto& level : TheWorld().All<obj_ControllerParent>()) {
    level.rVibration = rightStrength;
    level.lVibration = leftStrength;
    level.Shake(frames);
  }
}

void BlackScreen() {
  for (auto& level : TheWorld().All<obj_ControllerParent>()) level.blackScreen = false;
  for (auto& overlay : TheWorld().All<OverlayBase>()) overlay.blackScreen = false;
}

void MoveBackground(double& backgroundDir, Vec2 moved) {
  // The lower layer keeps up with the camera a little, and so seems further off.
  ScrollStars(backgroundDir, moved / 6, {});
  // Taken after ScrollStars, so that the objects drift along the direction it has just turned.
  const Vec2 deepShift = moved / 2.5 + Polar(0.135, backgroundDir);
  for (auto& object : TheWorld().All<GameObject>()) object.OnParallax(deepShift);
}

void MoveBackgroundMap(double& backgroundDir, Vec2& previousView) {
  const Vec2 corner{TheView().left, TheView().top};
  // The exchange hands back the old corner and stores the new one for the next call.
  const Vec2 moved = corner - std::exchange(previousView, corner);
  ScrollStars(backgroundDir, moved / 2, moved / 3);
}

}  // namespace kelvoran
