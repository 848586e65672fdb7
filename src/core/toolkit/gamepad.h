#pragma once

#include "core/game_object.h"
#include "engine/input/input.h"

namespace kelvoran {

// A stick counts once it is pushed further than this.
inline constexpr double kStickDeadZone = 0.2;

// The pad in use; an idle one when there is none.
const engine::Pad& ThePad();

// Frames that a held stick waits between two hops of the menu cursor.
inline constexpr int kHopPause = 4;

// The menu cursor: either stick hops between the visible, clickable instances, A taps the focus, B goes to
// BackRoom and Start to the options. A menu's controller runs it in its step.
void GamepadCursor();
// The pulsing frame behind the focus, in room units.
void DrawGamepadCursor(Canvas& canvas);
// Gives the instance the focus, and moves the pointer onto it.
void SetCursor(Instance& focus);
// The nearest clickable instance that a line from the focus runs through: a hop for menus set out in a grid.
GameObject* ClickableInLine(const Instance& focus, double direction);

// Lets the sticks move the pointer freely.
void GamepadMouseFake();
// The pulse that warns of low life.
void Vivrate();

// Marks the fingers on the screen, for demonstrations.
class obj_ShowTouch : public GameObject {
 public:
  void OnDrawOverScreen(Canvas& canvas) override;
};

}  // namespace kelvoran
