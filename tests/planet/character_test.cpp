/*
 * Plays the character on foot in an empty planet room: its gear, blows and flying fist, the droid
 * that goes with it, and the ship that brings it and takes it away. The fixture supplies the room
 * and a HUD, and each test then creates the character with Arrive, adds rocks, targets or drops
 * around kCentre, and steps until something happens or a frame count runs out. Gear and saved life
 * are set before Arrive, and the droid is looked up only after it.
 */
#include "planet/player/character.h"

#include <gtest/gtest.h>

#include "../actors/level_scene.h"
#include "actors/pickups/chests.h"
#include "actors/pickups/drops.h"
#include "actors/terrain/obstacles.h"
#include "planet/player/landed_ship.h"
#include "planet/player/planet_droid.h"
#include "support/gear.h"

namespace kelvoran {
namespace {

// Members are built in the order they are declared, so room must stay above hud, which is created
// in the room's world. The constructor body runs last and can therefore hand hud to the stage.
class OnFoot : public testing::Test {
 protected:
  static constexpr Vec2 kCentre{50000, 50000};

  OnFoot() {
    TheStage().GUI = &hud;
    TheView().CentreOn(kCentre);
  }

  obj_Char& Arrive() { return TheWorld().Create<obj_Char>(kCentre); }
  // Dereferences the first droid found, and the fixture creates none itself, so a test must call
  // Arrive before this or Order.
  obj_PlanetrUrivo& Droid() { return *TheWorld().First<obj_PlanetrUrivo>(); }
  void Order(DroidMode mode) {
    Droid().SetMode(mode);
    // Cleared after SetMode, so the flag ends up false whatever that call does to it.
    Droid().modeIsOnAuto = false;
  }

  EmptyRoom room{rm_Planet};
  HudBase& hud = TheWorld().Create<HudBase>({});
};

TEST_F(OnFoot, ASuitCountsAndAScrapOfLifeIsEnough) {
  obj_Item suit = Design("Lion");
  suit.SPEEDBOOST = 20;
  suit.STRENGTHBOOST = 30;
  suit.STEALTHBOOST = 2;
  suit.ARMOR = 7;
  Give(EquipmentSlot::Suit, suit);
  TheState().PlanetHp = 0.001;
  const obj_Char& character = Arrive();
  room.Step();
  EXPECT_FALSE(character.dead);
  EXPECT_DOUBLE_EQ(character.spd, 12.5);
  EXPECT_EQ(character.mass, 40);
  EXPECT_EQ(character.armor, 7);
  EXPECT_EQ(character.stealthLvl, 11);
}

TEST_F(OnFoot, ASweepIsWideAndALungeIsLong) {
  for (const bool walking : {false, true}) {
    // Clears the first round's targets, so that the second round's blow meets only its own.
    TheWorld().RemoveAll<obj_AliveParent>();
    obj_Char& character = Arrive();
    // One unit of movement is the only difference between the rounds, and it alone turns the sweep
    // into a lunge. The sweep must reach 85 away at angle -40 but not 95 at angle 10, and the
    // lunge the reverse. The ally, at 60 straight ahead, is within both and must go unharmed.
    if (walking) character.x += 1;
    const Vec2 shoulder = character.Position() + Vec2{0, 15};
    const auto& aside = PlaceTarget(shoulder + Polar(85, -40), kEmpireFaction);
    const auto& far = PlaceTarget(shoulder + Polar(95, 10), kEmpireFaction);
    const auto& ally = PlaceTarget(shoulder + Polar(60, 0), kPlayerFaction);
    character.attacking = true;
    // Long enough for one blow to land.
    constexpr int kOneBlow = 13;
    room.Step(kOneBlow);
    EXPECT_EQ(LifeLost(aside) > 0, !walking);
    EXPECT_EQ(LifeLost(far) > 0, walking);
    EXPECT_EQ(LifeLost(ally), 0);
  }
}

// A blow that comes due while it cannot be struck is lost, and the next winds up while the button is held.
TEST_F(OnFoot, ABlowLostToAStunLeavesTheWeaponReady) {
  obj_Char& character = Arrive();
  const Vec2 shoulder = character.Position() + Vec2{0, 15};
  const auto& target = PlaceTarget(shoulder + Polar(60, 0), kEmpireFaction);
  character.attacking = true;
  // One frame starts the blow before the stun arrives. The button is never released, so the later
  // hit needs no new press.
  room.Step();
  character.stunned = 1000;
  // Long enough for the blow to have come due while it was stunned, and then for the next to land.
  constexpr int kDue = 40;
  room.Step(kDue);
  EXPECT_EQ(LifeLost(target), 0);
  character.stunned = 0;
  EXPECT_TRUE(room.StepUntil([&] { return LifeLost(target) > 0; }, kDue));
}

TEST_F(OnFoot, TheFistPullsToARockAndDrawsACreatureHalfWay) {
  obj_Char& character = Arrive();
  const auto& rock =
      TheWorld().Create<obj_CircularObstacle>(kCentre + Vec2{900, 0}, SceneryLook{spr_CircularBlocker, 200});
  character.LaunchFist(rock.Position());
  ASSERT_TRUE(room.StepUntil([&] { return !character.fistOut; }));
  // Accepts a gap from -0.1 to 15.1: touching the rock or just short of it.
  EXPECT_NEAR(character.EdgeDistanceTo(rock), 7.5, 7.6);

  const double y = character.y;
  const auto& creature = PlaceTarget(character.Position() + Vec2{0, 1000}, kEmpireFaction);
  character.LaunchFist(creature.Position());
  ASSERT_TRUE(room.StepUntil([&] { return !character.fistOut; }));
  // The two start 1000 apart and each travels about 480, so they end some 40 apart, centre to
  // centre.
  EXPECT_NEAR(character.y - y, 480, 20);
  EXPECT_NEAR(creature.y - y, 520, 20);
}

TEST_F(OnFoot, TheFistLetsGoWhenRocksWedgeTheCharacter) {
  obj_Char& character = Arrive();
  // Two rocks stand 105 either side of the fist's line, and the third, its goal, lies beyond them.
  // The pull cannot finish, so the fist must give up by itself, with the character 200 to 400
  // along, no further than the pair's centres.
  for (const Vec2 place : {Vec2{400, -105}, Vec2{400, 105}, Vec2{900, 0}})
    TheWorld().Create<obj_CircularObstacle>(kCentre + place, SceneryLook{spr_CircularBlocker, 200});
  character.LaunchFist(kCentre + Vec2{900, 0});
  // Back well within three seconds.
  EXPECT_TRUE(room.StepUntil([&] { return !character.fistOut; }, 3 * kSecond));
  EXPECT_NEAR(character.x - kCentre.x, 300, 100);
}

TEST_F(OnFoot, SqueezedAgainstARockItSlipsOutSideways) {
  obj_Char& character = Arrive();
  TheWorld().Create<obj_CircularObstacle>(kCentre + Vec2{230, 0}, SceneryLook{spr_CircularBlocker, 400});
  auto& creature = PlaceTarget(kCentre, kEmpireFaction);
  creature.solid = creature.fixed = true;
  for (int frame = 0; frame < 24; ++frame) {
    // The creature's near edge advances 2 a frame, from 30 left of the centre to 16 right of it at
    // frame 23. The check runs every frame, so being flung away even briefly fails.
    creature.MoveTo(kCentre - Vec2{creature.HalfWidth() + 30 - 2 * frame, 0});
    room.Step();
    ASSERT_LT(Distance(character.Position(), kCentre), 150) << frame;
  }
}

TEST_F(OnFoot, AFistThatMeetsNothingTurnsBackAtItsReachEvenAcrossAWrap) {
  obj_Char& character = Arrive();
  Order(DroidMode::Protect);
  auto& drop = TheWorld().Create<obj_CrystalDrop>(kCentre + Vec2{0, 600}, 5);
  character.LaunchFist(kCentre + Vec2{9000, 0});
  // On its way out, and then out to its reach.
  constexpr int kOnItsWay = 9;
  constexpr int kAtItsReach = 65;
  room.Step(kOnItsWay);
  // Puts the drop right on the flying fist, which must claim it for the character.
  drop.MoveTo(character.fistAt);
  room.Step();
  EXPECT_EQ(drop.nearest, &character);

  // Stands in for a wrap in mid-flight. The fist has to be carried along, or the reach measured
  // below would be 10000 out.
  character.Shift({-10000, 0});
  room.Step(kAtItsReach);
  EXPECT_NEAR(character.fistAt.x - character.x, 4500, 1e-6);
  EXPECT_TRUE(room.StepUntil([&] { return !character.fistOut; }));
}

TEST_F(OnFoot, TheDroidKeepsUpInEveryMode) {
  obj_Char& character = Arrive();
  for (const DroidMode mode : {DroidMode::Protect, DroidMode::Scout, DroidMode::Gather, DroidMode::Attack}) {
    Order(mode);
    for (int frame = 0; frame < 200; ++frame) {
      // Runs 5000 units in each mode, and the limit of 400 is only 16 frames' worth of that.
      character.x += 25;
      room.Step();
      ASSERT_LT(Droid().DistanceTo(character), 400);
    }
  }
}

TEST_F(OnFoot, TheDroidFindsAChestAndDiscoversASpecies) {
  auto& talk = TheWorld().Create<TalkQueue>({});
  Arrive();
  Order(DroidMode::Scout);
  TheWorld().Create<obj_Chest>(kCentre + Vec2{300, 0});
  EXPECT_TRUE(room.StepUntil([&] { return talk.Shown() && talk.Shown()->text == "Chest found!"; }));

  PlaceTarget(kCentre + Vec2{-450, 0}, 7).SetResearchKind(BioKind::Gorilax);
  EXPECT_TRUE(room.StepUntil([] { return TheState().CheckSkills; }));
}

TEST_F(OnFoot, TheDroidShootsWhatComesNear) {
  // The weapon is given before Arrive, so that the droid has it from the start.
  Give(EquipmentSlot::rUrivoWeapon, Design("Mini"));
  Arrive();
  Order(DroidMode::Attack);
  const auto& enemy = PlaceTarget(kCentre + Vec2{120, 0}, kEmpireFaction);
  EXPECT_TRUE(room.StepUntil([&] { return LifeLost(enemy) > 0; }));
}

TEST_F(OnFoot, AFastDroidStillReachesAFarPodAndBurstsIt) {
  Arrive().spd = 20;
  // A handle, because the pod is expected to be destroyed, and a plain reference could not be
  // asked whether it is still there.
  const Handle<obj_AliveParent> pod = &PlaceTarget(kCentre + Vec2{430, 0}, kPodFaction);
  pod.Get()->hackTime = 10;
  pod.Get()->parabolicAngle = -90;
  Droid().StartHack(*pod.Get());
  EXPECT_TRUE(room.StepUntil([&] { return !pod.IsThere(); }));
}

// Remembers that it was told to leave with the ship and reports itself as taking off from then on.
class Chaser : public obj_AliveParent, public ShipChaser {
  void TakeOffWithShip() override { flying_ = true; }
  bool IsTakingOff() const override { return flying_; }

  bool flying_ = false;
};

TEST_F(OnFoot, TheShipFliesInAndOnlyATapFromInsideTakesItOff) {
  obj_Char& character = Arrive();
  auto& ship = TheWorld().Create<obj_LandedShip>({});
  EXPECT_FALSE(character.IsInPlay() || hud.IsInPlay());
  ASSERT_TRUE(room.StepUntil([&] { return !ship.landing; }));
  EXPECT_TRUE(character.IsInPlay() && hud.IsInPlay());
  EXPECT_LT(Distance(character.Position(), kCentre), 10);
  EXPECT_FALSE(Droid().attached);
  EXPECT_EQ(ship.hp, 1000);

  // Each attempt up to the takingOff check lacks one condition: the first has the character
  // outside, the second clicks beside the ship, the third uses the left button.
  character.x += 150;
  room.Step();
  room.RightClick(room.OnDisplay(ship.Position()));
  character.x -= 150;
  room.Step();
  room.RightClick(room.OnDisplay(ship.Position() + Vec2{150, 0}));
  // The left button only fires.
  room.Tap(room.OnDisplay(ship.Position()));
  EXPECT_FALSE(ship.takingOff);

  character.hp = 10;
  TheWorld().Create<Chaser>(kCentre + Vec2{900, 0}).objective = &character;
  room.RightClick(room.OnDisplay(ship.Position()));
  // The droid has to be back aboard before the room changes.
  ASSERT_TRUE(room.StepUntil([&] { return Droid().reallyAttached; }, 2 * kSecond));
  ASSERT_TRUE(room.StepUntil([] { return InRoom(rm_Space); }));
  EXPECT_TRUE(TheState().TakeOffToSpace);
  // Counts the one Chaser, whose objective is the character.
  EXPECT_EQ(TheState().SolargonTakingOff, 1);
  EXPECT_EQ(TheState().PlanetHp, 0.25);
}

}  // namespace
}  // namespace kelvoran
