/*
 * Fights whole battles in an Arena, with the player's clicks as input and a time limit on every
 * wait. The first tests take one weapon, gun or chassis at a time; the later ones cover creatures
 * fighting each other, the player's death and the droid's hacking of a pod. HackingAPod brings
 * that hack to its start and then plays it with careful or reckless clicks.
 */
#include <gtest/gtest.h>

#include "actors/combat/self_destruct.h"
#include "actors/droid/hack_particle.h"
#include "creatures/base/planet_enemy.h"
#include "creatures/make_creature.h"
#include "planet/sites/chronian.h"
#include "planet/sites/escape_pod.h"
#include "space/ships/enemy_ship.h"
#include "support/arena.h"

namespace kelvoran {
namespace {

using enum EquipmentSlot;

constexpr int kBout = 20 * kSecond;

void Toughen(obj_Player& player) { player.SetShield(10000); }

TEST(Combat, EveryKindOfHandWeaponKillsACreature) {
  for (const char* weapon : {"Axe", "Gun", "SMG", "Shotgun"}) {
    // The same weapon in both hands, so that a kill can only be credited to that kind.
    Arena arena(Level::Planet, {{LeftWeapon, weapon}, {RightWeapon, weapon}});
    Toughen(arena.player);
    auto& creature = CreateCreature(CreatureKind::Monskito, arena.player.Position() + Vec2{120, 0});
    EXPECT_TRUE(arena.FireAt(&creature, kBout)) << weapon;
    EXPECT_FALSE(arena.player.stealthMode) << weapon;
  }
}

TEST(Combat, EveryKindOfShipGunDownsARaiderWhoseScrapIsGathered) {
  for (const char* gun : {"Beam", "Bomber", "Seeker", "Avalanche"}) {
    Arena arena(Level::Space, {{ShipLeftWeapon, gun}, {ShipRightWeapon, gun}});
    Toughen(arena.player);
    // Noted before the raider exists, so that only scrap gathered from here on ends the second
    // wait.
    const double scrap = TheState().UnprocessedScrap;
    auto& raider = CreateShip(arena.player.Position() + Vec2{300, 0}, ShipKind::Blade);
    // Held still and weakened, so that the slowest gun finishes within the bout.
    raider.spd = 0;
    raider.DecreaseTier(0.2);
    ASSERT_TRUE(arena.FireAt(&raider, kBout)) << gun;
    arena.Release();
    EXPECT_TRUE(arena.StepUntil([&] { return TheState().UnprocessedScrap > scrap; }, kBout)) << gun;
  }
}

TEST(Combat, TheDroidShootsByItselfOnceThePlayerIsInTheOpen) {
  for (const char* chassis : {"Harpoon", "Ray", "Apple"}) {
    Arena arena(Level::Planet, {{rUrivoWeapon, chassis}});
    Toughen(arena.player);
    // Swinging at the air keeps the player out of stealth.
    arena.Press(DisplaySize() / 2 - Vec2{200, 0});
    // On the right, while the player swings to the left, so the damage to it comes from the droid.
    auto& creature = CreateCreature(CreatureKind::Boxaur, arena.player.Position() + Vec2{150, 0});
    creature.objective = &arena.player;
    EXPECT_TRUE(arena.StepUntil([&] { return creature.hp < creature.maxHp; }, kBout)) << chassis;
    EXPECT_EQ(arena.droid.mode, DroidMode::Attack) << chassis;
  }
}

TEST(Combat, TheDroidShootsFromTheShipsBack) {
  Arena arena(Level::Space, {{rUrivoWeapon, "Harpoon"}});
  Toughen(arena.player);
  arena.Press(DisplaySize() / 2 - Vec2{200, 0});
  auto& raider = CreateShip(arena.player.Position() + Vec2{150, 0}, ShipKind::Blade);
  raider.spd = 0;
  const auto isFiring = [&] { return arena.droid.slot[0].proyectile.IsSet(); };
  EXPECT_TRUE(arena.StepUntil(isFiring, kBout));
}

TEST(Combat, CreaturesOfTwoSpeciesFightToTheDeath) {
  Arena arena(Level::Planet);
  // The fight is set 600 away from the player, so that the two have each other as the nearer
  // target.
  const Vec2 clearing = arena.player.Position() + Vec2{600, 0};
  const Handle<obj_AliveParent> hunter = &CreateCreature(CreatureKind::Gorilax, clearing);
  const Handle<obj_AliveParent> prey = &CreateCreature(CreatureKind::Clopant, clearing + Vec2{0, 150});
  EXPECT_TRUE(arena.StepUntil([&] { return !prey.IsInPlay(); }, kBout));
  EXPECT_TRUE(hunter.IsInPlay());
}

TEST(Combat, APlayerWhoIsKilledWakesOnTheMap) {
  Arena arena(Level::Planet);
  for (const double side : {-150, 150})
    CreateCreature(CreatureKind::Gorilax, arena.player.Position() + Vec2{0, side});
  // Pressing to the right, away from both attackers, keeps the player out of stealth without
  // driving them off.
  arena.Press(DisplaySize() / 2 + Vec2{200, 0});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.player.dead; }, kBout));
  EXPECT_TRUE(arena.StepUntil([] { return InRoom(rm_SectorMap); }));
}

// The droid has scanned an escape pod and has been sent to hack it, both by a right click.
class HackingAPod : public testing::Test {
 protected:
  void SetUp() override {
    Toughen(arena.player);
    // The first right click scans and only the second one hacks, so the scan has to be over before
    // clicking again.
    arena.RightClick(arena.OnDisplay(pod.Position()));
    ASSERT_TRUE(arena.StepUntil([&] { return pod.scanned[kPlayerFaction]; }));
    arena.RightClick(arena.OnDisplay(pod.Position()));
    ASSERT_TRUE(arena.StepUntil([&] { return arena.droid.hacking; }));
  }

  // Clicks a signal that will stay clear of the ring and the ray, or under the ring, until the click lands.
  void PlayOn(bool recklessly) {
    for (auto& signal : TheWorld().All<obj_HackParticle>()) {
      const double distance = signal.DistanceTo(pod);
      const double toRing = std::abs(distance - arena.droid.hackRadius);
      // The point on the ray as far from the pod as the signal is. With the signal at 300, the
      // ring at 100 and the ray at a right angle, toRing is 200 and toRay about 424; the smaller,
      // 200, is over 170, so a careful player clicks it.
      const double toRay = Distance(signal.Position(), pod.Position() + Polar(distance, arena.droid.hackDir));
      if (!signal.trigger && (recklessly ? toRing < 20 : std::min(toRing, toRay) > 170)) {
        // One click a call at most; PlayOut calls again on the next frame.
        return arena.RightClick(arena.OnDisplay(signal.Position()));
      }
    }
  }

  // The frames that it took.
  int PlayOut(bool recklessly) {
    const int start = arena.FramesRun();
    EXPECT_TRUE(arena.StepUntil(
        [&] {
          PlayOn(recklessly);
          return arena.droid.mode != DroidMode::Hack;
        },
        kBout));
    return arena.FramesRun() - start;
  }

  // The order matters: members are initialised from top to bottom, and the pod needs the arena's
  // world and player. The pod is a plain reference, so once it may have gone, only the wreck
  // handle can be asked about it.
  Arena arena{Level::Planet};
  obj_PlanetEscapePod& pod = TheWorld().Create<obj_PlanetEscapePod>(arena.player.Position() + Vec2{200, 0});
  const Handle<obj_AliveParent> wreck = &pod;
};

TEST_F(HackingAPod, CarefulClicksOpenItEarly) {
  EXPECT_LT(PlayOut(false), 300);
  constexpr int kOpened = 2;
  arena.Step(kOpened);
  EXPECT_FALSE(wreck.IsInPlay());
  EXPECT_TRUE(TheWorld().Any<obj_Chronian>());
}

TEST_F(HackingAPod, AClickUnderTheRingBlowsItUp) {
  PlayOut(true);
  EXPECT_FALSE(pod.hackable || pod.hacked);
  // It blows up at the end of its countdown.
  constexpr int kAround = 12;
  // Checked 12 frames before the countdown ends and 2 after it, which allows for the few frames by
  // which the start may differ.
  arena.Step(kCountdownFrames - kAround);
  EXPECT_TRUE(wreck.IsInPlay());
  arena.Step(kAround + 2);
  EXPECT_FALSE(wreck.IsInPlay());
}

}  // namespace
}  // namespace kelvoran
