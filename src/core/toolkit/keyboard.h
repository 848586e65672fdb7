#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/toolkit/modal_panel.h"

namespace kelvoran {

using TextHandler = std::function<void(const std::string& text)>;

// The on-screen keyboard, on which a new agent is named. It acts on releases; one beside it cancels.
class obj_GetText : public ModalPanel {
 public:
  static constexpr int kLetters = 26;

  obj_GetText(Instance& receiver, TextHandler onEnter, std::string placeholder);

  void OnPointer(const PointerEvent& event) override;
  void OnDrawOverScreen(Canvas& canvas) override;

  std::string text;
  // The text is a placeholder, which the next key replaces.
  bool textSelected = true;
  // Capitals are on.
  bool mayus = true;

 private:
  char Letter(int index) const;
  void PressKeyAt(Vec2 point);
  void Type(int index);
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
};

// Opens the keyboard. ENTER hands a text that is not empty to `onEnter`, if the receiver is still there.
//
//   GetText(*this, [this](const std::string& typed) { getText = typed; }, name);
obj_GetText& GetText(Instance& receiver, TextHandler onEnter, std::string placeholder = "");

}  // namespace kelvoran
