// Actors left to themselves.

#include <gtest/gtest.h>

#include "actors/pickups/drops.h"
#include "level_scene.h"

namespace kelvoran {
namespace {

// Stands still, and shoots at its objective.
class Gunner : public obj_EnemyParent {
 public:
  Gunner(Faction side, double damage) {
    faction = side;
    SetResearchKind(BioKind::Gorilax);
    Power = 1;
    hp = maxHp = 50;
    partsSpr = spr_ClopantParts;
    SetSprite(spr_CircularBlocker, 60);
    SetShield(10);
    slot[0].dmg = damage;
    slot[0].range = 500;
    slot[0].fireRate = 8;
  }

  // Needs the objective found elsewhere; without one in play it neither turns nor fires. The base
  // class runs first, and the turn comes before the shot, so the shot leaves along the fresh
  // angle.
  void OnEndStep() override {
    obj_EnemyParent::OnEndStep();
    const obj_AliveParent* target = objective.InPlay();
    if (target == nullptr) return;
    angle = DirectionTo(*target);
    // Reading and clearing attackOk together makes each readiness good for one shot only.
    if (std::exchange(slot[0].attackOk, false)) CreateProyectile(*this, Position(), 0);
    // Restarted only when idle, as setting it every frame would keep putting off its end.
    if (!timer[0].IsRunning()) timer[0].Set(slot[0].fireRate);
  }
};

// The foes stand about 364 apart, within the range of 500, while the comrade is 4500 away and must
// stay out of it.
TEST(Skirmish, EnemiesFindEachOtherAndTheStrongerWins) {
  for (const Room& where : {rm_Space, rm_Planet}) {
    SCOPED_TRACE(where.name);
    EmptyRoom room(where);
    auto& strong = TheWorld().Create<Gunner>({500, 500}, kEmpireFaction, 15);
    auto& comrade = TheWorld().Create<Gunner>({500, 5000}, kEmpireFaction, 15);
    const Handle<Gunner> weak = &TheWorld().Create<Gunner>({850, 600}, kRodiderozFaction, 5);
    ASSERT_TRUE(room.StepUntil([&] { return !weak.IsThere(); }));
    // One more step before checking that the victor has let go of its dead objective.
    room.Step();
    EXPECT_LT(strong.hp, strong.maxHp);
    EXPECT_FALSE(strong.objective.IsSet() || comrade.objective.IsSet());
    EXPECT_EQ(comrade.hp, comrade.maxHp);
  }
}

TEST(Skirmish, ThePlayersKillReachesTheGameState) {
  LevelScene scene;
  const Vec2 spot = LevelScene::kHome + Vec2{300, 0};
  const Handle<Gunner> enemy = &TheWorld().Create<Gunner>(spot, kEmpireFaction, 1);
  // Copies the enemy's whole slot, then raises the damage, so the player outguns an enemy that
  // deals 1.
  scene.player.slot[kRightSlot] = enemy.Get()->slot[0];
  scene.player.slot[kRightSlot].dmg = 20;
  scene.player.slot[kLeftSlot].activeAttack = false;
  scene.player.CeaseFire();
  scene.player.attacking = true;
  ASSERT_TRUE(scene.StepUntil([&] { return !enemy.IsThere(); }));
  EXPECT_LT(scene.player.shield, scene.player.maxShield);

  // Ends only when picking up has removed every part.
  while (const auto* part = TheWorld().First<obj_MobPart>()) {
    scene.player.MoveTo(part->Position());
    scene.Step();
  }
  EXPECT_NEAR(TheState().ResearchOf(BioKind::Gorilax).parts, 1, 1e-9);
  EXPECT_NEAR(TheStage().GUI.Get()->gottenProtoplasm, 1, 1e-9);
}

TEST(Skirmish, AnIdlePlayerIsShotDownAndBeamedHome) {
  LevelScene scene;
  TheWorld().Create<Gunner>(LevelScene::kHome + Vec2{300, 0}, kEmpireFaction, 10);
  ASSERT_TRUE(scene.StepUntil([] { return InRoom(rm_SectorMap); }));
  EXPECT_TRUE(TheState().Respawn);
}

}  // namespace
}  // namespace kelvoran
