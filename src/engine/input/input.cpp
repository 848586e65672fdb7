/*
 * Gathers device events in fed_ and shows the frame a copy of them, latched_. The Feed methods
 * write to fed_, the readers look at latched_, and Latch carries the one over to the other;
 * PlacePointer writes to both at once. Edges, wheel notches and key events pile up in fed_ until
 * Latch has copied them, and then start afresh.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

constexpr Pointer kIdlePointer;
constexpr Pad kIdlePad;

// Null for an index that the array does not have: bindings come from files, and may hold any number.
template <class Array, class Index>
auto* Find(Array& array, Index index) {
  // A negative index wraps to a huge one, so a single comparison covers both ends: -1 fails just
  // as 256 does for the keys.
  const auto position = static_cast<std::size_t>(index);
  return position < array.size() ? &array[position] : nullptr;
}

void Feed(Button* button, bool down) {
  // A repeated state makes no new edge, so a button reported down twice counts as one press.
  if (button == nullptr || button->held == down) return;
  button->held = down;
  (down ? button->pressed : button->released) = true;
}

}  // namespace

Button Pad::ButtonOf(PadControl control) const {
  const Button* button = Find(buttons, control);
  return button != nullptr ? *button : Button{};
}

double Pad::Axis(PadControl control) const {
  const double* axis = Find(axes, control);
  return axis != nullptr ? *axis : 0;
}

template <class Visit>
void Input::Devices::ForEachButton(Visit visit) {
  std::ranges::for_each(pointers, visit);
  visit(rightButton);
  std::ranges::for_each(keys, visit);
  for (Pad& pad : pads) std::ranges::for_each(pad.buttons, visit);
}

void Input::Devices::ClearEdges() {
  ForEachButton([](Button& button) { button.pressed = button.released = false; });
  wheel = 0;
  keyEvents.clear();
}

const Pointer& Input::PointerAt(int index) const {
  const Pointer* pointer = Find(latched_.pointers, index);
  return pointer != nullptr ? *pointer : kIdlePointer;
}

const Button& Input::RightButton() const { return latched_.rightButton; }

int Input::Wheel() const { return latched_.wheel; }

Button Input::KeyOf(Key key) const {
  const Button* button = Find(latched_.keys, key);
  return button != nullptr ? *button : Button{};
}

std::span<const KeyEvent> Input::KeyEvents() const { return latched_.keyEvents; }

const Pad& Input::PadIn(int slot) const {
  const Pad* pad = Find(latched_.pads, slot);
  return pad != nullptr && pad->connected ? *pad : kIdlePad;
}

void Input::FeedPointerMove(int index, Vec2 at) {
  if (Pointer* pointer = Find(fed_.pointers, index)) pointer->at = at;
}

void Input::FeedPointerButton(int index, bool down) { Feed(Find(fed_.pointers, index), down); }

void Input::FeedRightButton(bool down) { Feed(&fed_.rightButton, down); }

void Input::FeedWheel(int notches) { fed_.wheel += notches; }

void Input::FeedKey(Key key, bool down) {
  Button* button = Find(fed_.keys, key);
  if (button == nullptr || button->held == down) return;
  // The flag is spent on this one release, so the next press and release of the key are heard
  // again.
  if (!down && std::exchange(swallowed_[static_cast<std::size_t>(key)], false)) {
    button->held = false;
    return;
  }
  Feed(button, down);
  fed_.keyEvents.push_back({.key = key, .down = down});
}

// A key that is already down cannot go down again.
void Input::FeedKeyDown(std::optional<Key> key, char letter) {
  if (key) {
    Button* button = Find(fed_.keys, *key);
    if (button != nullptr && button->held) return;
    Feed(button, true);
  }
  // A key without a number comes here too: it has no button to hold down, but its letter is still
  // reported.
  fed_.keyEvents.push_back({.key = key, .letter = letter});
}

void Input::SwallowHeldKeys() {
  for (std::size_t code = 0; code < swallowed_.size(); ++code) {
    if (fed_.keys[code].held) swallowed_[code] = true;
  }
}

void Input::FeedPadConnected(int slot, bool connected) {
  Pad* pad = Find(fed_.pads, slot);
  // A change of state wipes the whole pad, so nothing held before it was unplugged is still held
  // when it returns.
  if (pad != nullptr && pad->connected != connected) *pad = {.connected = connected};
}

void Input::FeedPadButton(int slot, PadControl control, bool down) {
  if (Pad* pad = Find(fed_.pads, slot)) Feed(Find(pad->buttons, control), down);
}

void Input::FeedPadAxis(int slot, PadControl control, double value) {
  Pad* pad = Find(fed_.pads, slot);
  if (pad == nullptr) return;
  if (double* axis = Find(pad->axes, control)) *axis = std::clamp(value, -1.0, 1.0);
}

void Input::PlacePointer(Vec2 at) { fed_.pointers[0].at = latched_.pointers[0].at = at; }

void Input::Latch() {
  latched_ = fed_;
  // After a quick tap, held is already false in fed_. This shows the tap as held for one frame,
  // and the next Latch copies the false.
  latched_.ForEachButton([](Button& button) { button.held = button.held || button.pressed; });
  fed_.ClearEdges();
}

void Input::ClearEdges() {
  // Only the copy loses its edges. Input fed since the last Latch stays in fed_ and still comes
  // out at the next one.
  latched_ = fed_;
  latched_.ClearEdges();
}

}  // namespace engine
