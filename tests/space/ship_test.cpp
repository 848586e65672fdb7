/*
 * Flies a ship through an empty room of open space, frame by frame, and checks its figures, warp
 * cost, guns, landing, take-off and droid. The fixture's room starts the game, its HUD is
 * registered with the stage, and a test then adds the bodies it needs through Launch, Order and
 * MakePlanet. Gear has to be given before Launch, because it counts for bodies made afterwards.
 * Many expectations rest on exact frame counts and distances, so a changed speed or duration shows
 * up here.
 */
#include "space/player/ship.h"

#include <gtest/gtest.h>

#include "../actors/level_scene.h"
#include "actors/pickups/drops.h"
#include "actors/shots/proyectile.h"
#include "space/bodies/planet.h"
#include "space/bodies/sun.h"
#include "space/bodies/wormhole.h"
#include "space/fields/fields.h"
#include "space/player/space_droid.h"
#include "space/player/touch_down.h"
#include "support/gear.h"

namespace kelvoran {
namespace {

class Ship : public testing::Test {
 protected:
  static constexpr Vec2 kStart = kSectorCentre + Vec2{15000, 0};

  Ship() { TheStage().GUI = &hud; }

  obj_Ship& Launch() {
    auto& ship = TheWorld().Create<obj_Ship>(kStart);
    // Heading along +x puts the ship's right side at greater y, which the gun test relies on.
    ship.angle = ship.direction = 0;
    return ship;
  }
  obj_rUrivoParent& Order(DroidMode mode) {
    // Needs Launch first: the empty room brings no player, so the droid is there only once a ship
    // is.
    obj_rUrivoParent& droid = *TheStage().MainrUrivo.Get();
    droid.SetMode(mode);
    droid.modeIsOnAuto = false;
    return droid;
  }
  obj_Planet& MakePlanet() {
    auto& sun = TheWorld().Create<obj_DarkSun>(kSectorCentre);
    PlanetDescription description;
    description.planetIndex = 3;
    description.identity = {.seed = 77, .size = 5, .type = Biome::Ice, .coordenates = "0,0,0,3,-4"};
    // The offset of -150 and 200 leaves the planet 250 from a ship at kStart.
    auto& planet = TheWorld().Create<obj_Planet>(kStart + Vec2{-150, 200}, description, sun);
    planet.MoveTo(kStart + Vec2{-150, 200});
    // Puts the sprite's origin 100 from its left edge, whatever the size of the image.
    planet.SetScale(100.0 / planet.sprite.originX);
    planet.SetActive(false);
    return planet;
  }

  // Has to stay declared before hud, whose initializer already needs the world that this starts.
  EmptyRoom room;
  HudBase& hud = TheWorld().Create<HudBase>({});
};

TEST_F(Ship, TakesItsFiguresFromItsHullEvenOutsideALevel) {
  obj_Item hull = Design("Shark");
  hull.AGILITY = 20;
  hull.PROPULSION = 0;
  hull.HPBOOST = 60;
  Give(EquipmentSlot::Hull, hull);
  TheState().Ability(AbilityId::Speed).AbilityCount = 2;
  TheState().SpaceHp = 0.5;

  // A local object that the world did not create, so the test itself calls ApplyAbilities and
  // Outfit.
  obj_Ship ship;
  ship.ApplyAbilities(TheState());
  ship.Outfit();
  EXPECT_DOUBLE_EQ(ship.rotation, 18);
  EXPECT_DOUBLE_EQ(ship.agility, 16.5);
  EXPECT_DOUBLE_EQ(ship.spd, 27.5);
  EXPECT_EQ(ship.hp, 50);
  // No weapon was given, so the big slot falls back to the fist and the small set is selected.
  EXPECT_EQ(ship.slot[kBigSlot].name, "Fist");
  EXPECT_EQ(TheState().ShipEquipedWeapon, WeaponSet::Small);
}

// The rate is one crystal per 1000 travelled: ten frames at 250 make 2500, which takes two
// crystals and leaves 0.5 in speedCost. If the wrap's 50000 counted as travel, it would cost 50
// more.
TEST_F(Ship, PaysForSpeedByDistanceButNotForAWrapAndOutlivesItsHud) {
  TheState().Crystal = 10;
  obj_Ship& ship = Launch();
  ship.speedMode = 5;
  ship.speed = 250;
  // A stretch of warp on either side of a wrap.
  constexpr int kStretch = 5;
  room.Step(kStretch);
  ship.Shift({-50000, 0});
  room.Step(kStretch);
  EXPECT_EQ(TheState().Crystal, 8);
  EXPECT_NEAR(ship.speedCost, 0.5, 1e-9);
  EXPECT_EQ(hud.crystalSpeedCost, -2);

  ship.speedMode = 0;
  room.Step();
  EXPECT_EQ(hud.crystalSpeedCost, 0);

  ship.speedMode = 5;
  // From here on the ship has to keep paying with no HUD to report the cost to.
  hud.Remove();
  // Long enough to burn another crystal.
  constexpr int kAnotherCrystal = 4;
  room.Step(kAnotherCrystal);
  EXPECT_EQ(TheState().Crystal, 7);
}

TEST_F(Ship, FiresEachSmallGunFromItsOwnSide) {
  Give(EquipmentSlot::ShipLeftWeapon, Design("Bomber"));
  Give(EquipmentSlot::ShipRightWeapon, Design("Bomber"));
  obj_Ship& ship = Launch();
  ship.attacking = true;
  ASSERT_TRUE(room.StepUntil([] { return TheWorld().Count<obj_Proyectile>() == 2; }));
  for (const auto& shot : TheWorld().All<obj_Proyectile>()) {
    // A shot's z holds the slot that fired it, which tells the two guns apart.
    EXPECT_NEAR(shot.y - ship.y, shot.z == kRightSlot ? 20 : -20, 1e-6);
  }
}

TEST_F(Ship, LandsUnharmedAndHandsThePlanetOver) {
  obj_Planet& planet = MakePlanet();
  TheWorld().Create<obj_AsteroidField>(kSectorCentre, Ring{16000, 15000}, 1.5, *planet.sun.Get());
  obj_Ship& ship = Launch();
  ship.StartLanding(planet);
  // Set after the landing has begun: the ship must neither die of it nor carry it over, so SpaceHp
  // ends at 1.
  ship.hp = 0;

  ASSERT_TRUE(room.StepUntil([] { return InRoom(rm_Planet); }));
  const GameState& state = TheState();
  EXPECT_EQ(state.Planet, Biome::Ice);
  EXPECT_EQ(state.ShipPlanet, 3);
  EXPECT_EQ(state.ShipSolarSystem, 0);
  EXPECT_EQ(state.ShipPlanetSeed, 77);
  EXPECT_EQ(state.PlanetMeteorites, 1.5);
  EXPECT_EQ(state.PlayerRoom, Level::Planet);
  EXPECT_EQ(state.LastSavedRoom, SavedRoom::Planet);
  EXPECT_EQ(state.SpaceHp, 1);
}

// Needs no room, since SetPlanetLight just fills in the Landing it is given. Farther out, the day
// alpha rises from 0 to 0.6, while the blue of the eclipse fades from 35 to 0.
TEST(PlanetLight, FadesWithTheDistanceFromTheSun) {
  struct Case {
    double distance, day, eclipse;
    int blue;
  };
  for (const Case& row :
       {Case{4000, 0, 0.51, 35}, {15000, 0, 0.6, 12}, {22000, 0.30015, 0.6, 0}, {30000, 0.6, 0.6, 0}}) {
    Landing landing;
    SetPlanetLight(landing, row.distance, 20000);
    EXPECT_NEAR(landing.PlanetLightAlpha, row.day, 1e-9) << row.distance;
    EXPECT_NEAR(landing.PlanetLightAlphaEclipse, row.eclipse, 1e-9) << row.distance;
    EXPECT_NEAR(landing.PlanetLightColourEclipse.blue, row.blue, 1) << row.distance;
  }
}

TEST_F(Ship, ATakeOffRestoresZoomSizeAndControlInOneSecond) {
  obj_Ship& ship = Launch();
  hud.SetActive(false);
  TheStage().Zoom = 0.8;
  ship.hp = 17;
  ship.StartTakeOff(MakePlanet());
  // Stops one frame short, so that the next step pins the end of the take-off to the exact frame.
  room.Step(kSecond - 1);
  EXPECT_EQ(ship.flight, Flight::TakingOff);
  EXPECT_FALSE(hud.IsInPlay());

  room.Step();
  EXPECT_EQ(ship.flight, Flight::Floating);
  EXPECT_TRUE(hud.IsInPlay());
  EXPECT_TRUE(ship.canCollide && ship.canDie);
  EXPECT_NEAR(TheStage().Zoom, 0.8, 1e-9);
  EXPECT_NEAR(ship.Width(), 60, 1e-9);
  EXPECT_EQ(ship.spd, 25);
  EXPECT_EQ(ship.hp, 17);
}

TEST_F(Ship, AWarpArrivalBrakesOntoItsPoint) {
  obj_Ship& ship = Launch();
  ship.StartWarpArrival(kStart, 45, 3000);
  ASSERT_TRUE(room.StepUntil([&] { return ship.flight == Flight::Floating; }));
  EXPECT_LE(Distance(ship.Position(), kStart), 150);
  EXPECT_EQ(ship.speed, 0);

  // Carried over a border and knocked aside on the way, it still comes out where it was going.
  ship.StartWarpArrival(kStart, 45, 3000);
  // On its way, and then arrived well within this.
  constexpr int kOnItsWay = 5;
  constexpr int kArrived = 60;
  room.Step(kOnItsWay);
  // Shift carries the destination along with the ship, while the bare change of y below does not.
  // The ship must therefore steer back over the 600 and end near kStart less 5000.
  ship.Shift({-5000, 0});
  ship.y += 600;
  ASSERT_TRUE(room.StepUntil([&] { return ship.flight == Flight::Floating; }, kArrived));
  EXPECT_LE(Distance(ship.Position(), kStart - Vec2{5000, 0}), 150);
}

TEST_F(Ship, ItsDroidScansWhatStaysInReach) {
  // The wormhole's scan is observed through its message, so the test supplies a queue to receive
  // it.
  auto& talk = TheWorld().Create<TalkQueue>({});
  Launch();
  auto& droid = Order(DroidMode::Scout);
  auto& target = PlaceTarget(kStart + Vec2{300, 0}, kEmpireFaction);
  // Part of a scan, and then long enough for one to have ended, had the target stayed.
  constexpr int kPartOfAScan = 30;
  constexpr int kLongAfter = 100;
  room.Step(kPartOfAScan);
  // Leaves reach with the scan unfinished, which must not complete from afar.
  target.x += 1000;
  room.Step(kLongAfter);
  EXPECT_FALSE(target.scanned[kPlayerFaction]);

  target.x -= 1000;
  ASSERT_TRUE(room.StepUntil([&] { return droid.objective == &target; }));
  // The scan ends in the frame after.
  constexpr int kScanning = 69;
  // Counted from the frame in which the droid takes up the target again. A full 70 frames are
  // needed, so the 30 spent before the target left do not count.
  room.Step(kScanning);
  EXPECT_FALSE(target.scanned[kPlayerFaction]);
  room.Step();
  EXPECT_TRUE(target.scanned[kPlayerFaction]);

  TheWorld().First<obj_Ship>()->canCollide = false;
  TheWorld().Create<obj_WormHole>(kStart + Vec2{0, 400});
  EXPECT_TRUE(
      room.StepUntil([&] { return talk.Shown() && talk.Shown()->text.starts_with("Wormhole scanned"); }));
}

TEST_F(Ship, ItsDroidHoldsFireInStealthAndGathersOnOrder) {
  Give(EquipmentSlot::rUrivoWeapon, Design("Mini"));
  obj_Ship& ship = Launch();
  auto& droid = Order(DroidMode::Attack);
  // At half the weapon's range the enemy is within reach, so stealth alone explains the silence.
  // The same enemy loses life once stealth ends.
  const auto& enemy = PlaceTarget(droid.Position() + Vec2{0, droid.slot[0].range / 2}, kEmpireFaction);
  ship.stealthMode = true;
  // Long enough for it to have fired, had it been allowed.
  room.Step(2 * kSecond);
  EXPECT_EQ(droid.attackCln, 0);
  ship.stealthMode = false;
  EXPECT_TRUE(room.StepUntil([&] { return LifeLost(enemy) > 0; }));

  Order(DroidMode::Gather);
  // A handle can still be asked after the drop is gone, where a reference would dangle.
  const Handle<obj_CrystalDrop> drop = &TheWorld().Create<obj_CrystalDrop>(kStart + Vec2{350, 0}, 5);
  EXPECT_TRUE(room.StepUntil([&] { return !drop.IsThere(); }, kSecond));
}

TEST_F(Ship, ItsDroidLeavesToHackAndDocksAgain) {
  Launch();
  auto& droid = Order(DroidMode::Scout);
  auto& device = PlaceTarget(kStart + Vec2{313, 0}, kEmpireFaction);
  device.hackTime = 10;
  droid.StartHack(device);
  ASSERT_TRUE(room.StepUntil([&] { return device.hacked; }));
  // The hack is done away from the ship, so the droid must still be detached when it succeeds, and
  // dock within a second after.
  EXPECT_FALSE(droid.attached);
  EXPECT_TRUE(device.selfDestructCount);
  EXPECT_TRUE(room.StepUntil([&] { return droid.attached; }, kSecond));
}

}  // namespace
}  // namespace kelvoran
