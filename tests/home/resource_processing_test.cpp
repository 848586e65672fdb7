/*
 * Checks how gathered parts, essence and scrap turn into research levels, refined scrap, abilities
 * and known designs. Most tests fill the state by hand inside an empty research room, run the
 * processing through StartAdminRoom or ProcessResources, and read the state back; the first reads
 * it only after a reload.
 */
#include "home/research/resource_processing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/items/crafting_templates.h"
#include "core/game.h"
#include "home/base/arrival.h"
#include "home/research/unlocks.h"
#include "support/play.h"

namespace kelvoran {
namespace {

constexpr int kCrabma = Index(BioKind::Crabma);
constexpr int kTitan = Index(TechKind::Titan);
constexpr int kTrek = 12;
constexpr int kPod = 23;

TEST(ResourceProcessing, TurnsPartsIntoProgressThatIsKept) {
  StartOptions reload{.continueSlot = true};
  {
    const EmptyRoom room(rm_Research);
    GameState& state = TheState();
    state.bio[kCrabma].parts = 7;
    // Two levels take one essence each and leave 0.5, so a third has to wait although 4 of the 7
    // parts remain.
    state.UnprocessedProtoplasm = 2.5;
    // Going from level 1 to 3 takes 17 of these parts and leaves 3.
    state.tech[kTitan] = {.parts = 20, .level = 1};
    state.UnprocessedScrap = 0.37;
    const double rating = state.PlayerTech;
    StartAdminRoom();
    EXPECT_EQ(state.PlayerTech, rating + 0.5);
    // Copied once StartAdminRoom has done its work and before the block ends the first room, so
    // the second room can start from these files alone.
    reload.driver.files = room.Files();
  }
  const EmptyRoom room(rm_Research, reload);
  const GameState& state = TheState();
  EXPECT_EQ(state.bio[kCrabma].level, 2);
  EXPECT_EQ(state.bio[kCrabma].parts, 4);
  EXPECT_TRUE(state.bio[kCrabma].unchecked);
  EXPECT_EQ(state.PlayerPower, 2);
  EXPECT_EQ(state.PointsLeft, 2);
  EXPECT_EQ(state.UnprocessedProtoplasm, 0.5);
  EXPECT_TRUE(state.Ability(AbilityId::Berserk).AbilityDiscovered);
  EXPECT_EQ(state.tech[kTitan].level, 3);
  EXPECT_EQ(state.tech[kTitan].parts, 3);
  EXPECT_EQ(state.RefinedScrap, 37);
  EXPECT_EQ(state.UnprocessedScrap, 0);
  // The flags and the counts by type must agree: 1 + 2 + 0 makes 3.
  EXPECT_EQ(std::ranges::count(state.DiscoveredItem, true), 3);
  EXPECT_EQ(state.DiscoveredType, (std::array{1, 2, 0}));
}

TEST(ResourceProcessing, BioLevelsWaitForAWholeEssenceButAScanTeachesAtOnce) {
  const EmptyRoom room(rm_Research);
  GameState& state = TheState();
  state.bio[kCrabma] = {.parts = 9, .level = 1};
  state.UnprocessedProtoplasm = 0.9;
  ProcessResources();
  EXPECT_EQ(state.bio[kCrabma].level, 1);
  EXPECT_TRUE(state.Ability(AbilityId::Berserk).AbilityNew);

  // With the ability already known, another pass must neither reset its count nor mark it new
  // again.
  state.Ability(AbilityId::Berserk) = {.AbilityCount = 3, .AbilityDiscovered = true};
  ProcessResources();
  EXPECT_EQ(state.AbilityCount(AbilityId::Berserk), 3);
  EXPECT_FALSE(state.Ability(AbilityId::Berserk).AbilityNew);
}

TEST(Unlocks, ReachEveryAbilityAndCountEveryDesignOnce) {
  const EmptyRoom room(rm_Research);
  GameState& state = TheState();
  for (ResearchProgress& kind : state.bio) kind.level = 1;
  for (ResearchProgress& kind : state.tech) kind.level = 3;
  ProcessResources();
  // The second pass finds nothing new; counting known designs again would push DiscoveredCase past
  // the number of templates.
  ProcessResources();
  EXPECT_TRUE(std::ranges::all_of(state.abilities, &AbilityProgress::AbilityDiscovered));
  for (int kind = 0; kind < std::ssize(state.DiscoveredCase); ++kind) {
    EXPECT_EQ(state.DiscoveredCase[kind], std::ssize(TemplatesOf(static_cast<CraftKind>(kind))));
  }
}

TEST(Unlocks, NameTheDesignsOfTheLevelsReached) {
  EXPECT_EQ(UnlockedText(kTrek, 0), "");
  EXPECT_EQ(UnlockedText(kTrek, 1), "Drill Personal Weapon");
  EXPECT_EQ(UnlockedText(kPod, 2), "Axe Personal Weapon, Snake Personal Exo-suit, Nuker Ship Weapon");
}

}  // namespace
}  // namespace kelvoran
