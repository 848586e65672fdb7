#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <utility>

#include "engine/input/input.h"

namespace engine {

// How the logical display lies in the window.
struct WindowMapping {
  Vec2 displaySize;
  Vec2 windowSize;

  // A point on a bar counts as on the display's edge.
  Vec2 ToDisplay(Vec2 windowPoint) const;
  Vec2 ToWindow(Vec2 displayPoint) const;
};

// Shares the pointers out between the mouse and the fingers.
class SdlPointers {
 public:
  SdlPointers();

  // Ignores events that are not the mouse's or a finger's.
  void Feed(const SDL_Event& event, const WindowMapping& mapping, Input& input);
  void ReleaseAll(Input& input);

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void FeedMouseButton(const SDL_MouseButtonEvent& event, const WindowMapping& mapping, Input& input);
  void FeedFinger(const SDL_TouchFingerEvent& event, const WindowMapping& mapping, Input& input);

  std::array<std::optional<Finger>, kPointers> fingers_;
  bool mouseHeld_ = false;
};

}  // namespace engine
