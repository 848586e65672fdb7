#include <gtest/gtest.h>

#include "actors/pickups/drops.h"
#include "actors/shots/proyectile.h"
#include "core/ability_table.h"
#include "core/saves/save_game.h"
#include "core/toolkit/explosion.h"
#include "progression/active/active_ability.h"
#include "progression/active/active_push.h"
#include "space/bodies/planet.h"
#include "support/hotbar_arena.h"

namespace kelvoran {
namespace {

using enum AbilityId;
using enum EquipmentSlot;

constexpr Level kLevels[] = {Level::Space, Level::Planet};

std::string NameOf(Level level) { return level == Level::Space ? "in space" : "on a planet"; }

TEST(ActiveAbilities, HealGivesATenthOfLifeALevelAndThenRests) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Heal, 3});
    obj_Player& player = arena.player;
    player.maxHp = 40;
    player.hp = 10;
    player.hpRegen = 0;
    EXPECT_TRUE(HotbarArena::Case().abilityReady) << NameOf(level);
    arena.Fire();
    EXPECT_EQ(player.hp, 22) << NameOf(level);
    EXPECT_FALSE(HotbarArena::Case().abilityReady);
    const double cooldown = AbilityCooldown(Heal);
    EXPECT_EQ(HotbarArena::Ability().timer[HotbarAbility::kCooldownTimer].Left(), cooldown);

    // A press during the cooldown does nothing.
    constexpr int kShortOfIt = 20;
    player.invulnerable = true;
    arena.Step(cooldown - kShortOfIt);
    arena.Fire();
    EXPECT_EQ(player.hp, 22);
    arena.Step(kShortOfIt - 1);
    EXPECT_TRUE(HotbarArena::Case().abilityReady);
  }
}

TEST(ActiveAbilities, NixClearsARingRoundThePlayerAndDrawsInItsLoot) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Nix, 2});
    const Vec2 home = arena.player.Position();
    auto& creature = HotbarArena::Dummy(home + Vec2{250, 0});
    creature.effectsResist = 20;
    creature.mass = 30;
    auto& shot = TheWorld().Create<obj_Proyectile>(home + Vec2{0, 300});
    shot.slot.range = 10000;
    // Beyond the reach of the droid, which would gather it itself.
    auto& crystal = TheWorld().Create<obj_CrystalDrop>(home + Vec2{-650, 0}, 5.0);
    auto& far = TheWorld().Create<obj_CrystalDrop>(home + Vec2{-900, 0}, 5.0);

    arena.Fire();
    EXPECT_NEAR(arena.player.DistanceTo(creature), 250 + 260, 0.01) << NameOf(level);
    EXPECT_NEAR(arena.player.DistanceTo(shot), obj_ActivePush::kReach + shot.HalfWidth(), 0.01);
    EXPECT_TRUE(crystal.giveDrop && crystal.nearest == &arena.player);
    EXPECT_FALSE(far.giveDrop);

    // It holds them out for the whole of its active time, and no longer.
    creature.MoveTo(home + Vec2{100, 0});
    arena.Step(AbilityActiveTime(Nix, 2) - 1);
    EXPECT_GT(arena.player.DistanceTo(creature), 500);
    creature.MoveTo(home + Vec2{100, 0});
    arena.Step();
    EXPECT_NEAR(arena.player.DistanceTo(creature), 100, 0.01);
    // The cooldown has begun in the same frame, and has counted it.
    EXPECT_EQ(HotbarArena::Ability().timer[HotbarAbility::kCooldownTimer].Left(), AbilityCooldown(Nix) - 1);
  }
}

TEST(ActiveAbilities, ChronoSlowsAllButThePlayersSideFromTheNextFrame) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Chrono, 1});
    const Vec2 home = arena.player.Position();
    auto& enemy = HotbarArena::Dummy(home + Vec2{-300, 300});
    enemy.speed = 10;
    enemy.timer[3].Set(100);
    // The player's own shots slow down too.
    auto& shot = TheWorld().Create<obj_Proyectile>(home + Vec2{300, 300});
    shot.speed = 20;
    shot.slot.range = 10000;
    const Vec2 from = enemy.Position();
    const Vec2 shotFrom = shot.Position();

    constexpr int kSlowed = 10;
    arena.Fire();
    EXPECT_NEAR(enemy.x - from.x, 10, 0.01) << NameOf(level);
    EXPECT_NEAR(shot.x - shotFrom.x, 20, 0.01);
    arena.Step(kSlowed);
    EXPECT_NEAR(enemy.x - from.x, 10 + kSlowed * 5, 0.01);
    EXPECT_NEAR(shot.x - shotFrom.x, 20 + kSlowed * 10, 0.01);
    // One frame in two is given back.
    EXPECT_EQ(enemy.timer[3].Left(), 100 - (kSlowed + 1) + kSlowed / 2);
    EXPECT_TRUE(HotbarArena::Ability().IsActive());
    // The rest of its active time, which counted the frame of the press, and one more.
    arena.Step(AbilityActiveTime(Chrono, 1) - kSlowed);
    EXPECT_TRUE(HotbarArena::Ability().IsCooling());
  }
}

TEST(ActiveAbilities, BerserkSpeedsUpAndStrengthensEveryWeaponAndGivesThemBack) {
  for (const Level level : kLevels) {
    const std::vector<Kit> kit = level == Level::Space ? std::vector<Kit>{{ShipRightWeapon, "Avalanche"}}
                                                       : std::vector<Kit>{{RightWeapon, "Gun"}};
    HotbarArena arena(level, {Berserk, 2}, kit);
    obj_Player& player = arena.player;
    // Ten seconds are long enough for a patrol to come by and shoot the bare ship down.
    player.invulnerable = true;
    const AttackSlot before = player.slot[kRightSlot];
    const double spd = player.spd;
    ASSERT_GT(player.slot[kRightSlot].fireRate, 0) << NameOf(level);

    arena.Fire();
    EXPECT_TRUE(player.berserk) << NameOf(level);
    EXPECT_DOUBLE_EQ(player.spd, spd * 1.2);
    EXPECT_DOUBLE_EQ(player.slot[kRightSlot].fireRate, before.fireRate * 0.9);
    EXPECT_DOUBLE_EQ(player.slot[kRightSlot].dmg, before.dmg * 1.1);
    EXPECT_TRUE(TheWorld().Any<obj_Explosion>());
    // It fights on by itself.
    arena.Step(kSecond);
    EXPECT_TRUE(TheWorld().Any<obj_ProyectileParent>());

    arena.Step(AbilityActiveTime(Berserk, 2) - kSecond);
    EXPECT_FALSE(player.berserk);
    EXPECT_DOUBLE_EQ(player.spd, spd);
    EXPECT_DOUBLE_EQ(player.slot[kRightSlot].fireRate, before.fireRate);
    EXPECT_DOUBLE_EQ(player.slot[kRightSlot].dmg, before.dmg);
    EXPECT_EQ(HotbarArena::Ability().timer[HotbarAbility::kCooldownTimer].Left(),
              AbilityCooldown(Berserk) - 1);
  }
}

TEST(ActiveAbilities, AHighBerserkStillWaitsAFrameBetweenShots) {
  HotbarArena arena(Level::Planet, {Berserk, 25}, {{RightWeapon, "SMG"}});
  arena.Fire();
  for (int index = 0; index < kWeaponSlots; ++index) {
    const double rate = arena.player.slot[index].fireRate;
    EXPECT_TRUE(rate == 0 || rate >= 1) << index;
  }
  // Long enough for a frame without a wait between shots to have shown.
  arena.Step(2 * kSecond);
  EXPECT_TRUE(arena.player.berserk);
}

TEST(ActiveAbilities, EtherPassesThroughAndComesOutClearOfSolids) {
  for (const Level level : kLevels) {
    HotbarArena arena(level, {Ether, 1});
    obj_Player& player = arena.player;
    auto& enemy = HotbarArena::Dummy(player.Position() + Vec2{400, 0});
    player.objective = &enemy;

    arena.Fire();
    EXPECT_TRUE(player.ethereal && player.invulnerable) << NameOf(level);
    EXPECT_FALSE(player.canCollide || player.solid || player.objective.IsSet());

    // It ends the phase inside a rock.
    auto& rock = HotbarArena::Dummy(player.Position(), 60);
    rock.solid = true;
    arena.Step(AbilityActiveTime(Ether, 1));
    EXPECT_FALSE(player.ethereal || player.invulnerable) << NameOf(level);
    EXPECT_TRUE(player.canCollide);
    EXPECT_EQ(player.solid, level == Level::Planet);
    EXPECT_GE(player.EdgeDistanceTo(rock), -kTolerance);
    EXPECT_TRUE(HotbarArena::Ability().IsCooling());
  }
}

TEST(ActiveAbilities, CooldownsRunOnThroughALandingAndASave) {
  HotbarArena arena(Level::Space, {{Heal, 1}, {Berserk, 1}, {Nix, 1}});
  // As the skills room would have left it.
  SaveAbilities();
  // A little into their cooldowns.
  constexpr int kALittle = 10;
  arena.Fire(0);
  arena.Fire(1);
  arena.Step(kALittle);

  const obj_Planet& planet = *TheWorld().First<obj_Planet>();
  Pilot().MoveTo(planet.Position());
  arena.Step(kSecond);
  const int flown = arena.FramesRun();
  Point(arena, planet.Position());
  ASSERT_TRUE(
      arena.StepUntil([] { return InRoom(rm_Planet) && TheStage().MainPlayer.IsInPlay(); }, 30 * kSecond));
  const int landing = arena.FramesRun() - flown;

  // Heal had 708 frames left when the ship touched down, more or less the landing; Berserk, cut short, its
  // whole cooldown. Nix was never fired.
  const double heal = TheState().Ability(Heal).AbilityCln;
  EXPECT_NEAR(heal, AbilityCooldown(Heal) - 12 - landing, 2 * kSecond);
  EXPECT_EQ(TheState().Ability(Berserk).AbilityCln, AbilityCooldown(Berserk));
  EXPECT_EQ(TheState().Ability(Nix).AbilityCln, -1);
  EXPECT_FALSE(HotbarArena::Case(0).abilityReady || HotbarArena::Case(1).abilityReady);
  EXPECT_TRUE(HotbarArena::Case(2).abilityReady);
  EXPECT_FALSE(Pilot().berserk);

  // A save in the middle of the level keeps what the last level left.
  constexpr int kAWhile = 100;
  arena.Step(kAWhile);
  InGameSave(Pilot());
  ASSERT_TRUE(arena.StepUntil([] { return !Pilot().beaming; }, 10 * kSecond));
  arena.Relaunch();
  EXPECT_EQ(TheState().Ability(Heal).AbilityCln, heal);
  EXPECT_EQ(TheState().Ability(Berserk).AbilityCln, AbilityCooldown(Berserk));

  // The kept cooldown runs out in the next level, and the case can be fired again.
  const double left = HotbarArena::Ability(0).timer[HotbarAbility::kCooldownTimer].Left();
  EXPECT_EQ(left, heal);
  arena.Step(static_cast<int>(heal));
  EXPECT_TRUE(HotbarArena::Case(0).abilityReady);
}

TEST(ActiveAbilities, ACooldownThatEndsWhileTheHudIsAsideStillReadiesItsCase) {
  HotbarArena arena(Level::Space, {Heal, 1});
  // Thirty seconds are long enough for a patrol to come by and ram the bare ship, and the HUD ends with it.
  arena.player.invulnerable = true;
  arena.Fire();
  TheStage().GUI.Get()->SetActive(false);
  arena.Step(AbilityCooldown(Heal));
  ASSERT_NE(FindHud(), nullptr);
  EXPECT_TRUE(HotbarArena::Case().abilityReady);
}

TEST(ActiveAbilities, AnAbilityWhoseHudOrPlayerIsGoneLeavesThemAlone) {
  HotbarArena arena(Level::Planet, {{Heal, 1}, {Berserk, 1}, {Nix, 1}, {Ether, 1}});
  for (int number = 0; number < 4; ++number) arena.Fire(number);
  arena.player.Remove();
  constexpr int kAWhile = 60;
  arena.Step(kAWhile);
  TheStage().GUI.Get()->Remove();
  // Past the longest cooldown.
  constexpr int kPast = 150;
  arena.Step(AbilityCooldown(Ether) + kPast);
  // Each has run through the end of its effect and of its cooldown.
  for (auto& ability : TheWorld().All<obj_ActiveAbilityParent>()) {
    EXPECT_FALSE(ability.IsActive() || ability.IsCooling()) << ability.name;
  }
  EXPECT_EQ(TheWorld().Count<obj_ActiveAbilityParent>(), 4);
}

}  // namespace
}  // namespace kelvoran
