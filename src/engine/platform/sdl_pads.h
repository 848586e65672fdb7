#pragma once

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/input/input.h"

namespace engine {

// The pads, each in the lowest slot that was free when it was plugged in. If SDL cannot look for pads, there
// are none.
class SdlPads {
 public:
  SdlPads();
  ~SdlPads();

  // Ignores events that are not a pad's.
  void Feed(const SDL_Event& event, Input& input);
  void Rumble(int slot, double left, double right);

 private:
  struct Close {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  using OpenPad = std::unique_ptr<SDL_GameController, Close>;

  // -1 for a pad that has none.
  int SlotOf(SDL_JoystickID id) const;
  void FillFreeSlots(Input& input);

  bool started_;
  std::array<OpenPad, kPadSlots> slots_;
};

}  // namespace engine
