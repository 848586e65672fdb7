/*
 * Works the menus and the pointer from a game pad. GamepadCursor finds the focus, taps it, handles
 * B and Start, then hops. The focus, the pause between hops and the frame's border live in the
 * stage's MenuCursor, which DrawGamepadCursor shares. SetCursor moves the pointer along with the
 * focus, because taps are sent as pointer events.
 */
#include "core/toolkit/gamepad.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/game.h"
#include "core/toolkit/pause.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

using engine::PadControl;

constexpr double kLongestHop = 20000;

// Empty while it rests.
std::optional<Vec2> Stick(PadControl horizontal, PadControl vertical) {
  const Vec2 tilt{ThePad().Axis(horizontal), ThePad().Axis(vertical)};
  // Tested by axis, not by length: a tilt of 0.15 on both axes rests, 0.25 on one counts.
  if (std::max(std::abs(tilt.x), std::abs(tilt.y)) <= kStickDeadZone) return std::nullopt;
  return tilt;
}

std::optional<Vec2> LeftStick() { return Stick(PadControl::LeftX, PadControl::LeftY); }

std::optional<Vec2> RightStick() { return Stick(PadControl::RightX, PadControl::RightY); }

void MovePointer(Vec2 displayPoint) {
  // The game's pointer and the system's move together, so that the two agree.
  TheInput().PlacePointer(displayPoint);
  TheGame().services.platform.MoveMouse(displayPoint);
}

void PointAt(const Instance& target) { MovePointer(TheView().ToDisplay(target.Position(), DisplaySize())); }

Instance* Focus() {
  MenuCursor& menu = TheStage();
  // A focus that has left play gives way to FirstCursor; with neither in play the result is null.
  if (!menu.Cursor.IsInPlay()) menu.Cursor = menu.FirstCursor;
  return menu.Cursor.InPlay();
}

// By the gap between their boxes; of two equally near, the older.
template <class Test>
GameObject* NearestClickable(const Instance& focus, Test qualifies) {
  GameObject* nearest = nullptr;
  double least = kLongestHop;
  for (auto& other : TheWorld().All<GameObject>()) {
    if (&other == &focus || !other.visible || !other.clickable || !qualifies(other)) continue;
    const double gap = engine::Gap(focus.Bounds(), other.Bounds());
    if (gap < least) {
      least = gap;
      nearest = &other;
    }
  }
  return nearest;
}

// Of eight directions, a straight one takes in half of the screen and a slanted one a quarter.
GameObject* ClickableToward(const Instance& focus, double direction) {
  // Exactly between two of the eight directions, neither is chosen.
  if (std::fmod(direction, 45) == 22.5) return nullptr;
  const Vec2 way = Polar(1, 45 * Round(direction / 45));
  // Rounding makes the 0.71 of a slanted way count as 1 and a straight way's tiny residue as 0, so
  // a way at 90 degrees ignores the horizontal offset.
  const auto agrees = [](double wanted, double offset) { return Round(wanted) == 0 || wanted * offset > 0; };
  return NearestClickable(focus, [&](const Instance& other) {
    return agrees(way.x, other.x - focus.x) && agrees(way.y, other.y - focus.y);
  });
}

void Tap(Instance& focus) {
  const engine::Button confirm = ThePad().ButtonOf(PadControl::A);
  if (!confirm.pressed && !confirm.released) return;
  // The events below are made at the pointer, so it must be on the focus first.
  PointAt(focus);
  if (confirm.pressed) TheWorld().Broadcast(TheWorld().PointerEventHere(PointerEvent::Kind::Pressed));
  if (!confirm.released) return;
  const PointerEvent release = TheWorld().PointerEventHere(PointerEvent::Kind::Released);
  // The handlers may remove the focus, so it is checked before each call.
  if (focus.IsInPlay()) focus.OnPointerOver(release);
  if (focus.IsInPlay()) focus.OnPointer(release);
}

void Hop(const Instance& focus) {
  MenuCursor& menu = TheStage();
  // After a hop, four calls pass before a held stick hops again. A tilt that finds no target sets
  // no pause.
  if (menu.CursorCount > 0) {
    --menu.CursorCount;
    return;
  }
  const std::optional<Vec2> tilt = LeftStick() ? LeftStick() : RightStick();
  GameObject* next = tilt ? ClickableToward(focus, Direction({}, *tilt)) : nullptr;
  if (next == nullptr) return;
  SetCursor(*next);
  menu.GamepadUsed = true;
  menu.CursorCount = kHopPause;
  menu.CursorSet = false;
}

}  // namespace

const engine::Pad& ThePad() { return TheInput().PadIn(TheSettings().Gamepad); }

void GamepadCursor() {
  // Without a focus, B and Start do nothing either.
  Instance* focus = ThePad().connected ? Focus() : nullptr;
  if (focus == nullptr) return;
  Tap(*focus);
  const std::optional<Room>& backRoom = TheStage().BackRoom;
  if (ThePad().ButtonOf(PadControl::B).released && backRoom) TheWorld().GoTo(*backRoom);
  if (ThePad().ButtonOf(PadControl::Start).released) GoToOptions();
  // The tap may have moved the focus.
  if (const Instance* from = Focus()) Hop(*from);
}

void DrawGamepadCursor(Canvas& canvas) {
  MenuCursor& menu = TheStage();
  const Instance* focus = ThePad().connected && menu.GamepadUsed ? Focus() : nullptr;
  if (focus == nullptr) return;
  menu.CursorBorder += menu.CursorBorderMod;
  // The border swings between about 5 and 15. It must start in that range: far outside, the step
  // would change sign every frame and not bring it in.
  if (menu.CursorBorder > 15 || menu.CursorBorder < 5) menu.CursorBorderMod = -menu.CursorBorderMod;
  canvas.RoundRectangle(focus->Bounds().Grown(menu.CursorBorder), kDarkGreen, kGreen);
}

void SetCursor(Instance& focus) {
  TheStage().Cursor = &focus;
  PointAt(focus);
}

GameObject* ClickableInLine(const Instance& focus, double direction) {
  const Vec2 far = focus.Position() + Polar(kLongestHop, direction);
  return NearestClickable(focus, [&](const Instance& other) {
    const Rect box = other.Bounds();
    // A box of 100 by 40 counts if its centre lies less than 20 from the line.
    return engine::DistanceToSegment(box.Centre(), focus.Position(), far) <
           std::min(box.Width(), box.Height()) / 2;
  });
}

void GamepadMouseFake() {
  constexpr double kPointerSpeed = 20;
  for (const std::optional<Vec2>& tilt : {RightStick(), LeftStick()}) {
    // The pointer is read again for each stick, so two pushed sticks add up.
    if (tilt) MovePointer(TheInput().PointerAt().at + *tilt * kPointerSpeed);
  }
}

void Vivrate() {
  constexpr int kHeartbeatHaptic = 44;
  if (!TheSettings().VibrationOn) return;
  engine::Platform& platform = TheGame().services.platform;
  platform.PlayHaptic(kHeartbeatHaptic);
  if (ThePad().connected) platform.Rumble(TheSettings().Gamepad, 0, 0);
}

void obj_ShowTouch::OnDrawOverScreen(Canvas& canvas) {
  constexpr int kFingers = 3;
  for (int index = 0; index < kFingers; ++index) {
    const engine::Pointer& pointer = TheInput().PointerAt(index);
    if (pointer.held) canvas.Circle(pointer.at, 25, {kWhite, 0.75});
  }
}

}  // namespace kelvoran
