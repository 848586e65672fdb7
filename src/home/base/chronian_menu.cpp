/*
 * Moves each Chronian by two motions at once: a course across the screen, chosen anew when its
 * count runs out or friction stops it, and a floating motion that supplies an offset and a size
 * factor. OnStep turns these into scale, depth and heading, and drawing adds the offset to the
 * position.
 */
#include "home/base/chronian_menu.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/shadows.h"

namespace kelvoran {
namespace {

constexpr double kBobRadius = 50;
constexpr double kFurthest = 0.2;
// Changes of size, a frame.
constexpr double kFirstBreath = 1.0 / 480;
// Negative, so that it shrinks away, and 20 times as fast as the first breath: 10/240 against
// 1/480.
constexpr double kDart = -10.0 / 240;
// Its portrait is drawn facing right, and larger than it should look here.
constexpr double kPortraitScale = 0.6;

}  // namespace

obj_ChronianMenu::obj_ChronianMenu(Vec2 home) : home(home) { sprite = spr_ChronianTOP; }

void obj_ChronianMenu::OnCreate() { StartBreathing(TheRandom().Real(0.5, 1), kFirstBreath); }

void obj_ChronianMenu::OnPointerOver(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Released || TheStage().OnPanel) return;
  SetBreath(kDart);
  PopUp(TheRandom().Pick({"Weeee!", "Hi hi hi", "Hey!"}), kCyan, {}, kPopUpTop, PopUpSpeaker::Chronian);
}

void obj_ChronianMenu::OnStep() {
  Floating(kBobRadius, kFurthest);
  SetScale(kPortraitScale * floatingScaleFactor);
  // The larger, nearer one gets the smaller depth and is drawn over the others: a factor of 0.5
  // gives 99.5.
  depth = 100 - floatingScaleFactor;
  changeCount -= 1;
  if (changeCount <= 0 || speed == 0) {
    ChooseCourse();
  } else if (!TheView().Bounds().Grown(-HalfHeight()).Covers(Position())) {
    TurnHomeward();
  }
  angle = Rotate(angle, direction, 5);
}

void obj_ChronianMenu::OnDraw(Canvas& canvas) {
  DrawWithShadow(canvas, sprite, Position() + floatingOffset, Vec2{10, 10} * floatingScaleFactor, Style());
}

void obj_ChronianMenu::ChooseCourse() {
  // A course lasts from 10 to 30 seconds, unless friction ends it sooner.
  changeCount = 10 * kSecond + TheRandom().Real(20 * kSecond);
  speed = TheRandom().Real(3);
  direction = TheRandom().Real(360);
  const double drag = TheRandom().Real(0.05);
  friction = TheRandom().Pick({0.0, drag});
}

void obj_ChronianMenu::TurnHomeward() {
  // The turn is limited to 90 degrees a step, and the two extra steps of movement carry it along
  // the new heading at once.
  direction = Rotate(direction, Direction(Position(), home), 90);
  MoveBy(Velocity() * 2);
}

void CreateMenuChronians() {
  const Vec2 display = DisplaySize();
  for (int i = 0; i < TheState().ChroniansInShip; ++i) {
    const double x = TheRandom().Real(display.x);
    const double y = TheRandom().Real(display.y);
    TheWorld().Create<obj_ChronianMenu>({x, y}, display / 2);
  }
}

}  // namespace kelvoran
