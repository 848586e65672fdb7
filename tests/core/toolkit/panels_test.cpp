/*
 * Plays taps, drags, wheel turns and key presses into a room and checks the text on show, the name
 * handed back and TheStage().OnPanel, which is set while a panel is open in the current room. The
 * Keyboard tests start with the keyboard already up, because the fixture's constructor taps an
 * Opener, and they read the answer from entered.
 */
#include <gtest/gtest.h>

#include "core/toolkit/buttons.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/keyboard.h"
#include "core/toolkit/pause.h"
#include "painter.h"
#include "support/play.h"

namespace kelvoran {
namespace {

constexpr Vec2 kBeside{100, 500};
constexpr Vec2 kInColumn{960, 500};

// Opens something on the first release over it, as a button does.
struct Opener : GameObject {
  Rect Bounds() const override { return Rect::Around(kBeside, 50, 50); }
  void OnPointerOver(const PointerEvent& event) override {
    // open is emptied before it runs, so a second tap here does nothing, and the temporary keeps
    // the callable alive during the call.
    if (event.kind == PointerEvent::Kind::Released && open) std::exchange(open, nullptr)();
  }
  std::function<void()> open;
};

TEST(InfoPanel, OutlastsTheTapThatOpenedItAndClosesOnTheNextBesideIt) {
  EmptyRoom room(rm_Admin);
  DrawEachFrame([](Canvas& canvas) {
    DrawInfoButton(canvas, {100, 100}, "Pressed", "Text");
    DrawOptions(canvas, kInColumn, TheSettings().GlobalScale);
  });
  TheWorld().Create<Opener>({}).open = [] { ShowInfo("Released", "Text"); };

  for (const auto& [button, title] : {std::pair(Vec2{100, 100}, "Pressed"), std::pair(kBeside, "Released")}) {
    room.Tap(button);
    room.Tap(kInColumn);
    EXPECT_TRUE(room.Sees(title));
    EXPECT_TRUE(InRoom(rm_Admin)) << "the gear is dead under a panel";
    room.Tap({1800, 500});
    EXPECT_FALSE(room.Sees(title));
    EXPECT_FALSE(TheStage().OnPanel);
  }
  // The tap that did nothing under both panels now changes the room, so it was the panel that held
  // the gear back.
  room.Tap(kInColumn);
  EXPECT_TRUE(InRoom(rm_Options));
}

TEST(InfoPanel, ScrollsByWheelAndDragWithinItsText) {
  EmptyRoom room(rm_Admin);
  const auto& panel = ShowInfo("Title", "a#b#c#d#e#f");
  // textHeight runs from 0 at the top to -maxTextHeight and is clamped at both ends. A notch moves
  // it by 50, a drag by its own length: -50 - 60 = -110.
  room.Wheel(1);
  EXPECT_EQ(panel.textHeight, 0);
  room.Wheel(-1);
  EXPECT_EQ(panel.textHeight, -50);
  room.Drag(kInColumn, kInColumn - Vec2{0, 60});
  EXPECT_NEAR(panel.textHeight, -110, 1e-6);
  room.Wheel(-100);
  EXPECT_EQ(panel.textHeight, -panel.maxTextHeight);
}

TEST(InfoPanel, BlocksButtonsOnlyInItsOwnRoom) {
  EmptyRoom room(rm_Space);
  ShowInfo("Title", "Text");
  GoToOptions();
  room.Step();
  EXPECT_FALSE(TheStage().OnPanel);
  TheWorld().GoTo(rm_Space);
  room.Step();
  EXPECT_TRUE(TheStage().OnPanel);
  TheWorld().GoTo(rm_Planet);
  room.Step();
  EXPECT_FALSE(TheStage().OnPanel);
}

class Keyboard : public testing::Test {
 protected:
  Keyboard() {
    auto& button = TheWorld().Create<Opener>({});
    button.open = [&] {
      GetText(
          button, [this](const std::string& text) { entered = text; }, "Agent 1");
    };
    room.Tap(kBeside);
  }
  void Keys(std::initializer_list<std::string_view> labels) {
    for (const auto label : labels) ASSERT_TRUE(room.TapText(label)) << label;
  }

  EmptyRoom room{rm_Admin};
  // Stays like this until the callback runs, which tells a cancelled entry from an accepted one.
  std::string entered = "nothing";
};

TEST_F(Keyboard, TypesACapitalisedNameOverThePlaceholder) {
  // B replaces the whole placeholder. The first SPACE is dropped because it follows a single
  // letter, and n comes out small because only the first letter is a capital by itself. Mayus
  // keeps capitals on for both Q and X.
  Keys({"B", "SPACE", "n", "SPACE", "Mayus", "Q", "X", "Delete", "ENTER"});
  EXPECT_EQ(entered, "Bn Q");
  EXPECT_FALSE(TheStage().OnPanel);
}

TEST_F(Keyboard, TakesElevenLettersAndStartsOverWhenTheTextIsTapped) {
  // A to k fill the eleven places, so l and SPACE are dropped.
  Keys({"A", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "SPACE"});
  EXPECT_EQ(TheWorld().First<obj_GetText>()->text, "Abcdefghijk");
  Keys({"Abcdefghijk", "z", "ENTER"});
  EXPECT_EQ(entered, "z");
}

TEST_F(Keyboard, RefusesAnEmptyNameAndCancelsOnATapBesideIt) {
  Keys({"Delete", "ENTER"});
  room.Tap({220, 540});
  EXPECT_TRUE(TheStage().OnPanel);
  room.Tap({20, 20});
  EXPECT_FALSE(TheStage().OnPanel);
  EXPECT_EQ(entered, "nothing");
}

TEST_F(Keyboard, TypesFromARealKeyboardByTheSameRules) {
  const auto tap = [&](Key key) { room.TapKey(key); };
  const auto typed = [] { return TheWorld().First<obj_GetText>()->text; };
  // Pressed in one frame, in this order.
  room.SetKey(engine::CharacterKey('B'), true);
  // Neither letter is released later, yet no text below repeats them: a held letter types once.
  room.SetKey(engine::CharacterKey('A'), true);
  room.Step();
  EXPECT_EQ(typed(), "Ba");
  for (const Key key : {Key::Backspace, Key::Space, engine::CharacterKey('M')}) tap(key);
  EXPECT_EQ(typed(), "Bm");
  tap(Key::Space);
  EXPECT_EQ(typed(), "Bm ");
  // Shift held gives one capital; tapped alone it turns capitals on, as the Mayus key does.
  room.SetKey(Key::Shift, true);
  tap(engine::CharacterKey('X'));
  room.SetKey(Key::Shift, false);
  tap(engine::CharacterKey('Y'));
  tap(Key::Shift);
  tap(engine::CharacterKey('Z'));
  EXPECT_EQ(typed(), "Bm XyZ");
  // Six characters are in, so only five of the eight fit.
  for (int i = 0; i < 8; ++i) tap(engine::CharacterKey('Q'));
  EXPECT_EQ(typed(), "Bm XyZQQQQQ");
  tap(Key::Enter);
  EXPECT_EQ(entered, "Bm XyZQQQQQ");
  EXPECT_FALSE(TheStage().OnPanel);
}

TEST_F(Keyboard, ShiftHeldForAnyKeyLeavesTheCapitalsAsTheyWere) {
  const auto capitals = [] { return TheWorld().First<obj_GetText>()->mayus; };
  room.TapKey(engine::CharacterKey('A'));
  for (const Key key : {Key::Space, Key::Backspace, engine::CharacterKey('B')}) {
    room.SetKey(Key::Shift, true);
    room.TapKey(key);
    // Read after the key, since typing a letter can itself end the capitals. Space is refused
    // after the lone A but still counts as a use of Shift.
    const bool before = capitals();
    room.SetKey(Key::Shift, false);
    room.Step();
    EXPECT_EQ(capitals(), before) << static_cast<int>(key);
  }
}

TEST_F(Keyboard, EnterRefusesAnEmptyNameAndEscapeCancels) {
  room.TapKey(Key::Backspace);
  room.TapKey(Key::Enter);
  EXPECT_TRUE(TheStage().OnPanel);
  room.TapKey(Key::Escape);
  EXPECT_FALSE(TheStage().OnPanel);
  EXPECT_EQ(entered, "nothing");
}

}  // namespace
}  // namespace kelvoran
