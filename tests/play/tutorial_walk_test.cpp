// Training, from the title to the tutorial's last step, as a new player takes it: every step is shown by its
// arrow and done by the control that the arrow points at.

#include <gtest/gtest.h>

#include "core/toolkit/quest.h"
#include "home/maps/sector/sector_map_controller.h"
#include "space/level/markers.h"
#include "support/maps.h"
#include "support/piloting.h"

namespace kelvoran {
namespace {

constexpr Vec2 kNowhere{470, 540};
constexpr int kFade = 26;

void Hit(Driver& game, std::string_view text) { ASSERT_TRUE(game.TapText(text)) << text; }

bool Shows(Driver& game, std::string_view text, int frames = 10 * kSecond) {
  return game.StepUntil([&] { return game.Sees(text); }, frames);
}

bool InSpace() { return InRoom(rm_Space) && TheStage().MainPlayer.IsInPlay() && !Pilot().beaming; }

TEST(Walk, TrainingTeachesItsTutorialToTheEnd) {
  Driver game;
  game.Step();
  game.Tap(kNowhere);
  game.Step(kFade);
  Hit(game, "TRAINING");
  Hit(game, "Confirm#Training");
  Hit(game, "ENTER");
  ASSERT_TRUE(game.StepUntil([] { return !TheStage().OnTitleScreen && InSpace(); }, 20 * kSecond));
  ASSERT_EQ(TheState().GameMode, PlayMode::Training);
  ASSERT_EQ(TheState().Quest, kQuestMarkRoute);
  Pilot().invulnerable = true;

  // A route to the sector's first planet, marked on the sector map that the radar opens.
  ASSERT_TRUE(Shows(game, "Open#Map"));
  game.Tap(FindHud()->layout.mapIcon);
  ASSERT_TRUE(game.StepUntil([] { return InRoom(rm_SectorMap); }, 10 * kSecond));
  ASSERT_TRUE(Shows(game, "Mark#Route"));
  // The mission's briefing comes first, on the first visit.
  ASSERT_TRUE(Shows(game, "Mission Briefing#Training"));
  game.Tap(kNowhere);
  EXPECT_FALSE(game.Sees("Mission Briefing#Training"));
  const auto& planet = *TheWorld().First<obj_SectorMapPlanet>();
  TapInRoom(game, planet.Position());
  Hit(game, "MARK ROUTE");
  EXPECT_TRUE(Shows(game, "Optimal route traced boss."));
  EXPECT_EQ(TheState().Quest, kQuestSpeedMode);
  EXPECT_FALSE(game.Sees("Mark#Route"));
  game.TapKey(Key::Escape);
  ASSERT_TRUE(game.StepUntil(InSpace, 10 * kSecond));

  // Speed mode, through the modes menu.
  ASSERT_TRUE(Shows(game, "Open#Modes"));
  EXPECT_FALSE(game.Sees("Open#Map"));
  game.Tap(FindHud()->layout.changeIcon);
  ASSERT_TRUE(Shows(game, "Select#Speed"));
  game.Tap(FindHud()->layout.EntryAt(ModesEntry::Speed));
  EXPECT_EQ(TheState().Quest, kQuestReachGoal);

  // The goal, reached at warp speed with the arrow keys.
  ASSERT_TRUE(Shows(game, "Goal"));
  ASSERT_TRUE(TheSpaceMarkers().markedPlanet.IsInPlay());
  const Instance& goal = *TheSpaceMarkers().markedPlanet.Get();
  TheState().Crystal = 1000;
  EXPECT_TRUE(SteerTo(game, goal, 2500, 90 * kSecond));
  ASSERT_TRUE(game.StepUntil([] { return TheState().Quest == kQuestStealthMode; }, 5 * kSecond));

  // Stealth mode, the last lesson.
  ASSERT_TRUE(Shows(game, "Open#Modes"));
  game.Tap(FindHud()->layout.changeIcon);
  ASSERT_TRUE(Shows(game, "Select#Stealth"));
  game.Tap(FindHud()->layout.EntryAt(ModesEntry::Stealth));
  EXPECT_EQ(TheState().Quest, 4);
  game.Step(kSecond);
  for (const char* arrow : {"Open#Map", "Open#Modes", "Select#Speed", "Select#Stealth"})
    EXPECT_FALSE(game.Sees(arrow)) << arrow;
}

}  // namespace
}  // namespace kelvoran
