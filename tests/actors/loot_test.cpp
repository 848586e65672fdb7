/*
 * Checks what drops do from the moment they are thrown until they are collected, eaten, faded or
 * left behind, and what chests, deposits and wrecks leave. The fixture puts a player and a HUD
 * into an empty room, and the tests then create drops or carcasses, advance the room frame by
 * frame and read the game state. Where chance matters, a second Random with the same seed repeats
 * the draws in order. Most of the timing rests on two places: kHere, where the player stands, and
 * kAway, 1000 to the right.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <typeinfo>
#include <vector>

#include "actors/bases/enemy_parent.h"
#include "actors/items/inventory.h"
#include "actors/pickups/chests.h"
#include "actors/pickups/crystal_concentration.h"
#include "actors/pickups/drops.h"
#include "actors/pickups/item_drop.h"
#include "actors/pickups/planet_riches.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/controller_parent.h"
#include "core/hud_base.h"
#include "engine/random.h"
#include "planet/sites/antenna.h"
#include "planet/sites/auto_turret.h"
#include "planet/sites/escape_pod.h"
#include "planet/sites/mine_field.h"
#include "space/bodies/satellite.h"
#include "space/fields/space_mine.h"
#include "support/play.h"

namespace kelvoran {
namespace {

constexpr Vec2 kHere{500, 500};
// Out of the player's reach, but not left behind.
constexpr Vec2 kAway{1500, 500};

// Holds the riches, and runs no level.
struct Ground : obj_ControllerParent, PlanetRiches {
  // The empty overrides replace the controller's own work on creation, on each step and at the end
  // of the room. What remains is the PlanetRiches data that chests and deposits write to.
  void OnCreate() override {}
  void OnStep() override {}
  void OnRoomEnd() override {}
};

// Removes itself when told of the opening, so a test can see from its handle that the guard was
// notified.
struct Convoy : GameObject, ChestGuard {
  void OnChestOpened() override { Remove(); }
};

class Loot : public testing::Test {
 protected:
  Loot() {
    TheStage().GUI = &hud;
    player.SetSprite(spr_Char, 300);
    // Starts from zero so that the tests can compare whole amounts instead of differences.
    TheState().Crystal = 0;
  }

  template <class Actor = obj_AliveParent>
  static Actor& Body(Vec2 at) {
    auto& actor = TheWorld().Create<Actor>(at);
    actor.SetSprite(spr_Char, 40);
    actor.hp = actor.maxHp = 100;
    return actor;
  }

  // A body whose kind leaves wreckage. DropParts makes five parts of it, which together carry the
  // Power of 2. The type decides whether they count as protoplasm or as scrap, and the index which
  // research they go to.
  static obj_AliveParent& Carcass(Vec2 at, ResearchType type) {
    auto& dead = Body(at);
    dead.partsSpr = spr_CrabmaParts;
    dead.Power = 2;
    dead.researchType = type;
    dead.researchIndex = Index(BioKind::Crabma);
    return dead;
  }

  // Ends the hops where they began.
  static void HoldDrops() {
    // Without the hop the drops stay where they were thrown, so they all reach the player within
    // the same few frames and the frame counts hold.
    for (auto& drop : TheWorld().All<obj_DropParent>()) drop.speed = drop.distLeft = 0;
  }

  // Declared first because members are built in this order, and the two below are created through
  // TheWorld(). It is also destroyed last.
  EmptyRoom room{rm_Planet};
  HudBase& hud = TheWorld().Create<HudBase>({});
  obj_Player& player = TheWorld().Create<obj_Player>(kHere);
};

TEST_F(Loot, ReachesTheGameStateAndTheHudAfterASecond) {
  Drop(DropKind::Crystal, 3.6, kHere);
  Drop(DropKind::Tech, 1, kHere);
  DropAddon(kHere, 1);
  DropParts(Carcass(kHere, ResearchType::Bio));
  auto& wreck = Carcass(kHere, ResearchType::Tech);
  // Without an index the parts still yield their 2 scrap, while the Trident research checked below
  // stays at 0.
  wreck.researchIndex.reset();
  DropParts(wreck);
  HoldDrops();

  // All of it is still on its way to the player, and a few frames later all of it is in.
  constexpr int kOnItsWay = 24;
  constexpr int kAFew = 3;
  room.Step(kOnItsWay);
  // One crystal, one tech and one relic, and five parts from each of the two carcasses: 3 + 10 =
  // 13.
  EXPECT_EQ(TheWorld().Count<obj_DropParent>(), 13);
  room.Step(kAFew);
  const GameState& state = TheState();
  // The 3.6 arrives as a whole 4, in the state and on the HUD alike. The scrap on the HUD is the
  // tech drop's 1 and the wreck's 2, hence 3.
  EXPECT_EQ(state.Crystal, 4);
  EXPECT_EQ(state.RefinedScrap, 100);
  EXPECT_EQ(state.FoundAddonSize, 1);
  EXPECT_DOUBLE_EQ(state.ResearchOf(BioKind::Crabma).parts, 2);
  EXPECT_EQ(state.ResearchOf(TechKind::Trident).parts, 0);
  EXPECT_DOUBLE_EQ(state.UnprocessedProtoplasm, 2);
  EXPECT_DOUBLE_EQ(state.UnprocessedScrap, 2);
  EXPECT_EQ(hud.gottenCrystal, 4);
  EXPECT_EQ(hud.gottenAddons, 1);
  EXPECT_DOUBLE_EQ(hud.gottenScrap, 3);
  EXPECT_DOUBLE_EQ(hud.gottenProtoplasm, 2);

  // With the HUD gone the handover must still count. No step follows, so a crystal is credited at
  // once.
  hud.Remove();
  Drop(DropKind::Crystal, 1, kHere).HandTo(player);
  EXPECT_EQ(state.Crystal, 5);
}

// A pickup chooses its drift and breath when it is made, and then its hop, heading and speed; Drop then
// throws it anew, and a part is only turned.
TEST_F(Loot, DrawsItsHopInTheOrderOfTheSeed) {
  struct Throw {
    double dist, direction, speed, angle;
  };
  // Repeats the draws of a pickup being made. The first two results are not needed, but they must
  // be drawn to keep the twin in step. Each draw has its own statement, which fixes their order.
  // The hop comes out between 50 and 100 and the speed between 2 and 4.
  const auto made = [](Random& dice) {
    dice.Real(360);
    dice.Real(0.8, 1);
    Throw t{};
    t.dist = 50 + dice.Real(50);
    t.direction = dice.Real(360);
    t.speed = 2 + dice.Real(2);
    return t;
  };
  const auto expect = [](const obj_DropParent& drop, const Throw& t) {
    EXPECT_DOUBLE_EQ(drop.distLeft, t.dist);
    EXPECT_DOUBLE_EQ(drop.direction, t.direction);
    EXPECT_DOUBLE_EQ(drop.speed, t.speed);
    EXPECT_DOUBLE_EQ(drop.angle, t.angle);
  };

  auto& dead = Carcass(kAway, ResearchType::Bio);
  // Seeded only after the carcass exists, so that nothing drawn while creating it can shift the
  // sequence.
  TheRandom().Seed(31);
  Random dice(31);
  const obj_DropParent& crystal = Drop(DropKind::Crystal, 2, kAway);
  // Drop replaces direction, angle and distance, in that order, while the speed from the making
  // stays.
  Throw thrown = made(dice);
  thrown.direction = dice.Real(360);
  thrown.angle = dice.Real(360);
  thrown.dist = 50 + dice.Real(50);
  expect(crystal, thrown);

  // The type is drawn before the relic is made. Ranged and melee stand twice in the list, so each
  // has a chance of 2 in 6, and hull and suit 1 in 6.
  const auto type = dice.Pick(
      {ItemType::Ranged, ItemType::Ranged, ItemType::Mele, ItemType::Mele, ItemType::Hull, ItemType::Suit});
  const obj_AddonDrop& relic = DropAddon(kAway, 1);
  EXPECT_EQ(relic.relicType, type);
  expect(relic, made(dice));

  DropParts(dead);
  for (const obj_MobPart& part : TheWorld().All<obj_MobPart>()) {
    Throw turned = made(dice);
    turned.direction = dice.Real(360);
    turned.angle = dice.Real(360);
    expect(part, turned);
  }
  // Equal next numbers show that neither side has made a draw more than the other.
  EXPECT_EQ(TheRandom().Real(1), dice.Real(1));
}

TEST_F(Loot, FadesOrIsLeftBehindWithoutEffectButARelicStays) {
  const Handle<obj_DropParent> crystal = &Drop(DropKind::Crystal, 1, kAway);
  const Handle<obj_DropParent> relic = &DropAddon(kAway, 1);
  // It lies for its lifetime and then fades out.
  const int gone = obj_DropParent::kLifetime + obj_DropParent::kFadeInterval / obj_DropParent::kFadeStep;
  constexpr int kShortly = 10;
  room.Step(gone - kShortly);
  EXPECT_TRUE(crystal.IsThere());
  room.Step(kShortly);
  EXPECT_FALSE(crystal.IsThere());
  ASSERT_TRUE(relic.IsThere());

  relic.Get()->DrawTo(player);
  // Moved away while the relic is already on its way to the player. It has to vanish without being
  // credited.
  player.x += 5000;
  room.Step();
  EXPECT_FALSE(relic.IsThere());
  EXPECT_EQ(TheState().Crystal + TheState().FoundAddonSize, 0);
}

TEST_F(Loot, FeedsACreatureOnlyWhatItLikes) {
  auto& eater = Body(kAway);
  eater.hunger = 10;
  eater.enemyTypePreference = ResearchType::Bio;
  eater.tier = 4;
  eater.hp = 10;
  Drop(DropKind::Crystal, 1, kAway);
  DropParts(Carcass(kAway, ResearchType::Bio));
  HoldDrops();

  // Long enough for it to have eaten.
  constexpr int kEaten = 30;
  room.Step(kEaten);
  EXPECT_EQ(TheWorld().Count<obj_DropParent>(), 1);
  // The eater takes the parts worth 2, which lowers its hunger from 10 to 8, and leaves the
  // crystal. Its life rises from 10 to 60, well below the maximum of 100, so the cap can't hide a
  // wrong amount.
  EXPECT_NEAR(eater.hunger, 8, kTolerance);
  EXPECT_NEAR(eater.hp, 60, kTolerance);
  EXPECT_EQ(TheState().UnprocessedProtoplasm, 0);
}

// Opens the search to a test.
struct Crumb : obj_DropParent {
  using obj_DropParent::FindCollector;
};

// The first actor in creation order that wants it and whose centre is within reach, as a walk over every
// actor finds it, also among bodies of every size, some out of play, while they move.
TEST_F(Loot, InACrowdTheOldestHungryActorInReachCollects) {
  // The plain answer that FindCollector must match. The reach is measured to the actor's centre
  // and depends only on the drop's width, so a huge body nearby does not count by its edge. An
  // actor with a preference turns down a drop without a type, as an empty optional is not equal to
  // Bio.
  const auto firstOfAll = [](const obj_DropParent& drop) -> const obj_AliveParent* {
    for (const auto& actor : TheWorld().All<obj_AliveParent>()) {
      const bool wants = actor.hunger > 0 && (!actor.haunted || actor.faction == kRodiderozFaction) &&
                         (!actor.enemyTypePreference || actor.enemyTypePreference == drop.type);
      if (wants && drop.DistanceTo(actor) < drop.HalfWidth() + 50) return &actor;
    }
    return nullptr;
  };
  Random random(7);
  std::vector<obj_AliveParent*> crowd;
  for (int n = 0; n < 300; ++n) {
    auto& actor = Body(kHere + Vec2{random.Real(-800, 800), random.Real(-800, 800)});
    // The wide spread of sizes would expose a search that confuses a body's extent with its
    // centre.
    actor.SetScale(random.Pick({0.1, 1.0, 4.0, 12.0}));
    actor.hunger = random.Pick({-1.0, 0.0, 2.0});
    if (random.Whole(0, 3) == 0) actor.enemyTypePreference = ResearchType::Bio;
    actor.haunted = random.Whole(0, 5) == 0;
    if (random.Whole(0, 9) == 0) actor.SetActive(false);
    crowd.push_back(&actor);
  }
  auto& crumb = TheWorld().Create<Crumb>(kHere);
  int found = 0;
  for (int question = 0; question < 400; ++question) {
    // Reaches 100 further out than the crowd's first positions, so some searches should find
    // nobody.
    crumb.MoveTo(kHere + Vec2{random.Real(-900, 900), random.Real(-900, 900)});
    crumb.type = random.Pick({std::optional<ResearchType>{}, std::optional{ResearchType::Bio}});
    const obj_AliveParent* collector = crumb.FindCollector();
    ASSERT_EQ(collector, firstOfAll(crumb)) << "question " << question;
    found += collector != nullptr;
    // The whole crowd moves between questions, so positions remembered from an earlier search
    // would give wrong answers.
    for (obj_AliveParent* actor : crowd) actor->MoveBy({random.Real(-30, 30), random.Real(-30, 30)});
  }
  // Both searches also agree when they find nobody, so a fair share of the 400 questions must have
  // found somebody for the match to mean something.
  EXPECT_GT(found, 40);
}

TEST_F(Loot, FliesToANinjaInReachAndFallsIfItsCollectorGoes) {
  auto& victim = Carcass(kAway, ResearchType::Bio);
  // With 6 the parts fly to the player from 1000 away. With 4, further down, they are not given
  // and stay where they fall.
  victim.ninjaEffect = 6;
  victim.ninjaEffectObject = &player;
  TheState().Ability(AbilityId::Absorb).AbilityCount = 3;
  player.hp = 10;
  DropParts(victim);
  ASSERT_TRUE(room.StepUntil([] { return !TheWorld().Any<obj_MobPart>(); }));
  EXPECT_NEAR(player.hp, 16, 0.5);

  victim.ninjaEffect = 4;
  DropParts(victim);
  auto& part = *TheWorld().First<obj_MobPart>();
  EXPECT_FALSE(part.giveDrop);
  auto& collector = Body(kAway + Vec2{500, 0});
  part.DrawTo(collector);
  collector.Remove();
  // Long enough for it to have fallen.
  constexpr int kFallen = 90;
  room.Step(kFallen);
  EXPECT_FALSE(part.giveDrop);
  EXPECT_EQ(part.speed, 0);

  // A kind without wreckage leaves none.
  DropParts(Body(kAway));
  // Only the five parts of the second carcass are left, since the first five were collected and
  // the plain body adds none.
  EXPECT_EQ(TheWorld().Count<obj_MobPart>(), 5);
}

TEST_F(Loot, EveryWreckOfTheEmpireLeavesParts) {
  // Built on their own and not in the world, so the sprite of the parts must already be set by the
  // constructors.
  const obj_PlanetMine planetMine;
  const obj_SpaceMine spaceMine;
  const obj_AutoTurret turret;
  const obj_Satellite satellite;
  const obj_Antenna antenna;
  const obj_PlanetEscapePod pod;
  for (const obj_AliveParent* wreck : std::initializer_list<const obj_AliveParent*>{
           &planetMine, &spaceMine, &turret, &satellite, &antenna, &pod}) {
    EXPECT_GT(wreck->partsSpr.frames, 0) << typeid(*wreck).name();
  }
}

TEST_F(Loot, AnOrbitingCrystalTravelsWithItsAsteroid) {
  auto& rock = Body(kAway);
  rock.speed = 8;
  auto& crystal = TheWorld().Create<obj_CrystalDropOrbiting>(kAway, 1, rock);
  for (int frame = 0; frame < 200; ++frame) {
    room.Step();
    ASSERT_LT(crystal.DistanceTo(rock), crystal.orbitRadius + 40);
  }
}

TEST_F(Loot, ACollectedItemGoesIntoTheInventory) {
  DropItem(kAway, 3, "Maul").HandTo(player);
  // Long enough for it to have flown to the player.
  constexpr int kCollected = 30;
  room.Step(kCollected);
  EXPECT_EQ(TheInventory().Item(0).value().NAME, "Maul");
  EXPECT_EQ(TheState().NewItems, 1);
  EXPECT_TRUE(room.Sees("Maul lvl: 3"));
}

TEST_F(Loot, APlanetChestOpensOnceAndIsRecorded) {
  auto& ground = TheWorld().Create<Ground>({});
  ground.chestSignalClosed = {true, true};
  auto& chest = TheWorld().Create<obj_Chest>(kAway);
  chest.groupIndex = 1;
  chest.coordenates = "0,0,1,2,0";
  chest.chestSignalString = "0,0,1,2,0,1";
  // With the player 1000 away the chest stays closed, so the opening below is due to the move.
  room.Step();
  EXPECT_TRUE(chest.closed);

  player.MoveTo(kAway - Vec2{150 + 50 + 4, 0});
  // Enough for it to notice the player.
  constexpr int kNoticed = 3;
  room.Step(kNoticed);
  EXPECT_FALSE(chest.closed);
  // groupIndex 1 selects the second flag, and the first must not change.
  EXPECT_EQ(ground.chestSignalClosed, (std::vector{true, false}));
  EXPECT_EQ(TheState().changes.openedChests.sites, std::vector{chest.chestSignalString});
  EXPECT_EQ(TheState().changes.openedChests.total, 1);
  // A middle and a half width state a range: 18.5 with 6.5 accepts 12 to 25, and 4.5 with 1.5
  // accepts 3 to 6.
  EXPECT_NEAR(TheWorld().Count<obj_TechDrop>(), 18.5, 6.5);
  EXPECT_NEAR(TheWorld().Count<obj_CrystalDrop>(), 18.5, 6.5);
  EXPECT_NEAR(TheWorld().Count<obj_AddonDrop>(), 4.5, 1.5);
}

TEST_F(Loot, ASpaceChestHoldsOnlyRelicsAndEndsItsConvoy) {
  auto& chest = TheWorld().Create<obj_SpaceChest>(kHere);
  chest.convoy = &TheWorld().Create<Convoy>({});
  room.Step();
  EXPECT_FALSE(chest.convoy.IsThere());
  EXPECT_NEAR(TheWorld().Count<obj_AddonDrop>(), 4.5, 1.5);
  // If all drops together are as many as the relics, nothing else was in the chest.
  EXPECT_EQ(TheWorld().Count<obj_DropParent>(), TheWorld().Count<obj_AddonDrop>());
}

TEST_F(Loot, ADepositBindsThoseNearItUntilItBursts) {
  auto& ground = TheWorld().Create<Ground>({});
  ground.crystalAmmount = {2, 3, 0};
  ground.crystalDeposit = 5;
  auto& deposit = TheWorld().Create<obj_CrystalConcentration>(kAway);
  deposit.amount = 1000;
  deposit.hp = deposit.maxHp = 500;
  deposit.crystalIndex = 1;
  auto& stays = Body<obj_EnemyParent>(kAway + Vec2{400, 0});
  auto& leaves = Body<obj_EnemyParent>(kAway + Vec2{0, 400});
  // Long enough for the deposit to look round it.
  constexpr int kLooked = 25;
  room.Step(kLooked);
  EXPECT_TRUE(leaves.crystalHaunted == &deposit);
  // Moves it from 400 to 800 away, and at the next look the deposit must let it go while the other
  // one stays bound.
  leaves.y += 400;
  room.Step(kLooked);
  EXPECT_FALSE(leaves.trueHaunted);
  EXPECT_TRUE(stays.trueHaunted);

  deposit.hp = 0;
  room.Step();
  EXPECT_FALSE(TheWorld().Any<obj_CrystalConcentration>());
  EXPECT_FALSE(stays.trueHaunted);
  EXPECT_EQ(TheWorld().Count<obj_CrystalDrop>(), 28);
  // The deposit was entry 1 with 3 crystals, so 5 - 3 = 2 remain. The string has a digit for each
  // entry, 1 where something is left: 2, 0, 0 gives "100".
  EXPECT_EQ(ground.crystalDeposit, 2);
  EXPECT_EQ(ground.crystalString, "100");
}

}  // namespace
}  // namespace kelvoran
