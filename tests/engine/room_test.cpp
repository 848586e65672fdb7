/*
 * Checks what a change of rooms ends, keeps and starts, and in which order. Tests create probes in
 * the hall, travel with GoTo and compare the log; a bare Take in between clears the entries of the
 * phase before. Keeping a room has to be asked for before leaving it.
 */
#include "probe.h"

namespace engine {
namespace {

using Rooms = ProbeTest;

// Leaves out the step and draw entries that each frame adds.
const std::set<std::string> kRoomEvents{"build", "roomStart", "roomEnd", "remove"};

TEST_F(Rooms, ChangeWithoutRemovalsParticlesOrInputEdges) {
  // A handle, since the probe is gone after the change and a reference would dangle.
  const Handle<Probe> a = &Make("a");
  TheWorld().Particles(0).Burst({}, {}, 3);
  onBuild = [&](const Room&) {
    Make("b");
    EXPECT_FALSE(a.IsThere());
    // The press belongs to the old room: the new one sees the button held, but no fresh edge.
    EXPECT_FALSE(driver.Services().input.PointerAt().pressed);
    EXPECT_TRUE(driver.Services().input.PointerAt().held);
  };
  driver.Press({1, 1});
  TheWorld().GoTo(kAttic);
  // Replaces the request for the attic before a frame has run, so the attic is never built.
  GoTo(kCellar);
  EXPECT_EQ(Take(kRoomEvents), "hall.build a.roomEnd cellar.build b.roomStart");
  EXPECT_EQ(TheWorld().PreviousRoom(), kHall);
  EXPECT_EQ(TheWorld().Particles(0).Count(), 0);
}

TEST_F(Rooms, OneThatSendsOnWhileItIsBuiltGetsNoFrame) {
  onBuild = [&](const Room& room) {
    if (room == kCellar) TheWorld().GoTo(kAttic);
  };
  GoTo(kCellar);
  EXPECT_EQ(TheWorld().CurrentRoom(), kAttic);
}

TEST_F(Rooms, AKeptOneStandsStillUntilItIsEnteredAgain) {
  Probe& a = Make("a");
  Probe& asleep = Make("asleep");
  Probe& doomed = Make("doomed");
  asleep.SetActive(false);
  a.timer[0].Set(5);
  a.on["roomEnd"] = a.on["roomStart"] = [&] { EXPECT_TRUE(TheWorld().IsRoomKept()); };
  TheWorld().Particles(0).Burst({}, {}, 3);
  TheWorld().CurrentScenery().view.left = 77;
  TheWorld().SetKeepRoom(true);
  GoTo(kCellar);
  Take();

  // In a kept room that is not the current one, activating does not bring a probe into play, but
  // removal works at once and is logged.
  a.SetActive(true);
  doomed.Remove();
  EXPECT_FALSE(a.IsInPlay());
  EXPECT_FALSE(TheWorld().IsRoomKept());
  EXPECT_EQ(TheWorld().CurrentScenery().view.left, 0);
  constexpr int kAWhile = 50;
  driver.Step(kAWhile);
  GoTo(kAttic);
  GoTo(kHall);
  EXPECT_EQ(Take(), "doomed.remove attic.build a.roomStart");
  // The one tick was spent in the frame that left the hall; the frames spent elsewhere cost
  // nothing.
  EXPECT_EQ(a.timer[0].Left(), 4);
  // Only `a` counts: `doomed` is gone and `asleep` is still inactive.
  EXPECT_EQ(TheWorld().Count<Probe>(), 1);
  EXPECT_EQ(TheWorld().Particles(0).Count(), 3);
  EXPECT_EQ(TheWorld().CurrentScenery().view.left, 77);
  EXPECT_FALSE(TheWorld().KeptRoom());
}

TEST_F(Rooms, ADiscardedOneIsBuiltAfresh) {
  const Handle<Probe> a = &Make("a");
  TheWorld().SetKeepRoom(true);
  GoTo(kCellar);
  Take();
  EXPECT_TRUE(a.IsThere());
  TheWorld().DiscardKeptRoom();
  EXPECT_FALSE(a.IsThere());
  GoTo(kHall);
  // The discarded probe vanished without a remove event.
  EXPECT_EQ(Take(), "hall.build");
}

TEST_F(Rooms, TravellersKeepTheirPlaceInTheOrderUntilARestart) {
  Make("a");
  Make("traveller").outlivesRooms = true;
  Make("b");
  TheWorld().SetKeepRoom(true);
  GoTo(kCellar);
  Take();
  GoTo(kHall);
  // Creation order holds although the traveller was away with the player. There is no hall.build,
  // as the kept room is entered, not built.
  EXPECT_EQ(Take(kRoomEvents), "traveller.roomEnd a.roomStart traveller.roomStart b.roomStart");

  TheWorld().Restart();
  // The restart wins over this later request: the hall is built, not the attic, and even the
  // traveller is gone.
  GoTo(kAttic);
  EXPECT_EQ(Take(kRoomEvents), "a.roomEnd traveller.roomEnd b.roomEnd hall.build");
  EXPECT_FALSE(TheWorld().Any<Probe>());
  EXPECT_FALSE(TheWorld().PreviousRoom());
}

TEST_F(Rooms, ClosingTheWindowEndsTheRoomOnce) {
  Make("a");
  driver.CloseWindow();
  driver.Step();
  EXPECT_TRUE(driver.HasEnded());
  // The last frame is still drawn before the room ends, and closing sends no remove.
  EXPECT_EQ(Take({"roomEnd", "draw", "remove"}), "a.draw a.roomEnd");
}

}  // namespace
}  // namespace engine
