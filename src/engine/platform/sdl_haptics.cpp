#include "engine/platform/sdl_haptics.h"

namespace engine {
namespace {

constexpr float kPulseStrength = 0.75F;
constexpr Uint32 kPulseMilliseconds = 60;

}  // namespace

// The first device that can rumble takes the pulses: the first one listed may have no motor of its own.
SdlHaptics::SdlHaptics() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  for (int device = 0; started_ && !motor_ && device < SDL_NumHaptics(); ++device) {
    motor_ = SDL_HapticOpen(device);
    if (motor_ && (SDL_HapticRumbleSupported(motor_) != SDL_TRUE || SDL_HapticRumbleInit(motor_) != 0)) {
      SDL_HapticClose(motor_);
      motor_ = nullptr;
    }
  }
}

SdlHaptics::~SdlHaptics() {
  if (motor_) SDL_HapticClose(motor_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse() {
  if (motor_) SDL_HapticRumblePlay(motor_, kPulseStrength, kPulseMilliseconds);
}

}  // namespace engine
