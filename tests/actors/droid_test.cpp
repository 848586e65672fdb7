/*
 * Runs a droid inside a LevelScene and checks how it picks a mode, heats its weapon, scans and
 * hacks. The Hacking fixture orders a hack in its constructor, so each of its tests starts with
 * the droid still on its way. A test then steps the scene, may tap signals by setting their
 * trigger, and reads the outcome from the droid, the device and the texts said.
 */
#include <gtest/gtest.h>

#include "actors/combat/self_destruct.h"
#include "actors/droid/hack_particle.h"
#include "actors/items/inventory.h"
#include "actors/pickups/drops.h"
#include "core/scores/achievements.h"
#include "level_scene.h"

namespace kelvoran {
namespace {

DroidMode NextChoice(LevelScene& scene) {
  // Long enough for the droid to choose anew, so the result reflects what the caller just changed.
  scene.Step(obj_rUrivoParent::kFramesBetweenChoices);
  return scene.droid.mode;
}

// A chassis of range 100 that fires every 10 frames, and two upgrades.
StartOptions Outfitted() {
  return {.prepare = [](GameState&) {
    obj_Item chassis;
    chassis.SUPERTYPE = ItemFamily::rUrivo;
    chassis.CASE = ItemCase::rUrivoWeapon;
    chassis.TYPE = ItemType::Ranged;
    chassis.SUPERNAME = "Apple";
    chassis.RANGE = 3.5;
    chassis.SPEED = 2.4;
    Inventory inventory = TheInventory();
    inventory.Equip(inventory.Store(chassis).value(), EquipmentSlot::rUrivoWeapon);
    SaveOpen()->WriteNumber("main", kBoostingKey, 4);
    SaveOpen()->WriteNumber("main", kScoutingKey, 25);
  }};
}

TEST(Droid, ChoosesItsModeByNeed) {
  LevelScene scene(rm_Planet, Outfitted());
  scene.player.stealthLvl = 0;
  EXPECT_EQ(NextChoice(scene), DroidMode::Scout);
  EXPECT_EQ(scene.droid.scanLength, 1);

  // At 160 it lies beyond the chassis range of 100, and still draws the droid into an attack.
  PlaceTarget(LevelScene::kHome + Vec2{160, 0}, kEmpireFaction);
  EXPECT_EQ(NextChoice(scene), DroidMode::Attack);
  scene.player.stealthMode = true;
  EXPECT_EQ(NextChoice(scene), DroidMode::Scout);

  // Earlier changes stay in place, so a later choice also shows which need comes first: Gather
  // wins over Scout here, and below Protect wins over this loot.
  auto& loot = Drop(DropKind::Crystal, 1, LevelScene::kHome + Vec2{0, 300});
  EXPECT_EQ(NextChoice(scene), DroidMode::Gather);
  EXPECT_EQ(scene.droid.Target(), &loot);

  scene.player.shield = 9;
  scene.player.shieldDelay = 1000;
  EXPECT_EQ(NextChoice(scene), DroidMode::Protect);
  EXPECT_EQ(scene.droid.Target(), nullptr);
  EXPECT_DOUBLE_EQ(scene.player.shieldBoost, 1.2);
}

TEST(Droid, NeverAttacksWithoutAChassis) {
  LevelScene scene;
  // Nearer than the 160 that brings on an attack with a chassis, so distance cannot be what holds
  // the droid back.
  PlaceTarget(LevelScene::kHome + Vec2{60, 0}, kEmpireFaction);
  EXPECT_EQ(NextChoice(scene), DroidMode::Scout);
}

TEST(Droid, OverheatsAndRests) {
  LevelScene scene(rm_Planet, Outfitted());
  PlainDroid& droid = scene.droid;
  int shots = 0;
  // The limit of 100 shots ends the loop should the overheat never be announced.
  while (shots < 100 && !scene.Said("Weapon overheat.")) {
    if (droid.IsWeaponCool()) {
      droid.ArmShot();
      droid.timer[0].Stop();
      ++shots;
    } else {
      droid.RestWeapon();
    }
  }
  EXPECT_EQ(shots, 25);
  // Cooling takes 240 rests: after 239 the weapon is still hot, and the next one frees it.
  for (int frame = 0; frame < 239; ++frame) droid.RestWeapon();
  EXPECT_FALSE(droid.IsWeaponCool());
  droid.RestWeapon();
  EXPECT_TRUE(droid.IsWeaponCool());
}

TEST(Droid, AScanDiscoversAKindOnceAndNothingOfAGhost) {
  LevelScene scene;
  auto& beast = PlaceTarget({}, kSolargonFaction);
  beast.SetResearchKind(BioKind::Gorilax);
  beast.scanAchievement = Achievement::ScanGorilax;
  beast.scanJam = true;
  EXPECT_FALSE(scene.droid.CompleteScan(beast));
  EXPECT_TRUE(scene.Said("I can't get any read!") && !beast.showScan);

  beast.scanJam = false;
  EXPECT_TRUE(scene.droid.CompleteScan(beast));
  // Read between the two scans, so the last check can show that the repeat earned nothing.
  const double score = TheState().Score;
  EXPECT_FALSE(scene.droid.CompleteScan(beast));
  EXPECT_TRUE(scene.Said("New species discovered!") && beast.showScan);
  EXPECT_TRUE(HasAchievement(Achievement::ScanGorilax));
  EXPECT_EQ(TheState().ResearchOf(BioKind::Gorilax).level, 1);
  EXPECT_GT(score, 0);
  EXPECT_EQ(TheState().Score, score);
}

// Well into a hack, and far from its end.
constexpr int kIntoTheHack = 100;

class Hacking : public testing::Test {
 protected:
  Hacking() {
    device.hackable = true;
    device.hackTime = 684;
    droid.StartHack(device);
  }

  // Runs until a signal is in that state and will still be in its next step, and taps it.
  void TapWhen(bool dangerous) {
    ASSERT_TRUE(scene.StepUntil([&] { return TapOne(dangerous); }));
    // For the tap to be taken in.
    constexpr int kTaken = 2;
    scene.Step(kTaken);
  }

  // Taps the first signal that fits and leaves the rest for later calls. Dangerous means within 30
  // of the ring; safe means at least 80 from both the ring and the ray. With the ring at 100, a
  // signal 120 out is dangerous, one 200 out is safe if the ray is far enough away, and one 150
  // out fits neither.
  bool TapOne(bool dangerous) {
    for (auto& signal : TheWorld().All<obj_HackParticle>()) {
      const double distance = signal.DistanceTo(device);
      const double toRing = std::abs(distance - droid.hackRadius);
      const double toRay = Distance(signal.Position(), device.Position() + Polar(distance, droid.hackDir));
      if (signal.trigger || (dangerous ? toRing > 30 : std::min(toRing, toRay) < 80)) continue;
      signal.trigger = true;
      return true;
    }
    return false;
  }

  void ExpectDropped(bool announced) {
    EXPECT_EQ(scene.Said("Hacking attempt failed."), announced);
    EXPECT_TRUE(droid.modeIsOnAuto && !droid.hacking && droid.mode != DroidMode::Hack);
    EXPECT_FALSE(TheWorld().Any<obj_HackParticle>());
    EXPECT_EQ(droid.hacksWon, 0);
  }

  // Members are built in this order: the device is placed in the world that the scene sets up, and
  // the constructor body needs them both.
  LevelScene scene;
  PlainDroid& droid = scene.droid;
  obj_AliveParent& device = PlaceTarget(LevelScene::kHome + Vec2{300, 0}, kEmpireFaction);
};

TEST_F(Hacking, IsWonEarlyByTappingTheSafeSignals) {
  ASSERT_TRUE(scene.StepUntil([&] { return droid.hacking; }));
  EXPECT_EQ(droid.Position(), device.Position() + Vec2(0, -100));
  const auto playAndCheck = [&] {
    TapOne(false);
    return droid.hacksWon > 0;
  };
  // Well before the device's hackTime runs out.
  constexpr int kWon = 450;
  ASSERT_TRUE(scene.StepUntil(playAndCheck, kWon));
  EXPECT_EQ(droid.objective, &device);
  EXPECT_EQ(droid.mode, DroidMode::Scout);
  EXPECT_TRUE(HasAchievement(Achievement::Hack));
  EXPECT_FALSE(TheState().ArmyOnPlanet || TheWorld().Any<obj_HackParticle>());
  // One more step shows that the win is counted once and the mode stays.
  scene.Step();
  EXPECT_EQ(droid.mode, DroidMode::Scout);
  EXPECT_EQ(droid.hacksWon, 1);
}

TEST_F(Hacking, TheClockRunsFromTheOrderButTheRingWaitsForTheDroidToPark) {
  int frames = 0;
  const auto parked = [&] {
    ++frames;
    if (!droid.hacking) {
      EXPECT_EQ(droid.hackRadius, 0);
    }
    return droid.hacking;
  };
  ASSERT_TRUE(scene.StepUntil(parked));
  EXPECT_GT(frames, 2);
  // The flight has already used up part of hackTime. The tolerance is there because frames counts
  // checks, which may differ by one from the steps.
  EXPECT_NEAR(droid.hackCount, device.hackTime - frames, 1);
}

TEST_F(Hacking, TheApproachSurvivesAShiftOfTheWorld) {
  // On its way, and then parked within two seconds.
  constexpr int kOnItsWay = 2;
  scene.Step(kOnItsWay);
  // A parking place remembered in world coordinates would now be 9000 off.
  for (auto& actor : TheWorld().All<obj_AliveParent>()) actor.Shift({9000, 0});
  EXPECT_TRUE(scene.StepUntil([&] { return droid.hacking; }, 2 * kSecond));
}

TEST_F(Hacking, IsLostWhenASignalArrives) {
  ASSERT_TRUE(scene.StepUntil([&] { return droid.hacking; }));
  // The first sets out after kFirstSignalInterval frames, and needs 330 more.
  const int arrives = HackState::kFirstSignalInterval + 330;
  constexpr int kEarly = 4;
  // Checked from both sides: still running 4 frames before the arrival, lost by 2 frames after it.
  scene.Step(arrives - kEarly);
  EXPECT_TRUE(droid.hacking);
  scene.Step(kEarly + 2);
  ExpectDropped(true);
}

TEST_F(Hacking, ADangerousTapCostsTimeAndCallsTheArmy) {
  TapWhen(true);
  EXPECT_TRUE(droid.hacking);
  // The count was running down from 684, so to stand above that the penalty has to outweigh the
  // time already spent.
  EXPECT_GT(droid.hackCount, device.hackTime);
  EXPECT_TRUE(TheState().ArmyOnPlanet);
}

TEST_F(Hacking, ADangerousTapArmsAPod) {
  device.faction = kPodFaction;
  TapWhen(true);
  ExpectDropped(true);
  EXPECT_EQ(device.selfDestructCount, kCountdownFrames);
  EXPECT_FALSE(device.hackable || TheState().ArmyOnPlanet);
}

TEST_F(Hacking, EndsWithTheDeviceEvenWithATapPending) {
  ASSERT_TRUE(scene.StepUntil([&] { return TapOne(true); }));
  scene.Step();
  device.Remove();
  scene.Step();
  EXPECT_TRUE(scene.Said("The device being hacked has been destroyed"));
  ExpectDropped(true);
}

TEST_F(Hacking, EndsWhenThePlayerStrays) {
  scene.Step(kIntoTheHack);
  scene.player.x = device.x - 441;
  scene.Step();
  EXPECT_TRUE(scene.Said("Hacking distance limit exceeded"));
  ExpectDropped(true);
}

TEST_F(Hacking, IsDroppedSilentlyForAnotherOrder) {
  scene.Step(kIntoTheHack);
  droid.SetMode(DroidMode::Protect);
  scene.Step();
  // The order for Protect ends the hack, and a step later the droid is back on auto with Gather as
  // its choice.
  EXPECT_EQ(droid.mode, DroidMode::Gather);
  ExpectDropped(false);
}

}  // namespace
}  // namespace kelvoran
