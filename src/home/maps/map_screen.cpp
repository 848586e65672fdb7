#include "home/maps/map_screen.h"

#include <algorithm>

#include "core/game.h"
#include "core/toolkit/gamepad.h"

namespace kelvoran {
namespace {

// Of a pinch. A double tap can go nearer still.
constexpr double kNarrowestView = 500;

}  // namespace

// Before the input events, in which a panel may close: the tap that closes it is not the map's.
void MapScreen::OnBeginStep() {
  if (TheStage().OnPanel) {
    gestures.Interrupt();
  } else {
    OnGesture(gestures.Read(TheInput()));
  }
}

void MapScreen::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  if (ThePad().ButtonOf(engine::PadControl::B).released) GoBack();
}

bool MapScreen::IsDoubleTap(Vec2 inRoom) { return gestures.IsDoubleTap(inRoom, TheView().height / 10); }

double MapScreen::ViewScale() const { return TheView().width / w; }

Vec2 MapScreen::ToRoom(Vec2 displayPoint) const { return TheView().ToRoom(displayPoint, {w, h}); }

void MapScreen::SetViewHeight(double height) const {
  engine::View& view = TheView();
  const Vec2 centre = view.Centre();
  view.height = height;
  view.width = height * w / h;
  view.CentreOn(centre);
}

void MapScreen::Zoom(const Gesture& gesture, double tallest) const {
  if (gesture.zoomSteps == 0) return;
  const double height = TheView().height;
  const double lowest = std::min(height, kNarrowestView * h / w);
  SetViewHeight(std::clamp(height * gesture.ZoomFactor(), lowest, std::max(height, tallest)));
}

}  // namespace kelvoran
