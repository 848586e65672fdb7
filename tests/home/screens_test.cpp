/*
 * Plays the admin room and the research screen through taps, drags and a pad, then checks the
 * texts, boxes and state that result. Tests that need a special start hand Play a prepare function
 * to fill the state and settings, and they look for things on screen by their text where they can.
 * Layout tests pass what was drawn through LayoutFaults, while the stat sheet tests call SheetOf
 * in an empty room.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "actors/bases/alive_parent.h"
#include "core/game.h"
#include "core/saves/save_texts.h"
#include "creatures/species/species.h"
#include "driver/layout_check.h"
#include "home/base/buttons.h"
#include "home/base/chronian_menu.h"
#include "home/research/research_icon.h"
#include "support/play.h"

namespace kelvoran {
namespace {

constexpr int kLeviatron = Index(BioKind::Leviatron);
// Points in the research grid, in screen coordinates. The second is tapped at the usual scale and
// at the largest, so its cell has to cover the point at both.
constexpr Vec2 kFirstCell{320, 320};
constexpr Vec2 kSecondCell{640, 320};

TEST(Hub, SaysWhatWaitsBehindEachDoor) {
  struct Case {
    int items;
    int relics;
    int designs;
    std::string_view tip;
  };
  // The cases cover both counts, each count alone, and a full inventory, whose warning takes the
  // place of the counts: with 100 items the 3 relics and 2 designs go unmentioned.
  for (const Case& c :
       {Case{5, 3, 2, "3 new relics! & 2 new craftables!"}, Case{5, 0, 2, "2 new craftables!"},
        Case{5, 3, 0, "3 new relics!"}, Case{100, 3, 2, "INVENTORY FULL !!!"}}) {
    Play play({.prepare =
                   [&](GameState& state) {
                     state.InventoryRealSize = c.items;
                     state.NewRangedAddons = c.relics;
                     // Set in each case and expected in none of the tips, so new hull addons must
                     // not be added to the relics.
                     state.NewHullAddons = 7;
                     state.DiscoveredType[2] = c.designs;
                   },
               .room = rm_Admin});
    play.Step();
    // A tip that isn't found becomes an empty SeenText, so the failure shows the expected words
    // instead of throwing.
    EXPECT_EQ(play.FindText(c.tip).value_or(SeenText()).text, c.tip);
    EXPECT_FALSE(play.Sees("unspent"));
  }
}

TEST(Hub, BriefsAndLeadsOn) {
  Play play({.prepare = [](GameState& state) { state.ChroniansInShip = 5; }, .room = rm_Admin});
  play.Step();
  EXPECT_EQ(TheWorld().Count<obj_ChronianMenu>(), 5);
  ASSERT_TRUE(play.TapText("Mission Briefing"));
  EXPECT_TRUE(play.Sees("Mission Briefing#Survival"));
  EXPECT_FALSE(TheState().NewMissionInfo);
  // The door's label is still found while the briefing is open, but the tap must not lead out of
  // the room. Only after the tap near the left edge does the same door work.
  ASSERT_TRUE(play.TapText("RESEARCH"));
  EXPECT_TRUE(InRoom(rm_Admin));
  play.Tap({10, 500});
  ASSERT_TRUE(play.TapText("RESEARCH"));
  EXPECT_TRUE(play.StepUntil([&] { return play.Sees("Progress Saved!"); }));
}

// Runs the layout check over the texts and buttons the driver holds and returns a description of
// each fault. Tests compare the result with an empty list, so a failure prints what is wrong and
// not just a count.
std::vector<std::string> LayoutFaults(const Driver& driver) {
  std::vector<std::string> found;
  for (const LayoutFault& fault : FindLayoutFaults(
           driver.Texts(), driver.Buttons(),
           {.display = DisplaySize(), .buttonsCovered = true, .facesApart = true, .textsClearOfFaces = true}))
    found.push_back(fault.what);
  return found;
}

// The mission button stands half in sight on the bottom edge, as it should, with its whole label above it;
// and at the largest scale the doors keep off each other, the callouts stop short of the badges beside them,
// and the eclipse's countdown of the first door.
TEST(Hub, NothingLiesOnAnotherAndTheCalloutsStopShortOfTheBadges) {
  // The empty optional leaves the scale as the settings have it; 2 is the largest.
  for (const std::optional<double> scale : {std::optional<double>(), std::optional<double>(2)}) {
    Play play({.prepare =
                   [&](GameState& state) {
                     if (scale) TheSettings().GlobalScale = *scale;
                     state.Crystal = 400;
                     state.RefinedScrap = 1250;
                     state.NewRangedAddons = 3;
                     state.DiscoveredType[2] = 12;
                     state.GameMode = PlayMode::Darkness;
                     state.SunTimeToEclipse = state.Time + 26 * kMinute;
                   },
               .room = rm_Admin});
    play.Step();
    EXPECT_EQ(LayoutFaults(play), std::vector<std::string>{});
    for (const std::string_view callout : {"New mission info", "3 new relics! & 12 new craftables!"}) {
      // A callout or figure that isn't drawn makes value() throw, which fails the test, so a
      // missing text can't pass for a clear one.
      const Rect box = play.FindText(callout).value().box;
      for (const std::string_view figure : {"400", "1250"})
        EXPECT_LE(box.right, play.FindText(figure).value().box.left) << callout << " " << figure;
    }
    const Rect countdown = play.FindText("System eclipse: ").value().box;
    const Vec2 armory = play.FindText("ARMORY").value().box.Centre();
    // The door is found as the button whose box holds the centre of its label, because the
    // countdown must clear the whole door and not only the word. Since y grows downwards, clearing
    // it means that the countdown's bottom is at or above the door's top.
    const auto door = std::ranges::find_if(
        play.Buttons(), [&](const SeenButton& button) { return button.box.Surrounds(armory); });
    ASSERT_NE(door, play.Buttons().end());
    EXPECT_LE(countdown.bottom, door->box.top);
    EXPECT_GE(countdown.top, 0);
  }
}

// A door's shadow lies beneath it, as far down as the GUI scale takes it: at the largest scale the doors are
// set smaller by no more than keeps each shadow off the door below, and at the usual one they keep their
// size.
TEST(Hub, TheDoorsShrinkOnlyAsFarAsTheirShadowsNeed) {
  for (const double scale : {1.28, 2.0}) {
    SCOPED_TRACE(scale);
    Play play({.prepare = [&](GameState&) { TheSettings().GlobalScale = scale; }, .room = rm_Admin});
    play.Step();
    std::vector<Rect> doors;
    for (const auto& door : TheWorld().All<obj_GoToAdminButton>()) doors.push_back(door.Bounds());
    // Fixes the number of doors first, as the loop below would check nothing with fewer than two.
    // It also takes them to be listed from top to bottom.
    ASSERT_EQ(doors.size(), 4U);
    // At 1.28 the shadow is 3.84 deep, each door must be 128 high and the gap must be larger than
    // the shadow. At 2 the shadow is 6 and the gap must match it: a smaller one would let the
    // shadow touch the next door, a larger one would mean the doors shrank too much.
    const double shadow = 3 * scale;
    for (std::size_t below = 1; below < doors.size(); ++below) {
      const double apart = doors[below].top - doors[below - 1].bottom;
      if (scale < 2) {
        EXPECT_DOUBLE_EQ(doors[below].Height(), 100 * scale);
        EXPECT_GT(apart, shadow);
      } else {
        EXPECT_NEAR(apart, shadow, 1e-9);
      }
    }
  }
}

TEST(Hub, ThePadWorksTheDoorsAndBackOpensTheOptions) {
  Play play({.room = rm_Admin, .driver = {.padConnected = true}});
  play.TapPad(engine::PadControl::B);
  ASSERT_TRUE(InRoom(rm_Options));
  TheWorld().GoTo(rm_Admin);
  play.Step();
  play.SetPadAxis(engine::PadControl::LeftY, 1);
  // Long enough for the cursor to have come onto the research door.
  constexpr int kOnTheDoor = 7;
  play.Step(kOnTheDoor);
  // The stick is let go before the press, so that the cursor rests on the door when A arrives.
  play.SetPadAxis(engine::PadControl::LeftY, 0);
  play.TapPad(engine::PadControl::A);
  EXPECT_TRUE(InRoom(rm_Research));
}

TEST(ResearchScreen, ANewGameKnowsTheDroidAndThePlayer) {
  Play play({.prepare = [](GameState& state) { state.Time = 3 * kMinute; }, .room = rm_Research});
  play.Step();
  EXPECT_EQ(TheWorld().Count<obj_ResearchIcon>(), 1);
  play.Tap(kFirstCell);
  EXPECT_TRUE(play.Sees("for 40 crystal"));
  EXPECT_FALSE(play.Sees("Stats"));
  // Changing the tab drops the selection, so the same cell has to be tapped again and now opens
  // another entry.
  ASSERT_TRUE(play.TapText("Essence"));
  EXPECT_TRUE(play.Sees("SELECT A RESEARCH"));
  play.Tap(kFirstCell);
  EXPECT_TRUE(play.Sees("Habitats: All##"));
  EXPECT_FALSE(play.Sees("Unlocked"));
}

TEST(ResearchScreen, GatheredPartsBecomeLoreAndAStatSheet) {
  Play play({.prepare =
                 [](GameState& state) {
                   state.PlayerRoom = Level::Planet;
                   state.UnprocessedProtoplasm = state.bio[kLeviatron].parts = 3;
                 },
             .room = rm_Research});
  // Read after the room has opened, so the count already includes what opening it added. The two
  // taps below must lower it by one in total, not by one each.
  const int unread = TheState().ResearchUncheckedTotal;
  play.Tap(kSecondCell);
  play.Tap(kSecondCell);
  EXPECT_EQ(TheState().ResearchUncheckedTotal, unread - 1);
  // The entry must be marked as read in the save too, not only in the running state.
  EXPECT_EQ(SaveOpen()->ReadWhole("research", "BioResearchUnchecked22", 1), 0);
  EXPECT_TRUE(play.Sees("Unlocked: Nix hability."));
  EXPECT_TRUE(play.Sees("pick up your loot"));
  EXPECT_FALSE(play.Sees("Eraser"));

  play.Drag({1500, 700}, {1500, 800});
  ASSERT_TRUE(play.TapText("Stats"));
  const std::optional<SeenText> life = play.FindText("Hp: ");
  ASSERT_TRUE(life);
  // The tap lands to the left of the life line, level with its middle. The distance grows with the
  // GUI scale, so it keeps its place beside the text.
  play.Tap({life->box.left - 50 * TheSettings().GlobalScale, life->box.Centre().y});
  EXPECT_TRUE(TheStage().OnPanel);
}

// At the largest scale the tabs' labels keep clear of their badges, the level stands under the entry's
// name, and a long lore runs on below the bottom, where the page scrolls.
TEST(ResearchScreen, AtTheLargestScaleNothingLiesOnAnother) {
  Play play({.prepare =
                 [](GameState& state) {
                   TheSettings().GlobalScale = 2;
                   state.PlayerRoom = Level::Planet;
                   state.RefinedScrap = 1250;
                   state.UnprocessedProtoplasm = state.bio[kLeviatron].parts = 3;
                 },
             .room = rm_Research});
  play.Tap(kSecondCell);
  play.Tap(kSecondCell);
  // Makes sure the entry is open first; otherwise an empty list of faults might only mean that the
  // page showed little.
  ASSERT_TRUE(play.Sees("Leviatron"));
  EXPECT_EQ(LayoutFaults(play), std::vector<std::string>{});
}

TEST(ResearchScreen, EverySheetIsExplainedAndWeakerInTraining) {
  const EmptyRoom room(rm_Research);
  // Sets the mode, builds the sheet anew and returns the number behind "Hp: ", whose four
  // characters substr skips. A sheet without such a line gives 0, which the check for more than 0
  // then catches. Each line's explanation is checked on the way, in both modes.
  const auto life = [](const ResearchEntry& entry, PlayMode mode) {
    TheState().GameMode = mode;
    double hp = 0;
    for (const StatLine& line : SheetOf(entry)) {
      EXPECT_FALSE(line.info.starts_with("none")) << line.info;
      if (line.stat.starts_with("Hp: ")) hp = std::stod(line.stat.substr(4));
    }
    return hp;
  };
  for (const auto entries : {BioEntries(), TechEntries()}) {
    for (const ResearchEntry& entry : entries) {
      if (SheetOf(entry).empty()) continue;
      const double full = life(entry, PlayMode::Darkness);
      EXPECT_GT(full, 0) << entry.name;
      // Training leaves a fifth of the life: 100 in Darkness becomes 20. The tolerance allows for
      // rounding in the printed figure.
      EXPECT_NEAR(life(entry, PlayMode::Training), full / 5, 0.01) << entry.name;
    }
  }
  // Making the sheets must leave no creature behind in the room.
  EXPECT_EQ(TheWorld().Count<obj_AliveParent>(), 0);
}

// The species' notes are in their rows, and the others' with the research: together they tell of each kind
// once, in the order of the kinds, but of those that nothing tells of.
TEST(ResearchScreen, TellsOfEveryLivingKindOnceInItsOrder) {
  constexpr BioKind kUntold[] = {BioKind::Blank1, BioKind::Soldier, BioKind::Blank21, BioKind::Rodideroz};
  std::vector<int> expected;
  for (int kind = 0; kind < kBioKinds; ++kind) {
    if (std::ranges::find(kUntold, static_cast<BioKind>(kind)) == std::end(kUntold)) expected.push_back(kind);
  }
  std::vector<int> told;
  for (const ResearchEntry& entry : BioEntries()) {
    EXPECT_TRUE(entry.kind.type == ResearchType::Bio && entry.icon && !entry.lore.front().empty())
        << entry.name;
    told.push_back(entry.kind.index);
  }
  // Comparing the whole lists catches a missing kind, a repeated one and a wrong order at once. A
  // kind that gains or loses its entry needs kUntold changed with it.
  EXPECT_EQ(told, expected);

  // The entries above are read without a room; one is opened here for the sheets.
  const EmptyRoom room(rm_Research);
  for (const Species* species : AllSpecies()) {
    const std::span<const ResearchEntry> entries = BioEntries();
    const auto entry = std::ranges::find(entries, ResearchKind(species->index), &ResearchEntry::kind);
    // Stops the test before a missing entry is dereferenced below.
    ASSERT_NE(entry, entries.end());
    EXPECT_FALSE(SheetOf(*entry).empty()) << entry->name;
  }
}

}  // namespace
}  // namespace kelvoran
