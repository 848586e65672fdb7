#include <gtest/gtest.h>

#include "assets/sprites.h"
#include "bridge.h"
#include "core/toolkit/quest.h"

namespace kelvoran {
namespace {

TEST(PersonalModes, FiringBreaksStealthUntilTheCooldownHasRunAgain) {
  Bridge bridge;
  bridge.player.slot[kRightSlot].weaponSprite = spr_Beam;
  bridge.Step(40);
  EXPECT_TRUE(bridge.player.stealthMode);

  bridge.Press({1200, 500});
  bridge.Step();
  EXPECT_FALSE(bridge.player.stealthMode);
  EXPECT_TRUE(bridge.Sees("Attacking"));
  bridge.Release();
  bridge.Step(34);
  EXPECT_FALSE(bridge.player.stealthMode);
  bridge.Step();
  EXPECT_TRUE(bridge.player.stealthMode);
}

TEST(PersonalModes, CombatComesIntoEffectUnderFireAndIsNotRestartedByChoosingIt) {
  Bridge bridge;
  bridge.player.slot[kRightSlot].weaponSprite = spr_Beam;
  bridge.Choose(ModesEntry::Combat);
  bridge.Press({1200, 500});
  bridge.Step(36);
  EXPECT_EQ(bridge.player.shieldDelayMax, bridge.player.BASESHIELDDELAYMAX / 2);
  bridge.Release();
  bridge.Step();
  bridge.Choose(ModesEntry::Combat);
  EXPECT_EQ(bridge.hud.playerCln, 0);
  EXPECT_FALSE(bridge.hud.playerSelected);
}

TEST(SpeedMode, TheWarpBurnsCrystalAndProtectsUntilItHasDiedDown) {
  Bridge bridge;
  obj_Player& ship = bridge.player;
  TheState().Quest = kQuestSpeedMode;
  bridge.Choose(ModesEntry::Speed);
  EXPECT_EQ(TheState().Quest, kQuestReachGoal);
  bridge.SetKey(Key::Right, true);
  bridge.Step(110);
  EXPECT_NEAR(ship.speed, 11 * ship.SPDBACKUP, 0.01);
  EXPECT_LT(bridge.hud.crystalSpeedCost, 0);
  EXPECT_EQ(TheState().Crystal, 400 + bridge.hud.crystalSpeedCost);

  TheState().Crystal = 0;
  bridge.Step(59);
  EXPECT_TRUE(bridge.Sees("Need#Crystal"));
  EXPECT_TRUE(ship.invulnerable && ship.ethereal && !ship.canCollide);
  bridge.Step();
  EXPECT_EQ(ship.speedMode, 0);
  EXPECT_TRUE(!ship.invulnerable && !ship.ethereal && ship.canCollide);
}

TEST(SpeedMode, AWarpThatEndsDuringEtherLeavesTheShipEthereal) {
  Bridge bridge(rm_Space, WithAbilities({AbilityId::Ether}));
  bridge.Ability(0).timer[HotbarAbility::kActiveTimer].Set(1000);
  bridge.Choose(ModesEntry::Speed);
  bridge.SetKey(Key::Right, true);
  bridge.Step(50);
  bridge.SetKey(Key::Right, false);
  ASSERT_TRUE(bridge.StepUntil([&] { return bridge.player.speedMode == 0; }));
  EXPECT_TRUE(bridge.player.ethereal);
}

TEST(SpeedMode, OnFootItIsAFreeBoost) {
  Bridge bridge(rm_Planet);
  TheState().Crystal = 0;
  bridge.Choose(ModesEntry::Speed);
  bridge.SetKey(Key::Left, true);
  bridge.Step(60);
  const double from = bridge.player.x;
  bridge.Step();
  EXPECT_NEAR(from - bridge.player.x, 2.5 * bridge.player.spd, 0.01);
}

}  // namespace
}  // namespace kelvoran
