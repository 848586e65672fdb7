/*
 * Feeds the mouse and the fingers to Input as numbered pointers, with positions on the logical
 * display. Pointer 0 is shared: the mouse uses it unless a finger holds it, and a held left button
 * keeps fingers off it. A finger keeps its place in fingers_, whose index is the pointer's number,
 * from touch to lift. Feed must see the events in order, since fingers_ and mouseHeld_ decide who
 * owns a pointer.
 */
#include "engine/platform/sdl_pointers.h"

#include <algorithm>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

Vec2 PointOf(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

}  // namespace

Vec2 WindowMapping::ToDisplay(Vec2 windowPoint) const {
  const Rect picture = Letterbox(displaySize, windowSize);
  // Takes off the bar, scales, then clamps. With a picture 960 wide that starts at 100 and a
  // display 1920 wide, 580 becomes 480 * 1920 / 960 = 960, while 40 lies on the bar and becomes 0.
  return {std::clamp((windowPoint.x - picture.left) * displaySize.x / picture.Width(), 0.0, displaySize.x),
          std::clamp((windowPoint.y - picture.top) * displaySize.y / picture.Height(), 0.0, displaySize.y)};
}

// The inverse of ToDisplay for points on the display. Nothing is clamped, so a point outside it
// lands outside the picture.
Vec2 WindowMapping::ToWindow(Vec2 displayPoint) const {
  const Rect picture = Letterbox(displaySize, windowSize);
  return {picture.left + displayPoint.x * picture.Width() / displaySize.x,
          picture.top + displayPoint.y * picture.Height() / displaySize.y};
}

SdlPointers::SdlPointers() {
  // Otherwise SDL reports a finger as the mouse too, and the other way round.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlPointers::Feed(const SDL_Event& event, const WindowMapping& mapping, Input& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (!fingers_[0]) input.FeedPointerMove(0, mapping.ToDisplay(PointOf(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      FeedMouseButton(event.button, mapping, input);
      break;
    case SDL_MOUSEWHEEL:
      input.FeedWheel(event.wheel.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedFinger(event.tfinger, mapping, input);
      break;
    default:
      break;
  }
}

void SdlPointers::ReleaseAll(Input& input) {
  // A finger that is still down is forgotten, and its further events are ignored until it touches
  // anew.
  fingers_ = {};
  mouseHeld_ = false;
  for (int pointer = 0; pointer < kPointers; ++pointer) input.FeedPointerButton(pointer, false);
  input.FeedRightButton(false);
}

void SdlPointers::FeedMouseButton(const SDL_MouseButtonEvent& event, const WindowMapping& mapping,
                                  Input& input) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button == SDL_BUTTON_RIGHT) input.FeedRightButton(down);
  // The right button is no pointer and is fed before this. The rest would disturb the finger that
  // holds pointer 0.
  if (fingers_[0]) return;
  // The move goes first, so that the press happens where the click was.
  input.FeedPointerMove(0, mapping.ToDisplay(PointOf(event.x, event.y)));
  if (event.button != SDL_BUTTON_LEFT) return;
  mouseHeld_ = down;
  input.FeedPointerButton(0, down);
}

void SdlPointers::FeedFinger(const SDL_TouchFingerEvent& event, const WindowMapping& mapping, Input& input) {
  // A trackpad's fingers already move the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const std::optional<Finger> finger = Finger{event.touchId, event.fingerId};
  auto place = std::ranges::find(fingers_, finger);
  if (place == fingers_.end() && event.type == SDL_FINGERDOWN) {
    // Only a new touch may take a free place. While the mouse is held the search starts at 1,
    // because the mouse is using pointer 0.
    place = std::find(fingers_.begin() + (mouseHeld_ ? 1 : 0), fingers_.end(), std::nullopt);
  }
  // Either all places are taken, or this is a move or lift of a finger that has none.
  if (place == fingers_.end()) return;

  const bool down = event.type != SDL_FINGERUP;
  *place = down ? finger : std::nullopt;
  const auto pointer = static_cast<int>(place - fingers_.begin());
  // SDL gives a finger's position as a share of the window, from 0 to 1: 0.25 in a window 1280
  // wide is 320.
  input.FeedPointerMove(pointer,
                        mapping.ToDisplay({event.x * mapping.windowSize.x, event.y * mapping.windowSize.y}));
  input.FeedPointerButton(pointer, down);
}

}  // namespace engine
