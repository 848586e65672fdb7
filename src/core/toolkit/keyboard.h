#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/toolkit/modal_panel.h"

namespace kelvoran {

using TextHandler = std::function<void(const std::string& text)>;

// The on-screen keyboard, on which a new agent is named. It acts on releases; one beside it cancels.
//
// The keys of a real keyboard type by the same rules as soon as they go down: letters, space and Backspace.
// Shift held gives capitals, and tapped alone does what the Mayus key does. Enter and Escape act on their
// release, as ENTER and a tap beside do, so that the release pauses nothing once the keyboard is gone. While
// it is open no key pauses the game, and a key still held when it closes does nothing on its release.
class obj_GetText : public ModalPanel {
 public:
  static constexpr int kLetters = 26;

  obj_GetText(Instance& receiver, TextHandler onEnter, std::string placeholder);

  void OnKeyPressed(const KeyEvent& press) override;
  void OnKeyReleased(Key key) override;
  void OnPointer(const PointerEvent& event) override;
  void OnDrawOverScreen(Canvas& canvas) override;
  void OnRemove() override;

  std::string text;
  // The text is a placeholder, which the next key replaces.
  bool textSelected = true;
  // Capitals are on.
  bool mayus = true;

 private:
  char Letter(int index) const;
  void PressKeyAt(Vec2 point);
  void Type(int index);
  void ToggleCapitals();
  void Erase();
  void AddSpace();
  bool ClearSelection();
  void Enter();
  void DrawKeys(Canvas& canvas);

  Handle<Instance> object;
  TextHandler onEnter_;
  // Frames for which each key still shows pressed.
  std::array<double, kLetters> letterPressed_{};
  double shiftPressed_ = 0;
  double deletePressed_ = 0;
  double spacePressed_ = 0;
  // Shift is down on the real keyboard, and whether a letter was typed while it was.
  bool shiftHeld_ = false;
  bool shiftTyped_ = false;
};

// Opens the keyboard. ENTER hands a text that is not empty to `onEnter`, if the receiver is still there.
//
//   GetText(*this, [this](const std::string& typed) { getText = typed; }, name);
obj_GetText& GetText(Instance& receiver, TextHandler onEnter, std::string placeholder = "");

// The keys belong to the keyboard while it is open.
bool KeyboardIsOpen();

}  // namespace kelvoran
