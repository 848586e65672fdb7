/*
 * Fires each ability that needs a target point through the hotbar, gives it the point, and checks
 * where the effect lands, whom it touches and which timer runs afterwards. An ability is selected
 * once fired, acts when it gets its point, and then either runs an active time first or goes
 * straight to its cooldown. Each test builds its own HotbarArena; the helpers read the timers of
 * the ability in that arena, in frames.
 */
#include <gtest/gtest.h>

#include "actors/range_target.h"
#include "actors/shots/throwables.h"
#include "core/ability_table.h"
#include "progression/active/active_teleport.h"
#include "progression/active/kinetics_worm_hole.h"
#include "support/hotbar_arena.h"

namespace kelvoran {
namespace {

using enum AbilityId;

constexpr Level kLevels[] = {Level::Space, Level::Planet};

std::string NameOf(Level level) { return level == Level::Space ? "in space" : "on a planet"; }

// Equals the full AbilityCooldown just in the frame in which the cooldown starts, so a check
// against it also proves when it started.
double Cooldown() { return HotbarArena::Ability().timer[HotbarAbility::kCooldownTimer].Left(); }
double ActiveTime() { return HotbarArena::Ability().timer[HotbarAbility::kActiveTimer].Left(); }

TEST(AimedAbilities, WaitForAPointOnceFiredAndShowTheirReach) {
  HotbarArena arena(Level::Planet, {Bomb, 1});
  arena.Fire();
  constexpr int kAWhile = 100;
  // Waiting for the point has no time limit: 100 frames later the ability is still selected and
  // neither timer runs.
  arena.Step(kAWhile);
  EXPECT_TRUE(HotbarArena::Ability().selected);
  EXPECT_FALSE(HotbarArena::Case().abilityReady || HotbarArena::Ability().IsActive() ||
               HotbarArena::Ability().IsCooling());
  EXPECT_FALSE(TheWorld().Any<obj_PlayerGranade>());
}

TEST(AimedAbilities, WarpJumpsToThePointOrAsFarAsItReaches) {
  struct Jump {
    int level;
    Vec2 offset;
    Vec2 landing;
  };
  // The reach is 240 at level 1, so -500 is cut to -240. At level 3 it is 320: the offset of
  // length 500 keeps its direction (-0.6, -0.8) and lands at (-192, -256).
  const Jump kJumps[] = {
      {1, {200, 0}, {200, 0}},
      {1, {-500, 0}, {-240, 0}},
      {3, {-300, -400}, {-192, -256}},
  };
  for (const Level level : kLevels) {
    for (const auto& [lvl, offset, landing] : kJumps) {
      HotbarArena arena(level, {Warp, lvl});
      const Vec2 from = arena.player.Position();
      arena.FireAt(offset);
      EXPECT_NEAR(Distance(arena.player.Position(), from + landing), 0, 0.01) << NameOf(level) << " " << lvl;
      // A single jump uses up level 1, which cools down at once. Level 3 has jumps left, so it
      // stays selected and no cooldown runs yet.
      EXPECT_EQ(HotbarArena::Ability().selected, lvl > 1);
      EXPECT_EQ(HotbarArena::Ability().IsCooling(), lvl == 1);
    }
  }
}

TEST(AimedAbilities, AHigherWarpJumpsItsLevelOfTimesInARow) {
  HotbarArena arena(Level::Space, {Warp, 3});
  const Vec2 from = arena.player.Position();
  // This is already the first jump, so the loop starts at 2. Each further point is taken from
  // where the last jump ended, which makes 3 times 100 in all.
  arena.FireAt({100, 0});
  for (int jump = 2; jump <= 3; ++jump) {
    EXPECT_TRUE(HotbarArena::Ability().selected);
    Point(arena, arena.player.Position() + Vec2{100, 0});
  }
  EXPECT_NEAR(arena.player.x - from.x, 300, 0.01);
  EXPECT_FALSE(HotbarArena::Ability().selected);
  EXPECT_EQ(Cooldown(), AbilityCooldown(Warp));
}

TEST(AimedAbilities, ConfuseTurnsTheEnemyNearestThePlayerForAWhile) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Confuse, 1});
    const Vec2 home = arena.player.Position();
    // Both are within 360 of the player and of the point; the second stands on it.
    auto& near = HotbarArena::Dummy(home + Vec2{0, 150});
    // The distance to the player decides, 150 against 330, although this one is at distance 0 from
    // the point and the other at 180.
    auto& onPoint = HotbarArena::Dummy(home + Vec2{0, 330});
    arena.FireAt({0, 330});
    EXPECT_TRUE(near.confused) << NameOf(level);
    EXPECT_EQ(near.faction, kPlayerFaction);
    EXPECT_FALSE(onPoint.confused);
    EXPECT_EQ(ActiveTime(), AbilityActiveTime(Confuse, 1));

    arena.Step(AbilityActiveTime(Confuse, 1));
    EXPECT_FALSE(near.confused);
    EXPECT_EQ(near.faction, kEmpireFaction);
    EXPECT_TRUE(HotbarArena::Ability().IsCooling());
  }
}

TEST(AimedAbilities, ConfuseWithNobodyInReachCoolsDownAtOnce) {
  HotbarArena arena(Level::Planet, {Confuse, 2});
  // It stands 700 from the player and 1000 from the point. With nobody to turn, the active time is
  // skipped and the cooldown starts at its full length.
  auto& beyond = HotbarArena::Dummy(arena.player.Position() + Vec2{700, 0});
  arena.FireAt({-300, 0});
  EXPECT_FALSE(beyond.confused);
  EXPECT_FALSE(HotbarArena::Ability().IsActive());
  EXPECT_EQ(Cooldown(), AbilityCooldown(Confuse));
}

TEST(AimedAbilities, AConfusedEnemyThatRisesAsAGhostKeepsItsNewSide) {
  HotbarArena arena(Level::Planet, {Confuse, 1});
  auto& enemy = HotbarArena::Dummy(arena.player.Position() + Vec2{200, 0});
  arena.FireAt({200, 0});
  ASSERT_TRUE(enemy.confused);
  // Changes the faction while the confusion still runs. The end of the confusion must not put the
  // old faction back over the new one.
  enemy.SetHaunted(kRodiderozFaction, true);
  arena.Step(AbilityActiveTime(Confuse, 1));
  EXPECT_EQ(enemy.faction, kRodiderozFaction);
}

TEST(AimedAbilities, ChargeRunsAtThePointHowEverFarAndHitsTheFirstEnemy) {
  struct Hit {
    double trueArmor;
    double lost;
  };
  constexpr int kChargeLevel = 2;
  for (const Level level : kLevels) {
    // The blow is worth 20 at this level, less trueArmor: 20 - 5 leaves 15. An armour of 25 gives
    // 0 and not a negative loss, yet that enemy is stunned just the same.
    for (const auto& [armour, lost] : {Hit{5, 15}, Hit{25, 0}}) {
      HotbarArena arena(level, {Charge, kChargeLevel});
      obj_Player& player = arena.player;
      player.shield = 0;
      // Where a step of the charge brings it into reach.
      auto& enemy = HotbarArena::Dummy(player.Position() + Vec2{0, -630});
      enemy.trueArmor = armour;
      // Far beyond the reach of 380.
      arena.FireAt({0, -2000});
      EXPECT_TRUE(player.charge) << NameOf(level);
      // Angles count counterclockwise with y growing downwards, so a point straight up the screen
      // is at 90 degrees.
      EXPECT_NEAR(player.chargeDir, 90, 0.01);
      // The cooldown starts with the launch, while the charge is still under way.
      EXPECT_EQ(Cooldown(), AbilityCooldown(Charge));

      ASSERT_TRUE(arena.StepUntil([&] { return !player.charge; }, kSecond)) << NameOf(level);
      EXPECT_EQ(LifeLost(enemy), lost) << NameOf(level) << " " << armour;
      // Less the frames that it has counted down since the hit.
      EXPECT_GE(enemy.stunned, kChargeLevel * obj_Player::kChargeStunPerLevel - 2);
      EXPECT_FALSE(player.invulnerable);
      EXPECT_EQ(player.speed, 0);
    }
  }
}

TEST(AimedAbilities, ABombFliesToThePointAndBurstsWhenItsFuseIsOut) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Bomb, 2});
    auto& enemy = HotbarArena::Dummy(arena.player.Position() + Vec2{300, 0});
    // Little more than the true damage gets through.
    enemy.armor = 1000;
    arena.FireAt({300, 0});
    EXPECT_TRUE(TheWorld().Any<obj_PlayerGranade>()) << NameOf(level);
    EXPECT_EQ(ActiveTime(), AbilityActiveTime(Bomb, 2));
    // Stops one frame short of the fuse, so that this check and the next pin the burst to a single
    // frame.
    arena.Step(AbilityActiveTime(Bomb, 2) - 1);
    EXPECT_EQ(LifeLost(enemy), 0);
    arena.Step();
    EXPECT_FALSE(TheWorld().Any<obj_PlayerGranade>());
    EXPECT_GE(LifeLost(enemy), 40) << NameOf(level);
    EXPECT_LE(LifeLost(enemy), 41) << NameOf(level);
    EXPECT_TRUE(HotbarArena::Ability().IsCooling());
  }
}

TEST(AimedAbilities, AVortexGrowsPullsEnemiesInAndShrinksAway) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Vortex, 2});
    const Vec2 home = arena.player.Position();
    // Beyond the reach of 560, so it opens at the rim.
    arena.FireAt({1000, 0});
    const auto* vortex = TheWorld().First<obj_KineticsWormHole>();
    ASSERT_NE(vortex, nullptr) << NameOf(level);
    EXPECT_NEAR(Distance(vortex->Position(), home + Vec2{560, 0}), 0, 0.01);
    EXPECT_EQ(ActiveTime(), AbilityActiveTime(Vortex, 2));

    arena.Step(kSecond);
    EXPECT_NEAR(vortex->Width(), 300, 0.01);
    auto& enemy = HotbarArena::Dummy(vortex->Position() + Vec2{0, 100});
    arena.Step();
    // Only the length of the first pull is measured here, 12 in one frame; the next check shows
    // that it goes inwards.
    EXPECT_NEAR(Distance(enemy.Position(), vortex->Position() + Vec2{0, 100}), 12, 0.01);
    EXPECT_LT(enemy.DistanceTo(*vortex), 100);
    arena.Step(2 * kSecond);
    EXPECT_LT(enemy.DistanceTo(*vortex), 20);

    // With the steps above this comes to one frame past the active time. The vortex is then dying
    // but still in the world, so the pointer may still be read.
    arena.Step(AbilityActiveTime(Vortex, 2) - 3 * kSecond);
    ASSERT_TRUE(vortex->dying);
    EXPECT_TRUE(arena.StepUntil([] { return !TheWorld().Any<obj_KineticsWormHole>(); }, kSecond + 1));
  }
}

}  // namespace
}  // namespace kelvoran
