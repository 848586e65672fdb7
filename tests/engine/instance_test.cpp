/*
 * Checks how the world runs its instances: the order of stages in a frame and of instances in a
 * stage, timers, movement, removal, handles, queries and copies. Probes log each stage they go
 * through as name and stage, run whatever a test hangs on that stage, and Take hands over the log,
 * or just the stages asked for, and starts it afresh.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "probe.h"

namespace engine {
namespace {

using Instances = ProbeTest;

// Adds nothing to Probe but a type of its own, to tell queries for a base from those for a
// descendant.
struct Special : Probe {
  using Probe::Probe;
};

constexpr Sprite kSquare{.width = 40, .height = 20, .originX = 10, .originY = 10, .frames = 3};

TEST_F(Instances, GoThroughTheStagesOfAFrameInOrder) {
  Probe& a = Make("a");
  a.sprite = kSquare;
  // Three a frame runs through all three frames of the sprite at once, which brings the wrap.
  a.frameSpeed = 3;
  a.timer[11].Set(1);
  // Friction comes off before the move, so 5 becomes 4, and -90 points down: y is still 0 in the
  // step and 4 at the end.
  a.speed = 5;
  a.friction = 1;
  a.direction = -90;
  a.on["step"] = [&] { EXPECT_EQ(a.y, 0); };
  a.on["end"] = [&] { EXPECT_EQ(a.y, 4); };
  a.on["draw"] = [&] { EXPECT_EQ(TheWorld().CurrentScenery().view.Centre(), a.Position()); };
  TheWorld().CurrentScenery().follow = &a;
  driver.Press({5, 5});
  driver.SetKey(Key::Space, true);
  driver.SetKey(Key::Space, false);
  GoTo(kCellar);
  EXPECT_EQ(Take(),
            "hall.build a.create a.begin a.timer a.key a.over a.press a.step a.wrap a.end a.draw a.overWorld "
            "a.screen a.overScreen a.roomEnd cellar.build");
}

TEST_F(Instances, DrawByDepthThenAgeButStepByAge) {
  Probe& a = Make("a");
  Make("b");
  Make("c").depth = 5;
  Make("d").visible = false;
  a.depth = -1;
  driver.Step();
  // The greatest depth is drawn first and so lies beneath. The invisible d steps but is not drawn.
  EXPECT_EQ(Take({"step", "draw"}), "a.step b.step c.step d.step c.draw b.draw a.draw");
  a.depth = 0;
  driver.Step();
  // Back at equal depth, a goes before b again because it is older, not because of when its depth
  // changed.
  EXPECT_EQ(Take({"screen"}), "c.screen a.screen b.screen");
}

// A crowd whose depths change between frames, one at a time and in runs of neighbours, up and down, while
// others come and go: every frame is still drawn by depth, then by age.
TEST_F(Instances, KeepDrawingByDepthThenAgeAsTheCrowdChanges) {
  Random random(12);
  int made = 0;
  const auto make = [&] { Make(std::to_string(made++)).depth = random.Pick({-10.0, 0.0, 5.0, 50.0}); };
  for (int i = 0; i < 300; ++i) make();
  for (int frame = 0; frame < 40; ++frame) {
    std::vector<Probe*> crowd;
    for (Probe& probe : TheWorld().All<Probe>()) crowd.push_back(&probe);
    for (int change = 0; change < 6; ++change) {
      const int first = random.Whole(0, static_cast<int>(crowd.size()) - 1);
      const int run = random.Pick({1, 1, 3, 9, 40});
      // A few fixed depths give many ties, which age must settle; the random ones fall in between.
      const double depth = random.Pick({-10.0, 0.0, 5.0, 50.0, random.Real(-20, 60)});
      for (int i = first; i < std::min<int>(first + run, static_cast<int>(crowd.size())); ++i)
        crowd[i]->depth = depth;
    }
    for (int gone = random.Whole(0, 5); gone > 0; --gone) crowd[random.Whole(0, 250)]->Remove();
    for (int born = random.Whole(0, 12); born > 0; --born) make();

    std::vector<const Probe*> expected;
    for (const Probe& probe : TheWorld().All<Probe>()) expected.push_back(&probe);
    // The query gives the probes by age, and a stable sort keeps that order among equal depths.
    std::ranges::stable_sort(expected, std::greater{}, [](const Probe* probe) { return probe->depth; });
    std::string order;
    for (const Probe* probe : expected) order += (order.empty() ? "" : " ") + probe->name + ".draw";
    driver.Step();
    ASSERT_EQ(Take({"draw"}), order) << "frame " << frame;
  }
}

TEST_F(Instances, JoinOnlyTheStagesThatBeginAfterTheirCreation) {
  Probe& a = Make("a");
  a.on["press"] = [&] { Make("b"); };
  a.on["step"] = [&] { Make("c"); };
  driver.Press({5, 5});
  driver.Step();
  // Made during the press, b is in time for the step; c, made during the step, first takes part at
  // the end.
  EXPECT_EQ(Take({"press", "step", "end"}), "a.press a.step b.step a.end b.end c.end");
}

TEST_F(Instances, TimersFireOnReachingZeroAndMayRearm) {
  Probe& a = Make("a");
  std::vector<int> fired;
  a.on["timer"] = [&] {
    fired.push_back(driver.FramesRun());
    // The timer is already off when its handler runs, so setting it there starts it anew.
    EXPECT_EQ(a.timer[0].Left(), -1);
    a.timer[0].Set(fired.size() == 1 ? 0.3 : 0);
  };
  a.timer[0].Set(4.8);
  constexpr int kLongEnough = 10;
  driver.Step(kLongEnough);
  // 4.8 loses one a frame and falls to -0.2 in the fifth; 0.3 is used up in the sixth. Set to 0,
  // it does not fire again.
  EXPECT_EQ(fired, (std::vector{5, 6}));
}

// The frame passes over an instance whose timers were all off, until one is started, whichever way.
TEST_F(Instances, ATimerStartedAfterAQuietFrameFiresOnTime) {
  const std::vector<std::pair<std::string, std::function<void(Probe&)>>> starts = {
      {"by index", [](Probe& probe) { probe.timer[3].Set(2); }},
      {"checked", [](Probe& probe) { probe.timer.at(3).Set(2); }},
      {"in a loop",
       [](Probe& probe) {
         int index = 0;
         for (Timer& timer : probe.timer) {
           if (index++ == 3) timer.Set(2);
         }
       }},
  };
  for (const auto& [way, start] : starts) {
    Probe& a = Make("a");
    a.timer[0].Set(1);
    // The timer fires in the first of these frames, and the others pass with all timers off.
    driver.Step(3);
    EXPECT_EQ(Take({"timer"}), "a.timer") << way;
    start(a);
    driver.Step();
    EXPECT_EQ(Take({"timer"}), "") << way;
    driver.Step();
    EXPECT_EQ(Take({"timer"}), "a.timer") << way;
    a.Remove();
  }
}

TEST_F(Instances, FractionalFramesWrapOnTimeAndFrictionStopsAtZero) {
  Probe& a = Make("a");
  a.sprite = kSquare;
  a.sprite.frames = 1;
  a.frameSpeed = 0.1;
  a.speed = -5;
  a.friction = 2;
  // The frame wraps after a whole frame's worth of its speed.
  driver.Step(1 / a.frameSpeed - 1);
  EXPECT_EQ(Take({"wrap"}), "");
  driver.Step();
  // Ten times 0.1 added up as doubles is just under 1, yet the wrap must not slip to the eleventh
  // frame.
  EXPECT_EQ(Take({"wrap"}), "a.wrap");
  // The speed goes from -5 to -3, -1 and then 0 without turning round: -3 - 1 = -4.
  EXPECT_EQ(a.x, -4);
  EXPECT_EQ(a.previous, a.Position());
}

TEST_F(Instances, RemovalIsImmediateOnceAndLeavesHandlesComparable) {
  Probe& a = Make("a");
  Probe& b = Make("b");
  const Handle<Probe> handle = &b;
  b.on["remove"] = [&] {
    // While its removal is being handled, b is already gone for the handle, which still compares
    // equal to it. Removing it again has no effect.
    EXPECT_FALSE(handle.IsThere());
    EXPECT_TRUE(handle == &b);
    b.Remove();
  };
  // The handler runs on after a has removed itself. Being younger, b is removed before its turn to
  // step, and what is done to it afterwards leaves no entry in the log.
  a.on["step"] = [&] {
    a.Remove();
    b.Remove();
    Make("heir");
    b.SetActive(false);
    b.Remove();
  };
  driver.Step();
  EXPECT_EQ(Take({"step", "remove", "end"}), "a.step a.remove b.remove heir.end");
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_FALSE(handle == TheWorld().First<Probe>());
}

TEST_F(Instances, InactiveOnesAreThereButOutOfPlayUntilTheRoomEnds) {
  Probe& a = Make("a");
  const Handle<Probe> handle = &a;
  a.speed = 1;
  TheWorld().DeactivateAll<Probe>();
  Take();
  driver.Step();
  // Get finds an inactive instance, InPlay does not; Any and FirstThere differ in the same way.
  EXPECT_EQ(handle.Get(), &a);
  EXPECT_EQ(handle.InPlay(), nullptr);
  EXPECT_FALSE(TheWorld().Any<Probe>());
  EXPECT_EQ(TheWorld().FirstThere<Probe>(), &a);
  EXPECT_EQ(a.x, 0);
  GoTo(kCellar);
  // Nothing was logged in the frame it sat out, but the end of the room still reaches it.
  EXPECT_EQ(Take(), "a.roomEnd cellar.build");
}

TEST_F(Instances, QueriesCoverDescendantsWhileInstancesComeAndGo) {
  Make<Special>("a");
  Probe& b = Make("b");
  Make("c").x = 10;
  std::string walked;
  for (const Probe& probe : TheWorld().All<Probe>()) {
    walked += probe.name;
    b.Remove();
    for (int i = 0; i < 50; ++i) Make<Special>("late");
  }
  // Removed during a's turn, b is passed over, and those born during the walk are not visited.
  EXPECT_EQ(walked, "ac");
  // The walk made 50 on each of its two visits, and a is a Special too.
  EXPECT_EQ(TheWorld().Count<Special>(), 101);
  Make<Special>("after the first query");
  EXPECT_EQ(TheWorld().Count<Special>(), 102);
  // At 5 both a and c are equally far, and the older wins.
  EXPECT_EQ(TheWorld().Nearest<Probe>({5, 0})->name, "a");
  EXPECT_EQ(TheWorld().Nearest<Probe>({6, 0})->name, "c");
}

TEST_F(Instances, ACopyHasTheFieldsButItsOwnLifeAndNoCreation) {
  Probe& a = Make("a");
  a.timer[0].Set(1);
  Take();
  Probe& copy = TheWorld().Copy(a);
  EXPECT_GT(copy.Id(), a.Id());
  // The name was copied too; a new one tells the two apart in the log.
  copy.name = "copy";
  a.Remove();
  driver.Step();
  EXPECT_EQ(Take({"create", "timer"}), "copy.timer");
}

TEST_F(Instances, BoundsFollowScaleMirroringAndAngle) {
  Probe& a = Make("a");
  a.sprite = kSquare;
  a.scaleX = -2;
  a.angle = 90;
  const Rect box = a.Bounds();
  // From its origin the sprite spans -10 to 30 across and -10 to 10 down. Scaled by -2 it spans
  // -60 to 20 across, and the quarter turn takes x,y to y,-x, which gives -20 to 60 down.
  EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{-10.0, -20.0, 10.0, 60.0}));
}

}  // namespace
}  // namespace engine
