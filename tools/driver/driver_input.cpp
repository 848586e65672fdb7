// The driver's hands.

#include "driver/driver.h"

namespace kelvoran {

void Driver::MovePointer(engine::Vec2 at, int pointer) { Services().input.FeedPointerMove(pointer, at); }

void Driver::Press(engine::Vec2 at, int pointer) {
  // The move is fed first, so that the button goes down at the new point rather than where this
  // pointer last was.
  MovePointer(at, pointer);
  Services().input.FeedPointerButton(pointer, true);
}

void Driver::Release(int pointer) { Services().input.FeedPointerButton(pointer, false); }

// A letter types itself as it would on the usual layout.
void Driver::SetKey(engine::Key key, bool down) {
  engine::Input& input = Services().input;
  if (!down) return input.FeedKey(key, false);
  const auto code = static_cast<int>(key);
  // A letter key's code is that of its capital, so Q, 81, types 81 - 65 + 97 = 113, a small q.
  // Other keys go down with '\0', and a key coming up sends no character.
  const bool letter = code >= 'A' && code <= 'Z';
  input.FeedKeyDown(key, letter ? static_cast<char>(code - 'A' + 'a') : '\0');
}

void Driver::ConnectPad(bool connected, int slot) { Services().input.FeedPadConnected(slot, connected); }

void Driver::SetPadButton(engine::PadControl control, bool down, int slot) {
  Services().input.FeedPadButton(slot, control, down);
}

void Driver::SetPadAxis(engine::PadControl control, double value, int slot) {
  Services().input.FeedPadAxis(slot, control, value);
}

// With no frames of movement Drag skips its loop, and with it the division by frames.
void Driver::Tap(engine::Vec2 at, int pointer) { Drag(at, at, 0, pointer); }

bool Driver::TapText(std::string_view text) {
  const auto seen = FindText(text);
  if (seen) Tap(seen->box.Centre());
  return seen.has_value();
}

void Driver::RightClick(engine::Vec2 at) {
  MovePointer(at);
  for (const bool down : {true, false}) {
    Services().input.FeedRightButton(down);
    Step();
  }
}

void Driver::TapKey(engine::Key key) {
  for (const bool down : {true, false}) {
    SetKey(key, down);
    Step();
  }
}

void Driver::TapPad(engine::PadControl control, int slot) {
  for (const bool down : {true, false}) {
    SetPadButton(control, down, slot);
    Step();
  }
}

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, int frames, int pointer) {
  Press(from, pointer);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // From x 100 to 160 in 6 frames the pointer goes to 110, 120 and so on. The last step lands on
    // the target itself, so the release happens there.
    MovePointer(from + (to - from) * i / frames, pointer);
    Step();
  }
  Release(pointer);
  Step();
}

void Driver::Wheel(int notches) {
  Services().input.FeedWheel(notches);
  Step();
}

engine::Vec2 Driver::OnDisplay(engine::Vec2 roomPoint) {
  // The answer holds for the view as it now stands: ask again if a frame has moved it.
  return World().CurrentScenery().view.ToDisplay(roomPoint, Platform().DisplaySize());
}

}  // namespace kelvoran
