/*
 * Carries out the ways of leaving the options: back to the paused room, to the admin screen's own
 * way back, or out of the game. The stage's title and pause state decides which applies, and
 * obj_GameEnd acts only on a second tap while it is armed.
 */
#include "frontend/options/exits.h"

#include "core/game.h"
#include "core/toolkit/shapes.h"

namespace kelvoran {

void ResumePausedRoom() {
  if (const std::optional<Room> paused = TheStage().PausedRoom) TheWorld().GoTo(*paused);
}

obj_Resume::obj_Resume(double scale) : obj_GoToAdminButton("BACK TO GAME"), scale(scale) {
  borderColor = kGreen;
}

void obj_Resume::OnCreate() {
  obj_GoToAdminButton::OnCreate();
  // The base has sized the button for mainScale, so the ratio corrects it: from 2 to 1.5 is a
  // factor of 0.75. mainScale changes last because both lines need its old value.
  width *= scale / mainScale;
  height *= scale / mainScale;
  mainScale = scale;
  rm = TheStage().PausedRoom;
}

void obj_OptionsBack::GoBack() {
  if (TheStage().OnTitleScreen || TheState().GAMEOVER) {
    ResumePausedRoom();
  } else {
    obj_AdminBack::GoBack();
  }
}

obj_GameEnd::obj_GameEnd() : RomboidButton("") { borderColor = kRed; }

void obj_GameEnd::OnCreate() {
  RomboidButton::OnCreate();
  SetArmed(false);
}

void obj_GameEnd::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed || TheStage().OnPanel) return;
  if (PointInRomboid(event.inRoom, Position(), width, height)) {
    OnTap();
  } else {
    // A press anywhere else takes the confirmation back; while a panel is open, presses leave it
    // as it is.
    SetArmed(false);
  }
}

void obj_GameEnd::OnTap() {
  if (!confirm) {
    SetArmed(true);
  } else if (TheStage().OnTitleScreen) {
    TheWorld().Quit();
  } else {
    TheWorld().Restart();
  }
}

void obj_GameEnd::SetArmed(bool armed) {
  const bool inGame = !TheStage().OnTitleScreen;
  confirm = armed;
  text = inGame ? "BACK TO TITLE" : "EXIT GAME";
  if (armed) text = "CONFIRM";
  tip = armed && inGame ? "All unsaved progress will be lost!" : "";
}

}  // namespace kelvoran
