/*
 * Drives a Bridge frame by frame through the stealth, combat and speed modes and checks when each
 * takes hold and lets go. Each test builds its own Bridge, chooses a mode, holds a key or the
 * trigger, then steps a counted number of frames. Frame counts come from the ship's own fields
 * where the exact last frame matters, so retuning those fields does not break the tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/sprites.h"
#include "bridge.h"
#include "core/toolkit/quest.h"

namespace kelvoran {
namespace {

TEST(PersonalModes, FiringBreaksStealthUntilTheCooldownHasRunAgain) {
  Bridge bridge;
  bridge.player.slot[kRightSlot].weaponSprite = spr_Beam;
  // Long enough for the stealth of a new game to have set in.
  constexpr int kSettled = 40;
  bridge.Step(kSettled);
  EXPECT_TRUE(bridge.player.stealthMode);

  bridge.Press({1200, 500});
  bridge.Step();
  EXPECT_FALSE(bridge.player.stealthMode);
  EXPECT_TRUE(bridge.Sees("Attacking"));
  bridge.Release();
  // The shot's frame restarted the mode's cooldown, which runs out in its last frame.
  bridge.Step(bridge.player.modeMaxCln - 2);
  // The shot's frame and the steps since make modeMaxCln - 1 frames, so stealth is still one frame
  // away.
  EXPECT_FALSE(bridge.player.stealthMode);
  bridge.Step();
  EXPECT_TRUE(bridge.player.stealthMode);
}

TEST(PersonalModes, CombatComesIntoEffectUnderFireAndIsNotRestartedByChoosingIt) {
  Bridge bridge;
  bridge.player.slot[kRightSlot].weaponSprite = spr_Beam;
  bridge.Choose(ModesEntry::Combat);
  bridge.Press({1200, 500});
  // The trigger stays held for the whole cooldown, so firing must not hold this mode back as it
  // does stealth.
  bridge.Step(bridge.player.modeMaxCln);
  EXPECT_EQ(bridge.player.shieldDelayMax, bridge.player.BASESHIELDDELAYMAX / 2);
  bridge.Release();
  bridge.Step();
  bridge.Choose(ModesEntry::Combat);
  // Choosing the mode already in force must leave the cooldown at 0 with nothing pending.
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
  // The warp builds up in this many frames, and dies down in as many.
  const auto warping = static_cast<int>(std::lround(ship.speedModeMax / ship.speedModeMod));
  // Well past its build-up.
  constexpr int kAtFullWarp = 110;
  bridge.Step(kAtFullWarp);
  EXPECT_NEAR(ship.speed, 11 * ship.SPDBACKUP, 0.01);
  EXPECT_LT(bridge.hud.crystalSpeedCost, 0);
  // The cost is negative and so is added: a cost of -30 would leave 370 of the 400.
  EXPECT_EQ(TheState().Crystal, 400 + bridge.hud.crystalSpeedCost);

  TheState().Crystal = 0;
  // Right is still held, so it is the empty balance that ends the warp. Protection must last
  // through the final frame but one, then go together with speedMode.
  bridge.Step(warping - 1);
  EXPECT_TRUE(bridge.Sees("Need#Crystal"));
  EXPECT_TRUE(ship.invulnerable && ship.ethereal && !ship.canCollide);
  bridge.Step();
  EXPECT_EQ(ship.speedMode, 0);
  EXPECT_TRUE(!ship.invulnerable && !ship.ethereal && ship.canCollide);
}

TEST(SpeedMode, AWarpThatEndsDuringEtherLeavesTheShipEthereal) {
  Bridge bridge(rm_Space, WithAbilities({AbilityId::Ether}));
  // The ether has to outlast the warp, or the last check would prove nothing.
  bridge.Ability(0).timer[HotbarAbility::kActiveTimer].Set(1000);
  bridge.Choose(ModesEntry::Speed);
  bridge.SetKey(Key::Right, true);
  constexpr int kWarpingAWhile = 50;
  bridge.Step(kWarpingAWhile);
  bridge.SetKey(Key::Right, false);
  ASSERT_TRUE(bridge.StepUntil([&] { return bridge.player.speedMode == 0; }));
  EXPECT_TRUE(bridge.player.ethereal);
}

TEST(SpeedMode, OnFootItIsAFreeBoost) {
  Bridge bridge(rm_Planet);
  TheState().Crystal = 0;
  bridge.Choose(ModesEntry::Speed);
  bridge.SetKey(Key::Left, true);
  // Long enough for the boost to have built up.
  constexpr int kAtFullBoost = 60;
  bridge.Step(kAtFullBoost);
  const double from = bridge.player.x;
  bridge.Step();
  // Leftward travel lowers x, hence from - x. One frame covers 2.5 times spd, with no crystal to
  // pay for it.
  EXPECT_NEAR(from - bridge.player.x, 2.5 * bridge.player.spd, 0.01);
}

}  // namespace
}  // namespace kelvoran
