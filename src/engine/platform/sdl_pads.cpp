/*
 * Keeps game controllers in numbered slots and passes their buttons and sticks on to Input under
 * the slot's number. SDL's device events open and close pads, and a pad's later events are matched
 * to its slot by instance ID. The slot array is the only record of which pads are open, and Rumble
 * reads it too. A pad that finds no free slot stays closed until a removal makes room.
 */
#include "engine/platform/sdl_pads.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<SDL_GameControllerButton, PadControl> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::A},
    {SDL_CONTROLLER_BUTTON_B, PadControl::B},
    {SDL_CONTROLLER_BUTTON_X, PadControl::X},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::Y},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Select},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::Right},
};

constexpr std::pair<SDL_GameControllerAxis, PadControl> kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadControl::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadControl::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadControl::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadControl::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadControl::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadControl::RightTrigger},
};

// A trigger is also a button. The gap keeps a trembling finger from pressing it again and again.
constexpr double kTriggerPress = 0.5;
// Between the two limits nothing is fed, so the button keeps its last state: a reading of 16384
// presses it, and it stays down until the reading is 11468 or less.
constexpr double kTriggerRelease = 0.35;

void FeedAxis(Input& input, int slot, PadControl control, Sint16 reading) {
  // SDL's readings run from -32768 to 32767, so a stick pushed fully left or up gives slightly
  // less than -1.
  const double value = static_cast<double>(reading) / SDL_JOYSTICK_AXIS_MAX;
  input.FeedPadAxis(slot, control, value);
  if (control != PadControl::LeftTrigger && control != PadControl::RightTrigger) return;
  if (value >= kTriggerPress) input.FeedPadButton(slot, control, true);
  if (value <= kTriggerRelease) input.FeedPadButton(slot, control, false);
}

// Scales 0 to 1 onto SDL's 16 bits, so 0.5 gives 32767. Strengths above 1 count as 1, and negative
// ones as 0, because converting a negative double to Uint16 may be undefined.
Uint16 MotorSpeed(double strength) {
  return strength > 0 ? static_cast<Uint16>(std::min(strength, 1.0) * SDL_MAX_UINT16) : 0;
}

}  // namespace

SdlPads::SdlPads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlPads::~SdlPads() {
  // Pads must be closed while the subsystem still runs. Left to the member's own destructor, they
  // would be closed after SDL_QuitSubSystem.
  slots_ = {};
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Feed(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index, not the instance ID that the other pad events
      // carry. FillFreeSlots goes through the whole device list and needs neither.
      FillFreeSlots(input);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const int slot = SlotOf(event.cdevice.which); slot >= 0) {
        slots_[slot].reset();
        input.FeedPadConnected(slot, false);
        // A pad that was plugged in while the slots were full can now move in.
        FillFreeSlots(input);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const auto& [button, control] : kButtons) {
        if (button != event.cbutton.button) continue;
        input.FeedPadButton(SlotOf(event.cbutton.which), control, event.cbutton.state == SDL_PRESSED);
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      for (const auto& [axis, control] : kAxes) {
        if (axis == event.caxis.axis) FeedAxis(input, SlotOf(event.caxis.which), control, event.caxis.value);
      }
      break;
    default:
      break;
  }
}

void SdlPads::Rumble(int slot, double left, double right) {
  if (slot < 0 || slot >= kPadSlots || !slots_[slot]) return;
  constexpr Uint32 kLongestRumble = 0xFFFF;
  // A new call replaces the rumble that is running, so two zeros stop the motors. SDL counts the
  // duration in milliseconds.
  SDL_GameControllerRumble(slots_[slot].get(), MotorSpeed(left), MotorSpeed(right), kLongestRumble);
}

int SdlPads::SlotOf(SDL_JoystickID id) const {
  for (int slot = 0; slot < kPadSlots; ++slot) {
    if (slots_[slot] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slots_[slot].get())) == id)
      return slot;
  }
  return -1;
}

void SdlPads::FillFreeSlots(Input& input) {
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    // SDL also announces the pads it already knew at start-up, and this runs again after removals,
    // so a pad that has a slot must be passed over or it would take a second one.
    if (!SDL_IsGameController(device) || SlotOf(SDL_JoystickGetDeviceInstanceID(device)) >= 0) continue;
    // An empty OpenPad equals a null pointer, so this finds the lowest free slot.
    const auto free = std::ranges::find(slots_, OpenPad{});
    if (free == slots_.end()) return;
    free->reset(SDL_GameControllerOpen(device));
    // When opening failed, the slot is still empty: Input is told that nothing is connected, and
    // the next device may take the slot.
    input.FeedPadConnected(static_cast<int>(free - slots_.begin()), *free != nullptr);
  }
}

}  // namespace engine
