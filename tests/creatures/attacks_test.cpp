#include <gtest/gtest.h>

#include <set>

#include "actors/combat/teleport.h"
#include "actors/shots/proyectile_parent.h"
#include "actors/terrain/obstacles.h"
#include "arena.h"
#include "creatures/species/species.h"

namespace kelvoran {
namespace {

using enum CreatureKind;

struct Blow {
  int slot;
  // What it takes off a bare target. A blow of elements alone adds 1 point.
  double harm;
  // A bite that barely reaches past the mouth is tried on a small target that stands close.
  bool upClose = false;
};

struct Fighter {
  CreatureKind kind;
  // Every slot of its combo.
  std::vector<Blow> blows;
};

const Fighter kFighters[] = {
    {Aquark, {{0, 61}, {1, 61}}},
    {Boxaur, {{0, 15}, {1, 15}, {2, 55}}},
    {Clopant, {{0, 30}, {1, 15}}},
    {Crabma, {{0, 45}, {1, 45}}},
    {Dumart, {{0, 135}, {1, 135}, {2, 35}}},
    {Frock, {{0, 20}, {1, 20, true}}},
    {Gorilax, {{0, 60}, {1, 60}}},
    {Icety, {{0, 135}, {1, 101}, {2, 135}}},
    {Bluerry, {{0, 130}}},
    {Monskito, {{0, 15}}},
    {Rockster, {{0, 50}}},
    {Scheegle, {{0, 2}}},
    {Shork, {{0, 45}, {1, 45}}},
    {Treeman, {{0, 215}, {1, 30}, {2, 30}}},
    {Turbox, {{0, 60}, {1, 0}}},
    {Voldo, {{0, 45}, {1, 0}, {2, 45}}},
    {SolargonPlanet, {{0, 75}, {1, 75}}},
    {Rodideroz, {{0, 75}}},
    {Soldier, {{0, 40}, {2, 10}}},
    {PlanetSupportRobot, {{0, 40}, {2, 20}}},
    {EliteSoldier, {{0, 30}, {1, 30}}},
    {GiantRobot, {{0, 200}, {1, 200}, {2, 400}}},
};

// One attack on a target well inside the slot's range, from its start to the end of whatever it sent flying.
double HarmOfOneAttack(Driver& room, CreatureKind kind, const Blow& attack) {
  const int slotIndex = attack.slot;
  auto& target = PlaceTarget({}, kPlayerFaction, attack.upClose ? 5 : 30);
  obj_PlanetEnemy& creature = SetOn(target, kind);
  if (auto* blinker = dynamic_cast<Teleporter*>(&creature)) blinker->teleportCount = kMinute;
  AttackSlot& blow = creature.slot[slotIndex];
  blow.critical = 0;
  creature.attackCombo = {slotIndex};
  creature.attackComboIndex = 0;
  const double gap = attack.upClose ? 5 : blow.dispersion > 0 ? 20 : 0.6 * blow.range;
  creature.angle = 0;
  target.MoveTo(kRing + Vec2{creature.HalfWidth() + gap + target.HalfWidth(), 0});

  room.Step();
  EXPECT_TRUE(creature.attacking);
  creature.attackOnCln = kMinute;
  room.Step(static_cast<int>(std::ceil(blow.fireRate)) - 1);
  EXPECT_GT(creature.attackAnimationCount, 0);
  EXPECT_EQ(LifeLost(target), 0);
  room.Step();
  EXPECT_TRUE(
      room.StepUntil([&] { return !creature.IsMidAttack() && !TheWorld().Any<obj_ProyectileParent>(); }));

  const double harm = LifeLost(target);
  TheWorld().RemoveAll<obj_AliveParent>();
  return harm;
}

TEST(CreatureAttacks, EveryAttackOfEveryComboWindsUpAndResolves) {
  EmptyRoom room(rm_Planet);
  for (const auto& [kind, blows] : kFighters) {
    std::set<int> tried;
    for (const Blow& blow : blows) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", slot " << blow.slot);
      EXPECT_NEAR(HarmOfOneAttack(room, kind, blow), blow.harm, 0.01);
      tried.insert(blow.slot);
    }
    const std::vector<int> combo = MakeCreature(kind)->attackCombo;
    EXPECT_EQ(tried, std::set<int>(combo.begin(), combo.end()));
  }
}

TEST(CreatureAttacks, AnAreaHitsKinTooAndMissesWhoeverStepsOut) {
  EmptyRoom room(rm_Planet);
  // A column, a cone and a circle, with a point just outside each.
  const std::pair<CreatureKind, Vec2> cases[] = {
      {Rockster, {200, 50}}, {Dumart, {150, 155}}, {Bluerry, {0, 102}}};
  for (const auto& [kind, outside] : cases) {
    auto& target = PlaceTarget(kRing + Vec2{SpeciesOf(kind).width / 2 + 50, 0}, kPlayerFaction);
    const obj_PlanetEnemy& creature = SetOn(target, kind);
    auto& kin = PlaceTarget(target.Position(), creature.faction);
    room.Step(kFirstMove);
    target.MoveTo(kRing + outside);
    ASSERT_TRUE(room.StepUntil([&] { return !creature.IsMidAttack(); }));
    EXPECT_EQ(LifeLost(target), 0);
    EXPECT_GT(LifeLost(kin), 0);
    TheWorld().RemoveAll<obj_AliveParent>();
  }
}

// Most bites reach a little past their range, so that one step back is not enough; the Frock's does not
// even reach that far.
TEST(CreatureAttacks, TheFrocksBiteReachesSevenTenthsOfItsWidth) {
  EmptyRoom room(rm_Planet);
  const double width = SpeciesOf(Frock).width;
  for (const auto& [distance, bitten] : {std::pair{0.65 * width, true}, {0.75 * width, false}}) {
    SCOPED_TRACE(distance);
    auto& target = PlaceTarget(kRing + Vec2{width, 0}, kPlayerFaction, 5);
    obj_PlanetEnemy& frock = SetOn(target, Frock);
    room.Step(kFirstMove);
    ASSERT_EQ(frock.currentAttack, 1);
    target.MoveTo(kRing + Vec2{distance, 0});
    ASSERT_TRUE(room.StepUntil([&] { return !frock.IsMidAttack(); }));
    EXPECT_EQ(LifeLost(target) > 0, bitten);
    TheWorld().RemoveAll<obj_AliveParent>();
  }
}

TEST(CreatureAttacks, AnAttackKeepsItsStealthAndASurpriseOutlastsABlowThatBringsNone) {
  EmptyRoom room(rm_Planet);
  auto& prey = PlaceTarget(kRing + Vec2{90, 0}, kPlayerFaction);
  obj_PlanetEnemy& bluerry = SetOn(prey, Bluerry);
  bluerry.slot[0].critical = 0;
  ASSERT_TRUE(bluerry.stealthMode);
  ASSERT_TRUE(room.StepUntil([&] { return LifeLost(prey) > 0; }));
  EXPECT_NEAR(LifeLost(prey), 15 + 100 + 15, 0.01);
  EXPECT_TRUE(bluerry.stealthMode);
  TheWorld().RemoveAll<obj_AliveParent>();

  // A bite of its own carries no surprise, so it deals the one left from before, if it is still armed.
  for (const auto& [armed, harm] : {std::pair{true, 115.0}, {false, 15.0}}) {
    auto& target = PlaceTarget(kRing + Vec2{130, 0}, kPlayerFaction);
    obj_PlanetEnemy& boxaur = SetOn(target, Boxaur);
    boxaur.slot[0].critical = 0;
    boxaur.attackCombo = {0};
    boxaur.assasinOk = armed;
    boxaur.assasinDmg = 100;
    ASSERT_TRUE(room.StepUntil([&] { return LifeLost(target) > 0; }));
    EXPECT_NEAR(LifeLost(target), harm, 0.01);
    EXPECT_FALSE(boxaur.assasinOk);
    TheWorld().RemoveAll<obj_AliveParent>();
  }
}

TEST(CreatureAttacks, AChargerLuredIntoARockIsStunned) {
  EmptyRoom room(rm_Planet);
  auto& bait = PlaceTarget(kRing + Vec2{300, 0}, kPlayerFaction);
  auto& rock = TheWorld().Create<obj_CircularObstacle>({}, RollRock(Biome::Ice, TheRandom()));
  rock.MoveTo(kRing + Vec2{350 + rock.HalfWidth(), 0});
  const obj_PlanetEnemy& shork = SetOn(bait, Shork);
  room.Step(kFirstMove);
  bait.y += 300;
  // It charges past the bait into the rock well within two seconds.
  EXPECT_TRUE(room.StepUntil([&] { return shork.stunned > 0; }, 2 * kSecond));
  EXPECT_EQ(LifeLost(bait), 0);
}

TEST(CreatureAttacks, AJumpSwellsByHalfAtMostAlsoBackwardOrOnTheSpot) {
  EmptyRoom room(rm_Planet);
  for (const double distance : {380.0, 80.0, 0.0}) {
    auto& target = PlaceTarget(kRing + Vec2{distance, 0}, kPlayerFaction);
    const obj_PlanetEnemy& scheegle = SetOn(target, Scheegle);
    ASSERT_TRUE(room.StepUntil([&] { return scheegle.jump > 0; }));
    double largest = 1;
    for (; scheegle.jump > 0; room.Step()) {
      ASSERT_GE(scheegle.scale, 1);
      largest = std::max(largest, scheegle.scale);
    }
    EXPECT_NEAR(largest, 1.45, 0.051);
    EXPECT_TRUE(scheegle.solid && scheegle.scale == 1);
    TheWorld().RemoveAll<obj_AliveParent>();
  }
}

TEST(CreatureAttacks, TheVoldoOpensItsGuardAndTheBluerryHardens) {
  EmptyRoom room(rm_Planet);
  auto& target = PlaceTarget(kRing + Vec2{650, 0}, kPlayerFaction);
  const obj_PlanetEnemy& voldo = SetOn(target, Voldo);
  const obj_PlanetEnemy& bluerry = SetOn(target, Bluerry, target.Position() + Vec2{200, 0});
  room.Step(kFirstMove);
  EXPECT_EQ(voldo.armor, 30);
  EXPECT_EQ(bluerry.trueArmor, 0);
  // Both are in the middle of their blows by then.
  constexpr int kMidBlow = 18;
  room.Step(kMidBlow);
  EXPECT_EQ(voldo.armor, 10);
  EXPECT_EQ(bluerry.trueArmor, 20);
}

TEST(CreatureAttacks, TheShorkBossStrikesNothing) {
  EmptyRoom room(rm_Planet);
  auto& target = PlaceTarget(kRing + Vec2{110, 0}, kPlayerFaction);
  obj_PlanetEnemy& boss = SetOn(target, ShorkBoss);
  ASSERT_TRUE(room.StepUntil([&] { return boss.attacking; }));
  boss.attackOnCln = kMinute;
  // Long past when its blow would have landed.
  constexpr int kLongPast = 100;
  room.Step(kLongPast);
  EXPECT_FALSE(boss.timer[0].IsRunning());
  EXPECT_EQ(LifeLost(target), 0);
}

}  // namespace
}  // namespace kelvoran
