/*
 * Plays short scenes in the space and planet levels through steering, presses and orders, and
 * checks what the pilot, the ship or the droid brings about. Each test builds its own Arena for
 * one starting level, and cuts the journey short by moving the pilot or creating the target near
 * by. SteerTo and Point then act on that target, and StepUntil runs frames until the outcome shows
 * or the time is up. After a change of room, objects are looked up again, and what must outlast
 * the room is copied beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/pickups/chests.h"
#include "actors/pickups/drops.h"
#include "actors/shots/eraser_beam.h"
#include "actors/terrain/obstacles.h"
#include "assets/sprites.h"
#include "planet/level/creature_factory.h"
#include "planet/player/character.h"
#include "planet/player/landed_ship.h"
#include "space/bodies/planet.h"
#include "space/formations/ship_formation.h"
#include "space/formations/squadrons.h"
#include "space/ships/enemy_ship.h"
#include "support/arena.h"
#include "support/piloting.h"

namespace kelvoran {
namespace {

TEST(Piloting, LandsWalksOutAndBackAndRisesOverTheSamePlanet) {
  Arena play(Level::Space, {{EquipmentSlot::ShipRightWeapon, "Beam"}});
  const obj_Planet& planet = *TheWorld().First<obj_Planet>();
  // A copy, as it is compared after the planet's own room has been left.
  const PlaceKey place = planet.coordenates;
  // Starts 500 outside the rim: with a half-width of 300 that is 800 from the centre, and the
  // steering ends within 150 of it.
  Pilot().MoveTo(planet.Position() + Vec2{planet.HalfWidth() + 500, 0});
  ASSERT_TRUE(SteerTo(play, planet, planet.HalfWidth() / 2));

  play.Press(play.OnDisplay(planet.Position()));
  ASSERT_TRUE(play.StepUntil([] { return TheWorld().First<EraserBeam>() != nullptr; }));
  play.Release();
  // The release needs a frame of its own, so that the Point after it counts as a new press and not
  // as more of the beam.
  play.Step();
  Point(play, planet.Position());
  EXPECT_EQ(TheWorld().First<EraserBeam>(), nullptr);
  ASSERT_TRUE(play.StepUntil([] { return InRoom(rm_Planet) && TheStage().MainPlayer.IsInPlay(); }));
  EXPECT_EQ(TheState().PlanetCoordenates, place);

  const auto& ship = *TheWorld().First<obj_LandedShip>();
  Pilot().invulnerable = true;
  play.SetKey(Key::Right, true);
  play.Step(kSecond);
  // One second's walk leads about 250 away, too far for the prompt; at 50 it shows again.
  EXPECT_NEAR(Pilot().DistanceTo(ship), 250, 25);
  EXPECT_FALSE(play.Sees("To Enter"));
  ASSERT_TRUE(SteerTo(play, ship, 50));
  EXPECT_TRUE(play.Sees("To Enter"));

  Point(play, ship.Position());
  ASSERT_TRUE(play.StepUntil([] { return InRoom(rm_Space); }));
  // Long enough for the take-off to be over and the HUD back.
  constexpr int kTakenOff = 36;
  play.Step(kTakenOff);
  EXPECT_TRUE(TheStage().GUI.IsInPlay());
  // One of its moons may be passing nearer to the ship than the planet itself.
  const obj_Planet* below = nullptr;
  for (const obj_Planet& body : TheWorld().All<obj_Planet>()) {
    if (body.coordenates == place) below = &body;
  }
  ASSERT_NE(below, nullptr);
  EXPECT_LT(Pilot().DistanceTo(*below), below->Width());
}

TEST(Piloting, TheShipBouncesOffAnotherAndOpensACargoPod) {
  Arena play(Level::Space);
  Pilot().invulnerable = true;
  // An offset of {400, 300} is 500 in a straight line, well outside the 50 at which the steering
  // stops.
  const auto& pod = TheWorld().Create<obj_SpaceChest>(Pilot().Position() + Vec2{400, 300});
  ASSERT_TRUE(SteerTo(play, pod, 50));
  EXPECT_FALSE(pod.closed);
  EXPECT_TRUE(play.StepUntil([] { return TheState().FoundAddonSize >= 3; }));

  SpawnShipFormation(2, Pilot().Position() + Vec2{900, 0}, 180);
  obj_EnemyShipParent* other = nullptr;
  ASSERT_TRUE(play.StepUntil([&] {
    // Looked up on each check, and kept in `other` for use after the wait.
    other = TheWorld().Nearest<obj_EnemyShipParent>(Pilot().Position());
    return other != nullptr && other->canCollide;
  }));
  other->speed = 0;
  // Puts the ship's centre on the other's right edge, so the two overlap until the next step parts
  // them.
  Pilot().MoveTo(other->Position() + Vec2{other->HalfWidth(), 0});
  play.Step();
  EXPECT_GT(Pilot().EdgeDistanceTo(*other), 0);
}

TEST(Piloting, TheFistPullsToARockEvenFromUnderTheShip) {
  Arena play(Level::Planet);
  ASSERT_TRUE(SteerTo(play, *TheStage().LandedShip.Get(), 50));
  const auto& rock = TheWorld().Create<obj_CircularObstacle>(Pilot().Position() + Vec2{500, 0},
                                                             SceneryLook{spr_CircularBlocker, 200});
  Point(play, rock.Position());
  Point(play, rock.Position());
  // This also holds if the fist never went out; the distance check below rules that out, as the
  // rock starts 500 away.
  ASSERT_TRUE(play.StepUntil([] { return !Pilot().As<obj_Char>()->fistOut; }));
  EXPECT_LT(Pilot().EdgeDistanceTo(rock), 20);
}

TEST(Piloting, TheDroidAttacksOnOrderUntilItOverheats) {
  Arena play(Level::Planet, {{EquipmentSlot::rUrivoWeapon, "Chip"}});
  Pilot().invulnerable = true;
  ChooseMode(play, ModesEntry::Combat);
  OrderDroid(play, DroidCommand::Attack);
  // Its shell turns the droid's shots, so it lasts.
  TheGame().upper.creatures->Create(CreatureKind::Crabma, Pilot().Position() + Vec2{150, 0});
  ASSERT_TRUE(play.StepUntil([] { return TheWorld().First<obj_Proyectile>() != nullptr; }));
  EXPECT_TRUE(play.StepUntil([&] { return play.Sees("overheat"); }, 20 * kSecond));
  EXPECT_TRUE(play.droid.modeIsOnAuto);
}

TEST(Piloting, AChestOpensToAWalkerAndTheDroidCollectsAllOfIt) {
  Arena play(Level::Planet);
  // A creature that comes by would end the level, and the loot with it, before the droid is done.
  Pilot().invulnerable = true;
  const auto& chest = TheWorld().Create<obj_Chest>(Pilot().Position() + Vec2{200, 0});
  // A copy of the wealth as it stands now, to measure the gain against.
  const Wealth before = TheState();
  // Ordered before the chest opens, so the droid is already collecting when the loot falls.
  OrderDroid(play, DroidCommand::Collect);
  ASSERT_TRUE(SteerTo(play, chest, 60));
  ASSERT_FALSE(chest.closed);

  // What the chest has spilled. A creature that dies far off leaves loot of its own, out of the droid's
  // reach.
  std::vector<Handle<obj_DropParent>> loot;
  for (auto& drop : TheWorld().All<obj_DropParent>()) {
    if (drop.DistanceTo(chest) < chest.Width()) loot.emplace_back(&drop);
  }
  // With no loot, none_of would be true at once and the wait below would prove nothing.
  ASSERT_FALSE(loot.empty());
  const auto gathered = [&] { return std::ranges::none_of(loot, &Handle<obj_DropParent>::IsInPlay); };
  EXPECT_TRUE(play.StepUntil(gathered, 25 * kSecond));
  // At least 12 * 5 = 60 crystal and 12 * 100 = 1200 scrap must have come in.
  EXPECT_GE(TheState().Crystal - before.Crystal, 12 * 5);
  EXPECT_GE(TheState().RefinedScrap - before.RefinedScrap, 12 * 100);
  EXPECT_GE(TheState().FoundAddonSize, 3);
}

}  // namespace
}  // namespace kelvoran
