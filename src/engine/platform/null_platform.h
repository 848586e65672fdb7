#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

// A platform with no window and no devices. A test sets what the machine is like, and reads what was asked of
// it.
class NullPlatform final : public Platform {
 public:
  struct RumbleCall {
    int padSlot = 0;
    double left = 0;
    double right = 0;

    bool operator==(const RumbleCall&) const = default;
  };

  Vec2 DisplaySize() const override { return displaySize; }
  bool IsTouchSystem() const override { return touchSystem; }
  bool IsFullScreen() const override { return fullScreen; }
  void SetFullScreen(bool on) override { fullScreen = on; }
  int AntiAliasingLevels() const override { return antiAliasingLevels; }
  void Apply(const GraphicsOptions& options) override { graphics = options; }
  void MoveMouse(Vec2 displayPoint) override { mouseMovedTo = displayPoint; }
  void Rumble(int padSlot, double left, double right) override {
    const RumbleCall call{padSlot, left, right};
    if (rumbles.empty() || rumbles.back() != call) rumbles.push_back(call);
  }
  void PlayHaptic(int effect) override { haptics.push_back(effect); }
  void OpenLink(std::string_view target) override { links.emplace_back(target); }
  bool Poll(Input&) override { return !closed; }
  void Present() override { ++presented; }

  Vec2 displaySize{1920, 1080};
  bool touchSystem = false;
  int antiAliasingLevels = 2 + 4 + 8;
  // Set it to close the window.
  bool closed = false;

  bool fullScreen = false;
  GraphicsOptions graphics;
  std::optional<Vec2> mouseMovedTo;
  // Every change of the motors.
  std::vector<RumbleCall> rumbles;
  std::vector<int> haptics;
  std::vector<std::string> links;
  int presented = 0;
};

}  // namespace engine
