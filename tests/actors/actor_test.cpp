/*
 * Plays small scenes with bare actors and compares the outcome with numbers worked out by hand.
 * They cover an actor's own state, its tier, death and loot, collisions, and the self-destruct,
 * tractor beam and teleport helpers. Some tests step a whole room, so that effects run through the
 * actor's frame, while others call one helper directly and nothing else moves. Frame counts often
 * stop just before a change and then take one more step, which pins the change to a single frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/bases/hunting_party.h"
#include "actors/combat/collisions.h"
#include "actors/combat/self_destruct.h"
#include "actors/combat/teleport.h"
#include "actors/combat/tractor_beam.h"
#include "actors/pickups/drops.h"
#include "actors/terrain/obstacles.h"
#include "engine/random.h"
#include "level_scene.h"

namespace kelvoran {
namespace {

constexpr double kExact = 1e-6;

// The stage's side and power are set before either actor is created. Kind keeps its own values in
// spite of them, and Stray takes the stage's faction because it asks for it.
TEST(Actor, CreationKeepsWhatTheKindsConstructorSet) {
  struct Kind : obj_EnemyParent {
    Kind() {
      faction = kEmpireFaction;
      Power = 2;
      hp = maxHp = 80;
      spd = 9;
      perceptionDist = 500;
    }
  };
  struct Stray : obj_EnemyParent {
    Stray() { takesCreationSide = true; }
  };
  EmptyRoom room(rm_Space);
  TheStage().CreationFaction = kSolargonFaction;
  TheStage().CreationPower = 0.5;
  const auto& kind = TheWorld().Create<Kind>({});
  EXPECT_EQ(std::tie(kind.faction, kind.Power, kind.hp, kind.spd, kind.perceptionDist),
            std::tuple(kEmpireFaction, 2, 80, 9, 500));
  const auto& stray = TheWorld().Create<Stray>({});
  EXPECT_EQ(std::tie(stray.faction, stray.Power, stray.perceptionDist),
            std::tuple(kSolargonFaction, 1, 1500));
}

TEST(Actor, TheShieldWaitsOutItsDelayUnlessBoosted) {
  for (const double boost : {1.0, 1.1}) {
    EmptyRoom room;
    auto& actor = PlaceTarget({}, kEmpireFaction);
    actor.SetShield(100);
    actor.shield = 50;
    actor.shieldDelay = actor.shieldDelayMax;
    actor.shieldBoost = boost;
    // The last frame of the delay, in which only the boost has added to it.
    const int delay = actor.shieldDelayMax - 1;
    room.Step(delay);
    // At boost 1 the added term is 0 and the shield stays at 50. At 1.1 every waiting frame adds
    // 0.1 * 100 / 480, about 0.021.
    const double waited = 50 + delay * (boost - 1) * 100 / 480;
    EXPECT_NEAR(actor.shield, waited, kExact);
    room.Step(kSecond);
    // After the delay the whole boost counts, not just the part above 1: a second brings 5 points
    // at boost 1 and 5.5 at 1.1.
    EXPECT_NEAR(actor.shield, waited + 5 * boost, kExact);
  }
}

TEST(Actor, ElementsBurnInChunksAndFreezeAndShockOnlyOnce) {
  EmptyRoom room;
  auto& actor = PlaceTarget({}, kEmpireFaction);
  actor.hp = actor.maxHp = 60;
  actor.spd = actor.armor = actor.slot[0].fireRate = 8;
  actor.fireDamageCount = actor.iceDamageCount = actor.elecDamageCount = 50;
  // The first chunk burns in the frame after.
  constexpr int kBeforeTheFirstChunk = 40;
  room.Step(kBeforeTheFirstChunk);
  EXPECT_EQ(actor.hp, 60);
  room.Step();
  EXPECT_EQ(actor.hp, 59);
  // Speed and fire rate have gone from 8 to 6 and armour from 8 to 4. A loss repeated in each of
  // the 41 frames would have left far less.
  EXPECT_EQ(std::tie(actor.spd, actor.slot[0].fireRate, actor.armor), std::tuple(6, 6, 4));

  // Healing puts the fire out.
  actor.HealHp(40);
  constexpr int kLongAfter = 100;
  room.Step(kLongAfter);
  EXPECT_EQ(actor.hp, 60);
}

TEST(Actor, KnockBackHalvesAndStatusesRunOut) {
  EmptyRoom room;
  auto& actor = PlaceTarget({}, kEmpireFaction);
  actor.pushed = 40;
  actor.spd = 10;
  constexpr int kStatusFrames = 10;
  actor.slowerEffect = actor.viralEffect = kStatusFrames;
  actor.viralEffectDamage = 2;
  room.Step(kStatusFrames);
  // The distance equals 80 + 40 + 20 + 10 + 5 + 2.5. Halves like these are exact in binary, so no
  // tolerance is needed.
  EXPECT_EQ(actor.x, 157.5);
  EXPECT_EQ(actor.GetSpeed(), 5);
  room.Step();
  EXPECT_EQ(actor.GetSpeed(), 10);
  // Ten frames at 2 each make 20. The eleventh step has already run, so this also shows that the
  // damage stopped together with the slowing.
  EXPECT_EQ(LifeLost(actor), kStatusFrames * 2);
}

TEST(Tiers, ScaleStrengthsAndSizes) {
  struct Case {
    std::vector<double> raises;
    double weakening, tier, strength, size;
  };
  // Each tier gained triples the strength, so three tiers give 27. A step counts as many times as
  // the tier it starts from: two raises of 1 go from 1 to 2 and then to 4, growing the size by 1.2
  // and then 1.4, while a single raise of 3 grows it by 1.6. Weakening touches strength alone.
  const Case cases[]{
      {{1}, 1, 2, 3, 1.2}, {{3}, 1, 4, 27, 1.6}, {{1, 1}, 1, 4, 27, 1.2 * 1.4}, {{}, 0.2, 1, 0.2, 1}};
  for (const Case& expected : cases) {
    obj_AliveParent actor;
    actor.SetSprite(spr_CircularBlocker, 50);
    actor.hp = actor.maxHp = actor.armor = 100;
    actor.SetShield(100);
    actor.SetCollisionDamage();
    AttackSlot& bite = actor.slot[0];
    bite.fireRate = 24;
    bite.range = bite.trueDmg = bite.viral = 10;
    for (const double step : expected.raises) actor.IncreaseTier(step);
    actor.DecreaseTier(expected.weakening);

    EXPECT_EQ(actor.tier, expected.tier);
    // The two damages began at 10 rather than 100, hence the factor of 10.
    for (const double value : {actor.hp, actor.shield, actor.armor, bite.trueDmg * 10, bite.viral * 10}) {
      EXPECT_NEAR(value, 100 * expected.strength, kExact);
    }
    EXPECT_NEAR(actor.Width(), 50 * expected.size, kExact);
    EXPECT_NEAR(bite.range, 10 * expected.size, kExact);
    // Size divides the fire rate: at 1.2 it falls from 24 to 20.
    EXPECT_NEAR(bite.fireRate, 24 / expected.size, kExact);
    // The critical value and the body's collision damage are the same in all four cases, even at
    // 27 times the strength.
    EXPECT_EQ(bite.critical, 1);
    EXPECT_EQ(actor.slot[kBodySlot].dmg, 3);
  }
}

TEST(Enemy, AHauntedOneRisesForAWhileAndDropsItsLootOnce) {
  LevelScene scene;
  auto& enemy = PlaceTarget<obj_EnemyParent>({3000, 500}, kEmpireFaction);
  // The reference is of no use once the actor is destroyed, so the later checks ask the handle.
  const Handle<obj_EnemyParent> ghost = &enemy;
  auto& pack = TheWorld().Create<HuntingParty>({});
  pack.objective = scene.player.objective = &enemy;
  enemy.partsSpr = spr_ClopantParts;
  enemy.Power = 4;
  constexpr int kHaunted = 240;
  enemy.haunterEffect = kHaunted;
  enemy.hp = 0;
  scene.Step();
  EXPECT_EQ(std::tie(enemy.faction, enemy.shield, enemy.hp), std::tuple(kPlayerFaction, 400, kTargetLife));
  // Both the pack and the player were hunting the enemy, and its change of side must release them.
  EXPECT_FALSE(pack.objective.IsSet() || scene.player.objective.IsSet());
  // Together with the step above this makes 240 frames, the last in which the ghost is still
  // there.
  scene.Step(kHaunted - 1);
  EXPECT_TRUE(ghost.IsThere());
  scene.Step();
  EXPECT_FALSE(ghost.IsThere());
  // It has fallen twice by now, but there is just one set of parts, one for each frame of the
  // sprite.
  EXPECT_EQ(TheWorld().Count<obj_MobPart>(), spr_ClopantParts.frames);
}

TEST(Enemy, AnEclipseRaisesAllButThoseWhoResist) {
  LevelScene scene;
  scene.overlay.eclipse = true;
  auto& marked = PlaceTarget<obj_EnemyParent>({3000, 500}, kEmpireFaction);
  auto& machine = PlaceTarget<obj_EnemyParent>({3000, 900}, kEmpireFaction);
  marked.haunterEffect = 5;
  machine.haunterResist = true;
  marked.hp = machine.hp = 0;
  // Long enough for the marked one to have risen.
  constexpr int kRisen = 50;
  scene.Step(kRisen);
  // Has to hold before `marked` is read, since with nobody left the reference would point at a
  // destroyed actor.
  ASSERT_EQ(TheWorld().Count<obj_EnemyParent>(), 1);
  // A haunted enemy otherwise rises for the player, as the test above shows. Here the eclipse
  // decides the side, and the riser outlasts its haunting of 5 frames.
  EXPECT_EQ(marked.faction, kRodiderozFaction);
}

TEST(Enemy, LootTraitsEnrichTheCarcass) {
  LevelScene scene;
  auto& enemy = PlaceTarget<obj_EnemyParent>({2000, 500}, kEmpireFaction);
  enemy.partsSpr = spr_ClopantParts;
  enemy.Power = 4;
  enemy.teacherEffect = 5;
  enemy.alchemicalEffect = 2;
  enemy.hp = 0;
  scene.Step();
  double worth = 0;
  // The worth is spread over the parts, so their counts are summed instead of the parts being
  // counted.
  for (const auto& part : TheWorld().All<obj_MobPart>()) worth += part.count;
  EXPECT_NEAR(worth, 6, kExact);
  EXPECT_EQ(TheWorld().Count<obj_CrystalDrop>(), 3);
}

TEST(Collisions, WalkersPartByWeightAndNeverLoseTheirPlace) {
  struct Case {
    double distance, otherMass;
    bool otherFixed;
    double bodyEndsAt, otherEndsAt;
  };
  // The bodies have a radius of 20 and want 5 between their edges, so their centres should end 45
  // apart. At 30 they lack 15: equal masses take 7.5 each, a mass of 4 against 1 leaves 12 to the
  // lighter, and a fixed one leaves all 15 to the other. In the last case they share a centre and
  // must still part along one line.
  const Case cases[]{{30, 1, false, -7.5, 37.5},
                     {30, 4, false, -12, 33},
                     {30, 1, true, -15, 30},
                     {45, 1, false, 0, 45},
                     {0, 1, false, -22.5, 22.5}};
  for (const Case& expected : cases) {
    EmptyRoom room(rm_Planet);
    auto& other = PlaceTarget({expected.distance, 0}, kEmpireFaction);
    auto& body = PlaceTarget({}, kPlayerFaction);
    body.solid = other.solid = true;
    body.mass = 1;
    other.mass = expected.otherMass;
    other.fixed = expected.otherFixed;
    PlanetCollision(body);
    EXPECT_NEAR(Distance(body.Position(), {expected.bodyEndsAt, 0}), 0, kExact);
    EXPECT_NEAR(Distance(other.Position(), {expected.otherEndsAt, 0}), 0, kExact);
  }
}

// Lets the crowd below mix both kinds of body that the pushing tells apart by Id.
struct Creature : obj_AliveParent {
  bool IsPlanetCreature() const override { return true; }
};

// The walk over every body and every rock, as the pushing was written first.
void PushEveryone(obj_AliveParent& body) {
  if (!body.solid || body.fixed) return;
  constexpr double kElbowRoom = 5;
  for (auto& other : TheWorld().All<obj_AliveParent>()) {
    // Two creatures are parted once, in the turn of the one with the higher Id. Another kind of
    // body is not skipped for its higher Id, so such a pair can push in both turns.
    if (!other.solid || &other == &body || (other.Id() > body.Id() && other.IsPlanetCreature())) continue;
    const double overlap = kElbowRoom - body.EdgeDistanceTo(other);
    if (overlap <= 0) continue;
    // Taken before either body moves, because the first move would change the direction between
    // them.
    const Vec2 push = Polar(overlap, body.DirectionTo(other));
    const double share = other.fixed ? 1 : other.mass / (body.mass + other.mass);
    body.MoveBy(-push * share);
    other.MoveBy(push * (1 - share));
  }
  for (const auto& rock : TheWorld().All<obj_CircularObstacle>()) {
    const double overlap = kElbowRoom - body.EdgeDistanceTo(rock);
    // The extra room is added once more: with 2 between the edges the overlap is 3, the body moves
    // 8 and ends 10 from the rock.
    if (overlap > 0) body.MoveBy(Polar(overlap + kElbowRoom, rock.DirectionTo(body)));
  }
}

// A packed crowd of walkers of every size among rocks, each pushing in turn: every body ends where the walk
// over everyone would have left it, to the bit, pushes thrown into pushes included.
TEST(Collisions, ACrowdPartsAsTheWalkOverEveryBodyPartsIt) {
  EmptyRoom room(rm_Planet);
  Random random(11);
  std::vector<obj_AliveParent*> crowd;
  for (int n = 0; n < 160; ++n) {
    const Vec2 at{random.Real(-700, 700), random.Real(-700, 700)};
    const double radius = random.Pick({3.0, 20.0, 60.0, 150.0});
    auto& body = random.Whole(0, 2) == 0 ? PlaceTarget<Creature>(at, kEmpireFaction, radius)
                                         : PlaceTarget(at, kPlayerFaction, radius);
    body.solid = random.Whole(0, 7) != 0;
    body.fixed = random.Whole(0, 9) == 0;
    body.mass = random.Pick({0.5, 1.0, 4.0});
    // Inactive bodies stay in the crowd. They get no turn, but their positions are still compared.
    if (random.Whole(0, 11) == 0) body.SetActive(false);
    crowd.push_back(&body);
    if (n % 3 == 0) {
      TheWorld().Create<obj_CircularObstacle>(
          Vec2{random.Real(-700, 700), random.Real(-700, 700)},
          SceneryLook{spr_CircularBlocker, random.Pick({20.0, 80.0, 400.0})});
    }
  }
  std::vector<Vec2> start;
  for (const obj_AliveParent* body : crowd) start.push_back(body->Position());
  const auto play = [&](void (*collide)(obj_AliveParent&)) {
    // Both runs have to begin from the same places. The rocks need no reset in between, as the
    // reference walk doesn't move them.
    for (std::size_t n = 0; n < crowd.size(); ++n) crowd[n]->MoveTo(start[n]);
    for (obj_AliveParent* body : crowd) {
      if (body->IsInPlay()) collide(*body);
    }
    std::vector<Vec2> end;
    for (const obj_AliveParent* body : crowd) end.push_back(body->Position());
    return end;
  };
  const std::vector<Vec2> walked = play(PushEveryone);
  const std::vector<Vec2> pushed = play(PlanetCollision);
  int moved = 0;
  for (std::size_t n = 0; n < crowd.size(); ++n) {
    // Sums of doubles depend on their order, so exact equality also demands that the pushes come
    // in the same order.
    ASSERT_EQ(pushed[n].x, walked[n].x) << "body " << n;
    ASSERT_EQ(pushed[n].y, walked[n].y) << "body " << n;
    moved += pushed[n] != start[n];
  }
  // Guards against a crowd so loose that two runs without pushes would agree.
  EXPECT_GT(moved, 100);
}

TEST(Collisions, TheFasterShipGivesWayLessAndBothAreHit) {
  EmptyRoom room;
  auto& resting = PlaceTarget({}, kEmpireFaction);
  auto& moving = PlaceTarget({38, 0}, kPlayerFaction);
  moving.speed = 10;
  moving.direction = resting.direction = 90;
  moving.SetCollisionDamage();
  // With critical at 0 the life lost below is the plain damage of the body slots.
  moving.slot[kBodySlot].critical = resting.slot[kBodySlot].critical = 0;
  resting.slot[kBodySlot].dmg = 3;
  SpaceCollision(moving, resting);
  // The ships go from 38 apart to 46. At speed 10 the mover weighs twice as much as the resting
  // one, so it takes a third of the 8 and the other two thirds. The turns of 30 and 60 degrees are
  // split alike.
  EXPECT_NEAR(moving.x, 38 + 8.0 / 3, kExact);
  EXPECT_NEAR(resting.x, -16.0 / 3, kExact);
  EXPECT_NEAR(moving.direction, 60, kExact);
  EXPECT_NEAR(resting.direction, 150, kExact);
  EXPECT_EQ(LifeLost(resting), 10);
  EXPECT_EQ(LifeLost(moving), 3);
}

TEST(Collisions, AShipThatBacksOffWeighsAsMuchAsOneThatAdvances) {
  EmptyRoom room;
  auto& resting = PlaceTarget({}, kEmpireFaction);
  auto& backing = PlaceTarget({38, 0}, kPlayerFaction);
  backing.speed = -19.99;
  DistMass(backing, resting);
  // At almost 20 a frame the weight is about three to one, which splits the same 8 into 2 and 6,
  // whichever way the ship is heading. The tolerance is wider because the speed is 19.99.
  EXPECT_NEAR(backing.x, 40, 0.01);
  EXPECT_NEAR(resting.x, -6, 0.01);
}

TEST(SelfDestruct, BlastsItsSurroundingsInTheLastFrame) {
  EmptyRoom room;
  auto& device = PlaceTarget({}, kEmpireFaction);
  device.slot[1].dmg = 50;
  device.slot[1].critical = 0;
  device.slot[1].aoeRange = 200;
  // The blast reaches from the device's centre to a target's edge. With a radius of 20 these two
  // lie 199 and 201 away, on either side of the range of 200. The near one shares the device's
  // faction and is hit all the same.
  auto& near = PlaceTarget({219, 0}, kEmpireFaction);
  auto& far = PlaceTarget({221, 0}, kPlayerFaction);
  EXPECT_FALSE(SelfDestructStep(device, 1));
  StartSelfDestruct(device);
  // The countdown lasts 132 steps. The last still reports true while it deals the damage and kills
  // the device, and the step after reports false.
  for (int frame = 0; frame < 131; ++frame) ASSERT_TRUE(SelfDestructStep(device, 1));
  EXPECT_EQ(LifeLost(near), 0);
  EXPECT_TRUE(SelfDestructStep(device, 1));
  EXPECT_EQ(std::tuple(LifeLost(near), LifeLost(far), device.hp), std::tuple(50, 0, 0));
  EXPECT_FALSE(SelfDestructStep(device, 1));
}

TEST(TractorBeam, PullsHoldsAndLetsGo) {
  LevelScene scene(rm_Space);
  HudBase& hud = *TheStage().GUI.Get();
  hud.playerMaxCln = 36;
  auto& ship = PlaceTarget({}, kEmpireFaction);
  ship.tractor = 3;
  ship.objective = &scene.player;
  Tractor beam;
  // The order matters, since one beam carries its hold from gap to gap. A gap of 550 is too wide
  // to begin at, yet it is still pulled by 3 once the beam has caught hold at 500. At 90 the
  // target is close enough to be left alone, and at 601 it is let go.
  const std::pair<double, double> gaps[]{{550, 550}, {500, 497}, {550, 547}, {90, 90}, {601, 601}};
  for (const auto& [before, after] : gaps) {
    scene.player.MoveTo({before + 40, 0});
    beam.TractorBeam(ship);
    EXPECT_NEAR(ship.EdgeDistanceTo(scene.player), after, kExact);
  }
  EXPECT_EQ(hud.playerCln, 36);

  auto& wreckage = TheWorld().Create<obj_MobPart>({450, 0});
  beam.TractorBeam(ship);
  EXPECT_EQ(wreckage.nearest, &ship);
}

TEST(Teleport, AnswersOnlyARealWoundAndThenRests) {
  EmptyRoom room(rm_Planet);
  auto& creature = PlaceTarget({}, kEmpireFaction);
  creature.spd = 10;
  Teleporter blink;
  // A wound of 0.9 is too slight to answer, while the 5 below is enough.
  creature.damageReceived[kFireDamage] = 0.9;
  blink.PlanetTeleport(creature);
  EXPECT_EQ(creature.Position(), Vec2{});
  creature.damageReceived[kFireDamage] = 5;
  for (int frame = 0; frame < 120; ++frame) blink.PlanetTeleport(creature);
  // Just the length is compared, which leaves the direction of the jump open. A second jump within
  // the 120 calls would most likely spoil it.
  EXPECT_NEAR(Length(creature.Position()), 240, kExact);
}

}  // namespace
}  // namespace kelvoran
