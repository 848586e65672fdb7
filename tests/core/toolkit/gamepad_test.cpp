/*
 * Drives the menu cursor with a simulated pad and checks where it lands and which events reach the
 * control beneath. A stick or button set on the pad takes effect when the room steps, since Menu
 * calls GamepadCursor from its step; Control records what it receives.
 */
#include "core/toolkit/gamepad.h"

#include <gtest/gtest.h>

#include "support/play.h"

namespace kelvoran {
namespace {

using engine::PadControl;

constexpr int kSlot = 2;

struct Control : GameObject {
  Control() { clickable = true; }
  Rect Bounds() const override { return Rect::Around(Position(), 40, 40); }
  void OnPointerOver(const PointerEvent& event) override { over.push_back(event.kind); }
  // Keeps only events inside its bounds, to compare with those that OnPointerOver gets.
  void OnPointer(const PointerEvent& event) override {
    if (Bounds().Surrounds(event.inRoom)) anywhere.push_back(event.kind);
  }
  std::vector<PointerEvent::Kind> over, anywhere;
};

struct Menu : GameObject {
  void OnStep() override { GamepadCursor(); }
};

class PadCursor : public testing::Test {
 protected:
  PadCursor() {
    room.ConnectPad(true, kSlot);
    TheSettings().Gamepad = kSlot;
    TheWorld().Create<Menu>({});
    TheStage().FirstCursor = &first;
  }
  static Control& Add(Vec2 at) { return TheWorld().Create<Control>(at); }
  void Push(Vec2 tilt) {
    room.SetPadAxis(PadControl::LeftX, tilt.x, kSlot);
    room.SetPadAxis(PadControl::LeftY, tilt.y, kSlot);
  }

  // Must stay above first, which is created in this room's world.
  EmptyRoom room{rm_Admin};
  Control& first = Add({500, 500});
};

TEST_F(PadCursor, AHeldStickHopsEveryFifthFrameOverWhatCannotBeClicked) {
  Add({550, 500}).visible = false;
  Add({560, 500}).clickable = false;
  const auto& third = Add({700, 500});
  const auto& second = Add({600, 500});
  Push({1, 0});
  // The first step hops to second, passing the hidden and the unclickable control, and the pause
  // holds it there; the next step hops on.
  room.Step(kHopPause + 1);
  EXPECT_EQ(TheStage().Cursor.Id(), second.Id());
  room.Step();
  EXPECT_EQ(TheStage().Cursor.Id(), third.Id());
  EXPECT_EQ(TheInput().PointerAt().at, third.Position());
}

TEST_F(PadCursor, ASlantedPushNeedsBothSides) {
  Add({550, 500});
  const auto& corner = Add({900, 200});
  Push({0, 1});
  room.Step();
  EXPECT_EQ(TheStage().Cursor.Id(), first.Id());
  // Right and up: only corner lies to both sides, while the nearer control is merely to the right.
  Push({0.7, -0.7});
  room.Step();
  EXPECT_EQ(TheStage().Cursor.Id(), corner.Id());
}

TEST_F(PadCursor, ATapsTheFocusAndBGoesBack) {
  using enum PointerEvent::Kind;
  room.TapPad(PadControl::A, kSlot);
  EXPECT_EQ(first.over, std::vector{Released});
  EXPECT_EQ(first.anywhere, (std::vector{Pressed, Released}));
  TheStage().BackRoom = rm_Research;
  room.TapPad(PadControl::B, kSlot);
  EXPECT_TRUE(InRoom(rm_Research));
}

}  // namespace
}  // namespace kelvoran
