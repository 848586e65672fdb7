#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "level_scene.h"

namespace kelvoran {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// How many frames each line is shown for, from now on.
std::map<std::string, int> Listen(LevelScene& scene) {
  std::map<std::string, int> shown;
  for (scene.Step(); scene.talk.Shown(); scene.Step()) ++shown[scene.talk.Shown()->text];
  return shown;
}

TEST(Talk, ANewRequestCutsOnlyTheLineInTheBubble) {
  LevelScene scene;
  scene.droid.modeIsOnAuto = false;
  const std::string twenty(20, 'b');
  // The first is still up when the second is said, and the second is up soon after.
  constexpr int kFirstUp = 10;
  constexpr int kSecondUp = 2;
  DroidSays(Situation::Remark, "a");
  scene.Step(kFirstUp);
  DroidSays(Situation::Remark, twenty);
  scene.Step(kSecondUp);
  DroidSays(Situation::Remark, "");
  // A second, the time that its letters take to read, and the bubble's opening and closing.
  const auto lasts = [](std::string_view line) {
    return kSecond +
           std::round(line.size() * kSecond / TalkQueue::kCharactersPerSecond + 2 * TalkQueue::loadTime);
  };
  EXPECT_THAT(Listen(scene), ElementsAre(Pair("", lasts("")), Pair("a", 2), Pair(twenty, lasts(twenty))));
}

TEST(Talk, TheOptionSilencesOnlyTheDroid) {
  LevelScene scene;
  TheSettings().RurivoTalk = false;
  EXPECT_FALSE(DroidSays(Situation::Gather));
  EXPECT_EQ(scene.droid.talkCounter, 0);

  auto& chronian = PlaceTarget({}, kPodFaction);
  chronian.talkIndex = kChronianTalker;
  EXPECT_FALSE(Talk(chronian, Situation::Hack));
  EXPECT_TRUE(Talk(chronian, Situation::Remark, "Wait!"));
  chronian.Remove();
  EXPECT_THAT(Listen(scene), ElementsAre(Pair("Wait!", 42)));
}

TEST(Talk, TheMiddleLinesComeUpTwiceAsOften) {
  EmptyRoom room;
  std::map<std::string, int> picked;
  for (int n = 0; n < 6000; ++n) ++picked[PickLine(kDroidTalker, Situation::Scan).value()];
  const auto lines = RepertoireOf(kDroidTalker, Situation::Scan).lines;
  ASSERT_EQ(lines.size(), 4U);
  for (const auto& [index, share] : {std::pair{0, 1000}, {1, 2000}, {2, 2000}, {3, 1000}}) {
    EXPECT_NEAR(picked[std::string(lines[index])], share, 150);
  }
}

TEST(Talk, TheEmpireKnowsTheSeedAndTheName) {
  EmptyRoom room(rm_Space, {.seed = 77, .name = "Vela"});
  std::set<std::string> lines;
  for (int n = 0; n < 300; ++n) lines.insert(PickLine(kEmpireTalker, Situation::Attack).value());
  EXPECT_TRUE(lines.contains("You have broken 77 laws. Being called Vela is one of them."));
}

}  // namespace
}  // namespace kelvoran
