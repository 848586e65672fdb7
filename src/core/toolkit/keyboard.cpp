/*
 * Lets the player type a short text by taps or on a real keyboard and hands it to a handler. Both
 * ways lead to the same edits, Type, AddSpace and Erase, which share the text, its selection and
 * the state of the capitals. Layout is worked out from the display size anew for each tap and each
 * drawing, so the keys are hit where they are drawn. Enter closes the keyboard before it calls the
 * handler; Escape or a tap outside the boxes closes it without a call.
 */
#include "core/toolkit/keyboard.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

// The index of a letter here also gives its place on screen and in letterPressed_, so the order
// must fit the row breaks at 10 and 19 in LetterAt, and the length must match kLetters.
constexpr std::string_view kKeyOrder = "qwertyuiopasdfghjklzxcvbnm";
// A text of this length still takes one more character.
constexpr std::size_t textLengthMax = 10;
constexpr double kPressedFrames = 3;

// The members are initialised in the order they stand, so each may use only those above it. On a
// display 1600 wide the pitch is 90, a key 81 and the font scale 1.2.
struct Layout {
  Vec2 display = DisplaySize();
  Vec2 centre = display / 2;
  // From key to key.
  double pitch = 0.9 * display.x / 16;
  double keySize = 0.9 * pitch;
  double fontScale = pitch / 75;

  Rect textBox = Rect::Around({centre.x, display.y / 8}, display.x / 3, display.y / 8);
  Rect inputArea = Rect::Around(centre, 0.9 * display.x, 4.8 * pitch);
  Rect enter = Rect::Around({centre.x, display.y * 7 / 8}, display.x / 4, display.y / 8);
  Rect space = Rect::Around(centre + Vec2{0, 1.5 * pitch}, display.x / 4, pitch);
  Vec2 shift = centre - Vec2{5.5 * pitch, 0};
  Vec2 erase = centre + Vec2{5.5 * pitch, 0};

  Vec2 LetterAt(int index) const {
    // In pitches from "q": rows of ten, nine and seven, each set further in.
    Vec2 place{static_cast<double>(index), 0};
    // The "a", index 10, gets {0.5, 1} and so lands 4 pitches left of the centre and half a pitch
    // above it.
    if (index >= 10) place = {index - 10 + 0.5, 1};
    if (index >= 19) place = {index - 19 + 1.5, 2};
    return centre + (place - Vec2{4.5, 1.5}) * pitch;
  }
  bool OnKey(Vec2 point, Vec2 key) const { return PointInSquare(point, key, keySize / 2); }
  void Label(Canvas& canvas, Vec2 at, std::string_view label, double size, Color color = kWhite) const {
    DrawTextShadow(canvas, at, label, {.color = color, .scale = size * fontScale, .font = font_Label});
  }
};

bool OnButton(Vec2 point, const Rect& box) {
  return PointInRomboid(point, box.Centre(), box.Width(), box.Height());
}

void DrawButtonIn(Canvas& canvas, const Rect& box, Color rim) {
  DrawButton(canvas, box.Centre(), box.Width(), box.Height(), rim);
}

// A key that is down is white, and `pressedFactor` times its size. Counts that time off.
void DrawKey(Canvas& canvas, Vec2 at, Vec2 size, double pressedFactor, double& pressedFrames) {
  const bool pressed = pressedFrames > 0;
  if (pressed) size = size * pressedFactor;
  DrawButtonRectangle(canvas, at, size.x, size.y, pressed ? kWhite : kBlack);
  // The time runs in drawings, so a key shows pressed for three of them after it is set to
  // kPressedFrames.
  pressedFrames = std::max(0.0, pressedFrames - 1);
}

}  // namespace

obj_GetText::obj_GetText(Instance& receiver, TextHandler onEnter, std::string placeholder)
    : text(std::move(placeholder)), object(&receiver), onEnter_(std::move(onEnter)) {}

void obj_GetText::OnKeyPressed(const KeyEvent& press) {
  if (!IsListening()) return;
  // Shift then was held for this key, not tapped for the capitals.
  if (press.key != Key::Shift) shiftTyped_ = true;
  if (const std::size_t index = kKeyOrder.find(press.letter); press.letter != 0 && index != kKeyOrder.npos) {
    // Shift held gives a capital, as on any keyboard, and leaves the Mayus key as it was.
    const bool wasMayus = std::exchange(mayus, mayus || shiftHeld_);
    Type(static_cast<int>(index));
    // Type turns the capitals off after the first letter, and the test of the size keeps them off;
    // after a later letter they go back to what they were.
    if (shiftHeld_) mayus = wasMayus && text.size() != 1;
  } else if (press.key == Key::Space) {
    AddSpace();
  } else if (press.key == Key::Backspace) {
    Erase();
  } else if (press.key == Key::Shift) {
    shiftHeld_ = true;
    shiftTyped_ = false;
  }
}

void obj_GetText::OnKeyReleased(Key key) {
  if (!IsListening()) return;
  // The exchange stands before the test of shiftTyped_, so shiftHeld_ is cleared even when another
  // key went down in between.
  if (key == Key::Shift && std::exchange(shiftHeld_, false) && !shiftTyped_) ToggleCapitals();
  if (key == Key::Enter) Enter();
  if (key == Key::Escape) Remove();
}

// Backspace held as Enter is tapped would otherwise open the options on its release, in the next room too.
void obj_GetText::OnRemove() {
  TheInput().SwallowHeldKeys();
  ModalPanel::OnRemove();
}

void obj_GetText::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Released || !IsListening()) return;
  const Layout layout;
  if (OnButton(event.at, layout.textBox)) {
    textSelected = true;
  } else if (OnButton(event.at, layout.inputArea)) {
    PressKeyAt(event.at);
  } else if (OnButton(event.at, layout.enter)) {
    Enter();
  } else {
    Remove();
  }
}

void obj_GetText::OnDrawOverScreen(Canvas& canvas) {
  const Layout layout;
  DimScreen(canvas);
  DrawButtonIn(canvas, layout.textBox, kWhite);
  layout.Label(canvas, layout.textBox.Centre(), text, 1.5, textSelected ? kDarkGrey : kWhite);
  DrawButtonIn(canvas, layout.inputArea, kWhite);
  DrawKeys(canvas);
  const Color enterColor = text.empty() ? kDarkGrey : kGreen;
  DrawButtonIn(canvas, layout.enter, enterColor);
  layout.Label(canvas, layout.enter.Centre(), "ENTER", 2, enterColor);
}

char obj_GetText::Letter(int index) const {
  const char small = kKeyOrder.at(index);
  return mayus ? static_cast<char>(small - 'a' + 'A') : small;
}

void obj_GetText::PressKeyAt(Vec2 point) {
  const Layout layout;
  for (int index = 0; index < kLetters; ++index) {
    if (layout.OnKey(point, layout.LetterAt(index))) Type(index);
  }
  if (layout.OnKey(point, layout.shift)) ToggleCapitals();
  if (layout.OnKey(point, layout.erase)) Erase();
  if (layout.space.Covers(point)) AddSpace();
}

void obj_GetText::ToggleCapitals() {
  shiftPressed_ = kPressedFrames;
  mayus = !mayus;
}

void obj_GetText::Erase() {
  deletePressed_ = kPressedFrames;
  if (!ClearSelection() && !text.empty()) text.pop_back();
}

void obj_GetText::AddSpace() {
  spacePressed_ = kPressedFrames;
  // A space on a selected text just clears it. Otherwise it needs two characters before it, so
  // typing cannot start a text with one.
  if (!ClearSelection() && text.size() >= 2 && text.size() <= textLengthMax) text += ' ';
}

void obj_GetText::Type(int index) {
  if (std::exchange(textSelected, false)) text.clear();
  // Tested after the clearing, so a full text that is selected can still be replaced. With 10
  // characters one more fits, with 11 none.
  if (text.size() > textLengthMax) return;
  letterPressed_.at(index) = kPressedFrames;
  text += Letter(index);
  if (text.size() == 1) mayus = false;
}

// Starts a selected text afresh, and says whether there was one.
bool obj_GetText::ClearSelection() {
  if (!std::exchange(textSelected, false)) return false;
  text.clear();
  mayus = true;
  return true;
}

void obj_GetText::Enter() {
  // An empty text leaves the keyboard open. A placeholder that is still selected counts as text
  // and is handed over as it stands.
  if (text.empty()) return;
  Remove();
  // This reads the text and onEnter_ after Remove, so it relies on Remove leaving the object alive
  // until the call is over.
  if (object.IsThere()) onEnter_(text);
}

void obj_GetText::DrawKeys(Canvas& canvas) {
  const Layout layout;
  const Vec2 square{layout.keySize, layout.keySize};
  for (int index = 0; index < kLetters; ++index) {
    DrawKey(canvas, layout.LetterAt(index), square, 0.95, letterPressed_.at(index));
    layout.Label(canvas, layout.LetterAt(index), std::string(1, Letter(index)), 1);
  }
  // The factor 1 / 0.9 undoes the 0.9 in the width, so the space key grows to the full width of
  // its box when pressed, while the other keys shrink.
  DrawKey(canvas, layout.space.Centre(), {0.9 * layout.space.Width(), layout.keySize}, 1 / 0.9,
          spacePressed_);
  layout.Label(canvas, layout.space.Centre(), "SPACE", 1);
  DrawKey(canvas, layout.shift, square, 0.9, shiftPressed_);
  layout.Label(canvas, layout.shift, mayus ? "MAYUS" : "Mayus", 0.5, mayus ? kGreen : kWhite);
  DrawKey(canvas, layout.erase, square, 0.9, deletePressed_);
  layout.Label(canvas, layout.erase, "Delete", 0.5);
}

obj_GetText& GetText(Instance& receiver, TextHandler onEnter, std::string placeholder) {
  return TheWorld().Create<obj_GetText>({}, receiver, std::move(onEnter), std::move(placeholder));
}

bool KeyboardIsOpen() { return TheWorld().Any<obj_GetText>(); }

}  // namespace kelvoran
