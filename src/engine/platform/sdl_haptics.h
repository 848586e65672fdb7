#pragma once

#include <SDL.h>

namespace engine {

// The motor of the device itself, as a phone has. Where there is none, pulses do nothing.
class SdlHaptics {
 public:
  SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;
  ~SdlHaptics();

  void Pulse();

 private:
  bool started_;
  SDL_Haptic* motor_ = nullptr;
};

}  // namespace engine
