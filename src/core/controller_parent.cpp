/*
 * Sets a level up on creation, then on each step advances the clock, moves the listener and drives
 * the screen shake. One timer decides whether a shake is on: Shake sets it, OnStep moves the view
 * and the pad while it runs, and OnTimer puts the view back when it fires. Strengths for the pad
 * last only as long as the shake.
 */
#include "core/controller_parent.h"

#include "assets/sounds.h"
#include "core/game.h"
#include "core/level_staff.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/keyboard.h"
#include "core/toolkit/pause.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

// The room's width over the level's working radius.
constexpr double kWidthPerLimit = 2.2;
// In degrees either way; each degree also widens the view by up to kZoomPerShake.
constexpr double kShakeStrength = 15;
constexpr double kZoomPerShake = 0.05;
constexpr double kUsualVibration = 0.9;
constexpr int kShakeHaptic = 82;

engine::Platform& ThePlatform() { return TheGame().services.platform; }

void Rumble(double left, double right) {
  // A negative pad number gets no call at all.
  if (const int pad = TheSettings().Gamepad; pad >= 0) ThePlatform().Rumble(pad, left, right);
}

}  // namespace

void obj_ControllerParent::OnCreate() {
  LevelStaff& staff = *TheGame().upper.levelStaff;
  SetZoom();
  if (TheStage().OnTitleScreen) {
    staff.CreateTitle(Position());
    SetZoom();
  }
  // A room 2200 wide gives a limit of 1000.
  limit = TheWorld().CurrentRoom().width / kWidthPerLimit;
  TheStage().ExplosionSound = InRoom(rm_Space) ? snd_ExplosionSpace : snd_ExplosionPlanet;
  staff.CreateImplants(Position());
  staff.CreateOverlays(Position());
}

void obj_ControllerParent::OnTimer(int index) {
  if (index == kShakeTimer) EndShake();
}

void obj_ControllerParent::OnKeyReleased(Key key) {
  // A name is being typed over the title.
  if (KeyboardIsOpen()) return;
  if (key == Key::Escape || key == Key::Backspace) GoToOptions();
  if (key == Key::Enter) ThePlatform().SetFullScreen(!ThePlatform().IsFullScreen());
}

void obj_ControllerParent::OnStep() {
  TheState().Time += 1;
  TheAudio().SetListener(TheView().Centre());
  if (timer[kShakeTimer].IsRunning()) {
    ShakeView();
    Vibrate();
  } else {
    StopVibration();
  }
}

void obj_ControllerParent::OnDrawScreen(Canvas& canvas) {
  if (blackScreen) canvas.Fill(kBlack);
}

void obj_ControllerParent::OnRoomEnd() {
  // A shake cut short by the room's end still has to give back its angle and zoom.
  Shake(0);
  StopVibration();
}

void obj_ControllerParent::OnRemove() { StopVibration(); }

void obj_ControllerParent::Shake(double frames) {
  // Read before Set, which changes the answer.
  const bool wasShaking = timer[kShakeTimer].IsRunning();
  timer[kShakeTimer].Set(frames);
  if (frames <= 0) {
    // Only after a real shake: originalZoom starts at 0, and EndShake would set the zoom to that.
    if (wasShaking) EndShake();
  } else if (!wasShaking) {
    shake = kShakeStrength;
    // Saved at the start only. A reading taken when a running shake gets a new length could be a
    // zoom that ShakeView has widened.
    originalZoom = TheStage().Zoom;
  }
}

void obj_ControllerParent::ShakeView() const {
  TheView().angle = TheRandom().Real(-shake, shake);
  // At a strength of 15 this adds up to 0.75. Working from originalZoom keeps the steps from
  // adding up.
  SetZoom(originalZoom + TheRandom().Real(shake * kZoomPerShake));
}

void obj_ControllerParent::Vibrate() const {
  if (!TheSettings().VibrationOn) return;
  ThePlatform().PlayHaptic(kShakeHaptic);
  // One motor may rest: 0.5 and 0 are sent as they are, while 0 and 0 become 0.9 each.
  if (lVibration != 0 || rVibration != 0) {
    Rumble(lVibration, rVibration);
  } else {
    Rumble(kUsualVibration, kUsualVibration);
  }
}

void obj_ControllerParent::StopVibration() {
  // OnStep comes here on every step without a shake, so strengths set while none is running are
  // lost at the next step.
  lVibration = rVibration = 0;
  Rumble(0, 0);
}

void obj_ControllerParent::EndShake() {
  TheView().angle = 0;
  shake = 0;
  SetZoom(originalZoom);
}

}  // namespace kelvoran
