#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The numbers are stored in key bindings. Letters and digits are their capital ASCII codes, and the
// keypad's digits follow Keypad0.
enum class Key {
  Backspace = 8,
  Enter = 13,
  // Either of them.
  Shift = 16,
  Escape = 27,
  Space = 32,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Keypad0 = 96,
};
constexpr Key CharacterKey(char capitalOrDigit) { return static_cast<Key>(capitalOrDigit); }

// clang-format off
enum class PadControl {
  A, B, X, Y, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, Select, Start, LeftStick, RightStick,
  Up, Down, Left, Right, LeftX, LeftY, RightX, RightY,
};
// clang-format on

inline constexpr int kPointers = 4;
inline constexpr int kPadSlots = 4;
inline constexpr int kPadControls = 20;
inline constexpr int kKeyCodes = 256;

// A button in this frame. One that went down and up within the frame is held, pressed and released at once.
struct Button {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

// A key that went down or up, as typing reads it.
struct KeyEvent {
  // Where it lies; empty for a key that has no number.
  std::optional<Key> key;
  // The letter that it types, 'a' to 'z', by what the layout prints on it. 0 for a key that is no letter.
  char letter = 0;
  bool down = true;

  bool operator==(const KeyEvent&) const = default;
};

// The mouse with its left button, or a finger.
struct Pointer : Button {
  // In display units.
  Vec2 at;
};

// An unplugged pad reads as idle.
struct Pad {
  bool connected = false;
  std::array<Button, kPadControls> buttons{};
  // -1 to 1, with up and left negative.
  std::array<double, kPadControls> axes{};

  // A control that does not exist reads as idle, too.
  Button ButtonOf(PadControl control) const;
  double Axis(PadControl control) const;
};

// What the player does, latched once a frame so that every handler of the frame sees the same.
class Input {
 public:
  // The mouse is pointer 0; a new finger takes the lowest free pointer.
  const Pointer& PointerAt(int index = 0) const;
  const Button& RightButton() const;
  // Notches turned in this frame; up is positive.
  int Wheel() const;
  Button KeyOf(Key key) const;
  // The keys that went down or up in this frame, in their order.
  std::span<const KeyEvent> KeyEvents() const;
  // Any slot may be asked for, -1 included.
  const Pad& PadIn(int slot) const;

  // Fed by the platform, or by a test, and seen from the next frame on.
  void FeedPointerMove(int index, Vec2 at);
  void FeedPointerButton(int index, bool down);
  void FeedRightButton(bool down);
  void FeedWheel(int notches);
  void FeedKey(Key key, bool down);
  // A key that went down, with the letter that it types (or 0).
  void FeedKeyDown(std::optional<Key> key, char letter);
  // The keys that are down now go up unheard: their release reaches no one, whenever it comes. For a panel
  // that has taken the keys, so that a key still held when it closes does nothing behind it.
  void SwallowHeldKeys();
  void FeedPadConnected(int slot, bool connected);
  void FeedPadButton(int slot, PadControl control, bool down);
  void FeedPadAxis(int slot, PadControl control, double value);

  // Puts pointer 0 there at once.
  void PlacePointer(Vec2 at);

  // For the frame loop.
  void Latch();
  void ClearEdges();

 private:
  struct Devices {
    std::array<Pointer, kPointers> pointers{};
    Button rightButton;
    int wheel = 0;
    std::array<Button, kKeyCodes> keys{};
    std::vector<KeyEvent> keyEvents;
    std::array<Pad, kPadSlots> pads{};

    template <class Visit>
    void ForEachButton(Visit visit);
    void ClearEdges();
  };

  Devices fed_;
  Devices latched_;
  std::array<bool, kKeyCodes> swallowed_{};
};

}  // namespace engine
