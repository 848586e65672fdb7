#include "engine/platform/sdl_haptics.h"

namespace engine {
namespace {

constexpr float kPulseStrength = 0.75F;
constexpr Uint32 kPulseMilliseconds = 60;

}  // namespace

SdlHaptics::SdlHaptics() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
  if (started_ && SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
  if (motor_) SDL_HapticRumbleInit(motor_);
}

SdlHaptics::~SdlHaptics() {
  if (motor_) SDL_HapticClose(motor_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse() {
  if (motor_) SDL_HapticRumblePlay(motor_, kPulseStrength, kPulseMilliseconds);
}

}  // namespace engine
