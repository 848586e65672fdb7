/*
 * Places creatures, eggs, spit and groups in an empty room, sets their counters and life by hand,
 * and steps the frames to check hunger, blinking, landing, filling and hatching. Exact step counts
 * pin down timing, while StepUntil waits for events whose frame doesn't matter. Some scenes put a
 * second case near x = 9000, far from the first at kRing.
 */
#include <gtest/gtest.h>

#include "actors/pickups/drops.h"
#include "arena.h"
#include "creatures/clopant/egg.h"
#include "creatures/clopant/goo.h"
#include "creatures/clopant/spit.h"
#include "creatures/species/planet_enemy_group.h"
#include "creatures/species/solargon_planet.h"

namespace kelvoran {
namespace {

using enum CreatureKind;

TEST(Wildlife, HungerGrowsWithTimeAndWoundsAndSpreadsToKin) {
  EmptyRoom room(rm_Planet);
  obj_PlanetEnemy& shork = CreateCreature(Shork, kRing);
  shork.hungerCount = 0;
  // A pang, then the frames that wait for the next.
  const int pang = 1 + maxHungerCount;
  // The first frame brings the pang of 0.75 and the rest only count down, so the next pang needs
  // one more step. Three further pangs would make 3.75, but hunger stops at 3.
  room.Step(pang);
  EXPECT_EQ(shork.hunger, 0.75);
  room.Step();
  EXPECT_EQ(shork.hunger, 1.5);
  room.Step(3 * pang);
  EXPECT_EQ(shork.hunger, 3);

  obj_PlanetEnemy& wounded = CreateCreature(Dumart, {9000, 0});
  obj_PlanetEnemy& kin = CreateCreature(Dumart, {9000, 900});
  // Keeps the timed pang out of the single frame below, so the hunger found there comes from the
  // wound alone.
  wounded.hungerCount = kin.hungerCount = 100;
  wounded.hp = 500;
  room.Step();
  EXPECT_EQ(wounded.hunger, 3);
  EXPECT_EQ(kin.hunger, 1);
}

TEST(Wildlife, AHungryCreatureEatsACarcass) {
  EmptyRoom room(rm_Planet);
  obj_PlanetEnemy& eater = CreateCreature(Boxaur, kRing);
  eater.hp = 200;
  CreateCreature(Shork, kRing + Vec2{300, 0}).hp = 0;
  ASSERT_TRUE(room.StepUntil([] { return TheWorld().Any<obj_MobPart>(); }));
  // Both parts must hold in the same frame: the meal has to end the hunger and also restore full
  // life.
  EXPECT_TRUE(room.StepUntil([&] { return eater.hunger == 0 && eater.hp == eater.maxHp; }));
}

TEST(Wildlife, TheFrockBlinksOnceInFiveSecondsAndTheRodiderozOnlyFromAVirus) {
  EmptyRoom room(rm_Planet);
  const auto blinksWhenHit = [&](obj_PlanetEnemy& creature) {
    const Vec2 before = creature.Position();
    creature.damageReceived[kDirectDamage] = 5;
    room.Step();
    // The distance tells a blink from an ordinary step made in the same frame.
    return Distance(before, creature.Position()) > 150;
  };
  obj_PlanetEnemy& frock = CreateCreature(Frock, kRing);
  EXPECT_TRUE(blinksWhenHit(frock));
  EXPECT_FALSE(blinksWhenHit(frock));
  room.Step(Teleporter::kFramesBetweenBlinks);
  EXPECT_TRUE(blinksWhenHit(frock));

  obj_PlanetEnemy& raider = CreateCreature(Rodideroz, {9000, 0});
  EXPECT_EQ(raider.shield, 200);
  EXPECT_FALSE(blinksWhenHit(raider));
  // The blink follows in the very next frame, so the hit that failed to cause one started no wait.
  raider.viralEffect = raider.viralEffectDamage = 2;
  EXPECT_TRUE(blinksWhenHit(raider));
}

TEST(Wildlife, TheSolargonLandsOnItsPreyAndIsGoneOnceFedOrKilled) {
  EmptyRoom room(rm_Planet);
  // The first round sets hunger to 0 and the second sets hp to 0. Only the kill may leave an
  // obj_MobPart, so the fed round runs before any could be lying about.
  for (const bool killed : {false, true}) {
    const auto& prey = PlaceTarget(kRing, kPlayerFaction);
    auto& solargon = TheWorld().Create<obj_SolargonPlanet>(kRing + Vec2{450, 0});
    // The creature is removed during the last wait, after which the reference must not be used;
    // the handle can still be asked.
    const Handle<obj_SolargonPlanet> handle = &solargon;
    TheState().SolargonLanding = true;
    solargon.StartLanding({0, 0});
    ASSERT_TRUE(room.StepUntil([&] { return !solargon.landing; }));
    EXPECT_LE(solargon.DistanceTo(prey), 100);
    EXPECT_TRUE(TheState().SolargonOnPlanet && !TheState().SolargonLanding);
    EXPECT_EQ(solargon.sprite, spr_GoldSolargonS);

    (killed ? solargon.hp : solargon.hunger) = 0;
    ASSERT_TRUE(room.StepUntil([&] { return !handle.IsThere(); }));
    EXPECT_FALSE(TheState().SolargonOnPlanet);
    EXPECT_EQ(TheWorld().Any<obj_MobPart>(), killed);
    TheWorld().RemoveAll<obj_AliveParent>();
  }
}

TEST(Wildlife, AGroupFillsItselfToItsDanger) {
  EmptyRoom room(rm_Planet);
  // Without the auto& return type the lambda would return a copy, and the checks would read that
  // instead of the group in the world.
  const auto placeGroup = [](std::optional<Biome> planet, std::optional<CreatureKind> mobType) -> auto& {
    auto& group = TheWorld().Create<obj_PlanetEnemyGroup>(kRing);
    group.danger = 3;
    group.planet = planet;
    group.mobType = mobType;
    return group;
  };
  const auto& shorks = placeGroup(Biome::Desert, Shork);
  const auto& picked = placeGroup(Biome::Jungle, {});
  const auto& empty = placeGroup({}, {});
  // Each fills itself in its first frames.
  constexpr int kFilled = 2;
  room.Step(kFilled);
  // A set mobType gives an exact count. A group that picks its own kinds is held only to a least
  // Power, and one with neither planet nor mobType stays empty.
  EXPECT_EQ(shorks.aliveMobs(), 5);
  EXPECT_GE(picked.Power, 15);
  EXPECT_TRUE(empty.IsInPlay() && empty.aliveMobs() == 0);
}

TEST(ClopantBrood, SpitLeavesGooThatDragsAndExposesUntilItWearsOff) {
  EmptyRoom room(rm_Planet);
  auto& victim = PlaceTarget(kRing, kPlayerFaction);
  victim.stealthLvl = 4;
  for (const double seeker : {0, 1}) {
    // The plain shot starts level with the victim; the seeking one starts 100 off in y and has to
    // turn to hit.
    auto& spit = TheWorld().Create<obj_ClopAntSpit>(victim.Position() - Vec2{300, 100 * seeker});
    spit.faction = kEmpireFaction;
    spit.speed = 15;
    spit.slot.range = 500;
    spit.slot.critical = 0;
    spit.slot.seeker = seeker;
    spit.slot.proyectileRotation = 10;
    ASSERT_TRUE(room.StepUntil([] { return !TheWorld().Any<obj_ClopAntSpit>(); }));
  }
  EXPECT_EQ(LifeLost(victim), 4);
  EXPECT_EQ(TheWorld().Count<obj_ClopAntGoo>(), 1);
  victim.x += 9;
  room.Step(obj_ClopAntGoo::duration - 1);
  // Of the 9 moved, the goo takes back 3 once, and a victim that then stands still is pulled no
  // further. Its time runs from the second hit.
  EXPECT_DOUBLE_EQ(victim.x, kRing.x + 6);
  EXPECT_EQ(victim.stealthLvl, 0);
  room.Step();
  EXPECT_EQ(victim.stealthLvl, 4);
}

TEST(ClopantBrood, AWoundedEggHatchesAndASmashedOneYieldsCrystal) {
  EmptyRoom room(rm_Planet);
  auto& egg = TheWorld().Create<obj_ClopantEgg>(kRing);
  constexpr int kUndisturbedFrames = 100;
  room.Step(kUndisturbedFrames);
  ASSERT_FALSE(egg.cracking);
  egg.hp /= 2;
  // It notices the wound when it next thinks, and cracks until it hatches.
  const int hatching = kSecond + obj_ClopantEgg::crackSpeed + 1;
  ASSERT_TRUE(room.StepUntil([] { return TheWorld().Any<obj_PlanetEnemy>(); }, hatching));
  EXPECT_TRUE(TheWorld().Any<obj_ClopAntGoo>());
  EXPECT_FALSE(TheWorld().Any<obj_CrystalDrop>());

  TheWorld().Create<obj_ClopantEgg>({9000, 0}).hp = 0;
  room.Step();
  EXPECT_TRUE(TheWorld().Any<obj_CrystalDrop>());
  // The one counted is the hatchling from the first egg, so the smashed egg released nothing.
  EXPECT_EQ(TheWorld().Count<obj_PlanetEnemy>(), 1);
}

}  // namespace
}  // namespace kelvoran
