/*
 * Plays the player through stealth, stuns, beams, death, decoys and charges in a LevelScene. The
 * tests set the player's fields directly, as input or damage would, and step the scene by exact
 * frame counts, often to the last frame before a change and then one more. Results are read from
 * the player, the game state, the save and the current room.
 */
#include <gmock/gmock.h>

#include "actors/bases/allies.h"
#include "actors/shots/throwables.h"
#include "core/respawn.h"
#include "level_scene.h"

namespace kelvoran {
namespace {

using ::testing::ElementsAre;

// Equips the big slot with a gun that has a stealth bonus. The weapon is put at rest afterwards,
// so the frame counts in the tests start from a known state.
void GiveGun(obj_Player& player) {
  player.equipedWeapon = WeaponSet::Big;
  player.slot[kBigSlot].fireRate = 12;
  player.slot[kBigSlot].assasin = 2;
  player.CeaseFire();
}

void StartCharge(obj_Player& player) {
  player.charge = true;
  player.chargeLength = 1500;
  player.speed = 100;
}

TEST(Player, OnlyTheFirstAttackOutOfStealthSurprises) {
  LevelScene scene;
  GiveGun(scene.player);
  ASSERT_TRUE(scene.StepUntil([&] { return scene.player.stealthMode; }));
  scene.player.attacking = true;
  // Long enough for two shots, and not for a third.
  constexpr int kTwoShots = 26;
  scene.Step(kTwoShots);
  // Each attack records its stealth bonus. The first gets 20 and ends the stealth, so the second
  // gets 0.
  EXPECT_THAT(scene.player.attacks, ElementsAre(20, 0));
  EXPECT_FALSE(scene.player.stealthMode);
}

TEST(Player, AStunCostsAttacksButDoesNotJamTheWeapon) {
  LevelScene scene;
  GiveGun(scene.player);
  scene.player.attacking = true;
  scene.player.stunned = 20;
  // The frames of the stun, and those in which the gun then winds up again.
  constexpr int kNoShot = 25;
  // The stun takes 20 of these frames and the winding up the other 5, so the shot falls on the
  // 26th. The trigger is held all along, so a weapon left stuck by the stun would not fire then.
  scene.Step(kNoShot);
  EXPECT_EQ(scene.player.attacks.size(), 0U);
  scene.Step();
  EXPECT_EQ(scene.player.attacks.size(), 1U);
}

TEST(Player, ASaveBeamStoresThePresentLifeAndComesBack) {
  LevelScene scene;
  scene.player.hp = 10;
  InGameSave(scene.player);
  // The beam out takes beamMax frames, and so does the beam back in.
  scene.Step(scene.player.beamMax - 1);
  EXPECT_FALSE(scene.Said("Mission Saved") || scene.player.invulnerable);
  scene.Step();
  EXPECT_TRUE(scene.Said("Mission Saved"));
  // Life is stored as a share of the maximum: 10 of 40 is 0.25.
  EXPECT_EQ(SaveOpen()->ReadNumber("main", "PlanetHp"), 0.25);
  EXPECT_EQ(SaveOpen()->ReadNumber("map", "PlayerX"), LevelScene::kHome.x);

  scene.player.move = true;
  scene.Step(scene.player.beamMax - 1);
  EXPECT_TRUE(scene.player.invulnerable);
  scene.Step();
  EXPECT_FALSE(scene.player.invulnerable || scene.player.beaming);
  EXPECT_TRUE(InRoom(rm_Planet));
}

TEST(Player, ABeamOutLeavesTheRoomUnlessThePlayerIsHurt) {
  LevelScene scene(rm_Space);
  InGameSave(scene.player);
  // One hit during the beam cancels both the beam and the save that was to follow it. The second
  // beam is left undisturbed and changes the room.
  scene.player.damageReceived[kDirectDamage] = 2;
  scene.Step();
  EXPECT_FALSE(scene.player.beaming || scene.player.beamSave);

  scene.player.hp = 20;
  scene.player.BeamOut(rm_Research);
  scene.Step(scene.player.beamMax);
  EXPECT_TRUE(InRoom(rm_Research));
  EXPECT_EQ(TheState().SpaceHp, 0.5);
  EXPECT_FALSE(TheState().PositionPlayer);
}

TEST(Player, DeathLeadsToTheMapEvenOutOfASaveBeam) {
  for (const bool permadeath : {true, false}) {
    LevelScene scene(rm_Planet, {.permadeath = permadeath});
    // With permadeath the player has just enough crystal for the respawn, without it none at all.
    // Both cases must end on the map and not in a game over.
    TheState().Crystal = permadeath ? GetRespawnCost() : 0;
    InGameSave(scene.player);
    // Part of the way into the beam.
    constexpr int kIntoTheBeam = 30;
    scene.Step(kIntoTheBeam);
    // Death comes while the save beam is still running, and must take its place instead of letting
    // it bring the player back.
    scene.player.hp = -5;
    scene.player.move = true;
    scene.Step();
    EXPECT_FALSE(TheStage().GUI.IsThere());
    // There is no HUD left to tell.
    scene.player.damagedThisTurn = true;
    scene.Step(scene.player.beamMax);
    EXPECT_TRUE(InRoom(rm_SectorMap));
    EXPECT_TRUE(TheState().Respawn);
    EXPECT_FALSE(TheState().GAMEOVER);
  }
}

TEST(Player, WithoutCrystalOnlyAnAnkhHoldsOffTheGameOver) {
  LevelScene scene(rm_Planet, {.driver = {.padConnected = true}});
  // Even with the pulse turned off, the pad must fall still at the end.
  TheSettings().VibrationOn = false;
  TheState().Crystal = GetRespawnCost() - 10;
  scene.player.ankhEffect = 1;
  scene.player.hp = 0;
  scene.Step();
  // The ankh charges the full price although 10 are missing, so the crystal ends at -10. It works
  // once: the next death finds neither an ankh nor enough crystal.
  EXPECT_EQ(std::tuple(scene.player.hp, TheState().Crystal, TheState().TimesDead), std::tuple(40, -10, 1));
  EXPECT_FALSE(scene.player.dead);

  scene.player.hp = 0;
  // It beams out as it dies.
  scene.Step(scene.player.beamMax);
  EXPECT_TRUE(TheState().GAMEOVER);
  // Exactly one call, and that one with zeros: the pad is stilled at the end, and the setting has
  // kept any pulse from being sent before it.
  EXPECT_EQ(scene.Platform().rumbles, (std::vector<engine::NullPlatform::RumbleCall>{{0, 0, 0}}));
  EXPECT_FALSE(scene.overlay.gameOver);
  // The overlay learns of the game over one frame after the state does.
  scene.Step();
  EXPECT_TRUE(scene.overlay.gameOver);
  EXPECT_TRUE(InRoom(rm_Planet));
}

TEST(Player, EachSpellOfStealthLeavesOneTrap) {
  LevelScene scene(rm_Planet, WithAbility(AbilityId::Trap, 2));
  // Two frames in a row belong to one spell, and the break starts another, so traps fall on the
  // first and the fourth frame.
  for (const bool stealthy : {true, true, false, true}) {
    scene.player.stealthMode = stealthy;
    scene.Step();
  }
  ASSERT_EQ(TheWorld().Count<obj_PlayerTrap>(), 2);
  EXPECT_EQ(TheWorld().First<obj_PlayerTrap>()->slot.stun, 48);
}

TEST(Player, TheDecoyTakesThePursuersTheOtherWay) {
  LevelScene scene(rm_Planet, WithAbility(AbilityId::Decoy, 3));
  auto& pursuer = PlaceTarget({}, kEmpireFaction);
  pursuer.objective = &scene.player;
  scene.player.stealthMode = true;
  scene.Step();
  ASSERT_TRUE(scene.player.decoyObject.IsThere());
  EXPECT_EQ(pursuer.objective, scene.player.decoyObject);
  scene.player.x += 30;
  scene.Step(scene.player.decoy * obj_Player::kDecoyFramesPerLevel - 1);
  ASSERT_TRUE(scene.player.onDecoy);
  // The decoy mirrors the player's movement about the starting point: 30 to the right for one is
  // 30 to the left for the other.
  EXPECT_EQ(scene.player.decoyObject.Get()->x, LevelScene::kHome.x - 30);
  scene.Step();
  EXPECT_FALSE(TheWorld().Any<obj_DecoyObject>());
  constexpr int kAWhile = 50;
  // The decoy must not come back by itself once its time is over.
  scene.Step(kAWhile);
  EXPECT_FALSE(TheWorld().Any<obj_DecoyObject>());
}

TEST(Player, AChargeRamsTheFirstEnemyAhead) {
  LevelScene scene(rm_Planet, WithAbility(AbilityId::Charge, 2));
  // Much nearer than the other target but behind the player, so a charge that picked by distance
  // alone would hit it.
  auto& behind = PlaceTarget(LevelScene::kHome - Vec2{45, 0}, kEmpireFaction);
  auto& ahead = PlaceTarget(LevelScene::kHome + Vec2{350, 0}, kEmpireFaction);
  ahead.trueArmor = 5;
  StartCharge(scene.player);
  scene.Step();
  EXPECT_TRUE(scene.player.invulnerable);
  // Enough for it to reach the one ahead.
  constexpr int kReached = 3;
  scene.Step(kReached);
  EXPECT_FALSE(scene.player.charge || scene.player.invulnerable);
  EXPECT_EQ(LifeLost(behind), 0);
  EXPECT_EQ(LifeLost(ahead), 35);
  // Its own step has followed.
  EXPECT_EQ(ahead.stunned, 95);
  EXPECT_EQ(ahead.x, LevelScene::kHome.x + 350 + 50 + 40);
}

TEST(Player, AChargeEndsWhenStoppedAndLeavesEtherAlone) {
  LevelScene scene;
  StartCharge(scene.player);
  scene.Step();
  // The save beam is what breaks off this charge, and the charge takes its invulnerability with
  // it.
  InGameSave(scene.player);
  scene.Step();
  EXPECT_FALSE(scene.player.charge || scene.player.invulnerable);

  scene.player.ethereal = true;
  StartCharge(scene.player);
  // Long enough for a charge through nothing to have stopped.
  constexpr int kStopped = 15;
  scene.Step(kStopped);
  EXPECT_FALSE(scene.player.charge);
  // The ether protects the player in its own right, so the end of the charge must not clear that.
  EXPECT_TRUE(scene.player.invulnerable);
}

}  // namespace
}  // namespace kelvoran
