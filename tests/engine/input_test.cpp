/*
 * Checks that what is fed to Input stays unseen until Latch, which turns it into the state and the
 * key events of one frame. The tests feed, latch and then read, and the order of the feeds within
 * a frame matters.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Held, pressed and released as letters, so that "HPR" is a button that went down and up within
// one frame.
std::string State(const Button& button) {
  return std::string(button.held ? "H" : "") + (button.pressed ? "P" : "") + (button.released ? "R" : "");
}

TEST(Input, EdgesLastOneFrameAndAQuickTapShowsBoth) {
  // Each row is one frame: what is fed, then what is read after Latch. Feeding true to a button
  // already down is no new press, and a tap within one frame reads as held for that frame though
  // it is up again.
  const std::pair<std::vector<bool>, const char*> frames[] = {
      {{true}, "HP"}, {{}, "H"}, {{true}, "H"}, {{false}, "R"}, {{}, ""}, {{true, false}, "HPR"}, {{}, ""}};
  Input input;
  for (const auto& [feeds, state] : frames) {
    const std::string before = State(input.PointerAt(2));
    for (const bool down : feeds) input.FeedPointerButton(2, down);
    EXPECT_EQ(State(input.PointerAt(2)), before);
    input.Latch();
    EXPECT_EQ(State(input.PointerAt(2)), state);
  }
}

TEST(Input, KeysGoDownAndUpInTheOrderInWhichTheyWereMoved) {
  Input input;
  input.FeedKeyDown(Key::Shift, 0);
  input.FeedKeyDown(CharacterKey('B'), 'b');
  input.FeedKeyDown(CharacterKey('B'), 'b');
  input.FeedKey(Key::Shift, false);
  input.FeedKey(Key::Shift, false);
  input.FeedKeyDown(CharacterKey('A'), 'a');
  EXPECT_TRUE(input.KeyEvents().empty());
  input.Latch();
  const std::vector<KeyEvent> events(input.KeyEvents().begin(), input.KeyEvents().end());
  // Six feeds make four events: the repeated B and the second release of Shift change nothing.
  EXPECT_EQ(events, (std::vector<KeyEvent>{{Key::Shift, 0},
                                           {CharacterKey('B'), 'b'},
                                           {.key = Key::Shift, .down = false},
                                           {CharacterKey('A'), 'a'}}));
  EXPECT_EQ(State(input.KeyOf(Key::Shift)), "HPR");
  input.Latch();
  EXPECT_TRUE(input.KeyEvents().empty());
}

TEST(Input, AKeySwallowedWhileHeldGoesUpUnheardOnceAndNoOtherKeyWith) {
  Input input;
  input.FeedKeyDown(Key::Backspace, 0);
  input.Latch();
  input.SwallowHeldKeys();
  input.Latch();
  // Its press was swallowed, so this release gives neither an edge nor an event, while Enter in
  // the same frame gives both.
  input.FeedKey(Key::Backspace, false);
  input.FeedKeyDown(Key::Enter, 0);
  input.FeedKey(Key::Enter, false);
  input.Latch();
  EXPECT_EQ(State(input.KeyOf(Key::Backspace)), "");
  const std::vector<KeyEvent> events(input.KeyEvents().begin(), input.KeyEvents().end());
  EXPECT_EQ(events, (std::vector<KeyEvent>{{Key::Enter, 0}, {.key = Key::Enter, .down = false}}));

  // The swallowing ended with that release, and the next press is heard in full.
  input.FeedKeyDown(Key::Backspace, 0);
  input.FeedKey(Key::Backspace, false);
  input.Latch();
  EXPECT_EQ(State(input.KeyOf(Key::Backspace)), "HPR");
  EXPECT_EQ(input.KeyEvents().size(), 2);
}

TEST(Input, WhatIsUnpluggedOrDoesNotExistReadsIdle) {
  Input input;
  input.FeedPadConnected(1, true);
  input.FeedPadButton(1, PadControl::A, true);
  input.FeedPadAxis(1, PadControl::LeftX, -1);
  input.FeedKey(static_cast<Key>(9999), true);
  input.Latch();
  EXPECT_EQ(State(input.PadIn(1).ButtonOf(PadControl::A)), "HP");
  EXPECT_EQ(State(input.PadIn(1).ButtonOf(static_cast<PadControl>(-4))), "");
  EXPECT_EQ(State(input.KeyOf(static_cast<Key>(9999))), "");
  EXPECT_FALSE(input.PadIn(-1).connected);

  // Unplugged with A down and the stick pushed: the button goes idle without a released edge, and
  // the axis returns to 0.
  input.FeedPadConnected(1, false);
  input.Latch();
  EXPECT_EQ(State(input.PadIn(1).ButtonOf(PadControl::A)), "");
  EXPECT_EQ(input.PadIn(1).Axis(PadControl::LeftX), 0);
}

}  // namespace
}  // namespace engine
