#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace engine {

class Input;

struct GraphicsOptions {
  // Samples a pixel: 0, 2, 4 or 8.
  int antiAliasing = 0;
  bool vsync = false;
  bool interpolation = true;
};

// The window and the devices around it.
class Platform {
 public:
  virtual ~Platform() = default;

  // The logical display on which the game lays itself out: 1920 wide, 1080 to 1440 high, fixed at start-up.
  virtual Vec2 DisplaySize() const = 0;
  virtual bool IsTouchSystem() const = 0;

  virtual bool IsFullScreen() const = 0;
  virtual void SetFullScreen(bool on) = 0;
  // The sum of the levels on offer, out of 2, 4 and 8.
  virtual int AntiAliasingLevels() const = 0;
  virtual void Apply(const GraphicsOptions& options) = 0;

  virtual void MoveMouse(Vec2 displayPoint) = 0;
  // The motors, 0 to 1, run until they are set again.
  virtual void Rumble(int padSlot, double left, double right) = 0;
  virtual void PlayHaptic(int effect) = 0;
  // A web address, or the name of a document that is shipped with the game.
  virtual void OpenLink(std::string_view target) = 0;

  // For the frame loop. Feeds what has happened since the last call; false once the window was closed.
  virtual bool Poll(Input& input) = 0;
  virtual void Present() = 0;
};

}  // namespace engine
