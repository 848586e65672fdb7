/*
 * Checks the rings of asteroids and mines round a sun: how rocks appear and vanish with the ship's
 * movement, how rocks split and mines set each other off, and how a field wears down and is saved.
 * Every test starts from a sun at the sector's centre and a player 10000 east of it, and adds a
 * field, loose rocks or mines. A rock or mine wears the field that its field pointer names, so the
 * tests set that pointer by hand where density matters. Losses end up in TheState().changes under
 * the field's own key.
 */
#include "space/fields/fields.h"

#include <gtest/gtest.h>

#include <optional>

#include "actors/pickups/drops.h"
#include "actors/player/player.h"
#include "space/bodies/sun.h"
#include "space/fields/asteroid.h"
#include "space/fields/space_mine.h"
#include "space/level/surroundings.h"
#include "support/play.h"

namespace kelvoran {
namespace {

// A bare player, 10000 east of a sun without a system.
class Fields : public testing::Test {
 protected:
  // The default ring has its bounds on either side of the ship's distance of 10000, so the ship
  // starts inside it. The density is 1.5, from which the tests below work out the wear.
  template <class Field>
  Field& MakeField(Ring ring = {12000, 8000}) {
    return TheWorld().Create<Field>(kSectorCentre, ring, 1.5, sun);
  }
  obj_Asteroid& MakeAsteroid(double scale) {
    auto& asteroid = TheWorld().Create<obj_Asteroid>(ship.Position() + Vec2{0, 600});
    asteroid.scale = scale;
    // Without an orbiting crystal, the crystals counted later can come only from the rock
    // breaking.
    asteroid.orbitingCrystal = false;
    return asteroid;
  }

  // The room must stay the first member: the sun and the ship are created in its world, and
  // members are built in the order of their declaration.
  EmptyRoom room;
  obj_DarkSun& sun = TheWorld().Create<obj_DarkSun>(kSectorCentre);
  obj_Player& ship = TheWorld().Create<obj_Player>(kSectorCentre + Vec2{10000, 0});
};

TEST_F(Fields, RocksComeAheadOfAMovingShipInsideTheRingAndGoWhenLeftBehind) {
  // This ring ends 500 beyond the ship, so part of what lies ahead is outside it and must get no
  // rocks.
  const auto& field = MakeField<obj_AsteroidField>({10500, 8000});
  // Long enough for it to have begun streaming.
  constexpr int kStreaming = 10;
  room.Step(kStreaming);
  EXPECT_TRUE(field.streaming);
  EXPECT_FALSE(TheWorld().Any<obj_Asteroid>());

  for (int batch = 0; batch < 10; ++batch) {
    TheWorld().RemoveAll<obj_Asteroid>();
    // A ship at rest gets no rocks; each move is what brings a batch. The old rocks are cleared
    // first, so that each one is measured against the place the ship had when it came.
    ship.y += 301;
    room.Step();
    for (const auto& asteroid : TheWorld().All<obj_Asteroid>()) {
      EXPECT_GE(asteroid.y, ship.y);
      EXPECT_GE(asteroid.DistanceTo(ship), ViewReach() + 200);
      EXPECT_TRUE(field.Holds(asteroid.Position()));
    }
  }
  // The loops above also pass when no rock comes at all, so this makes sure that the last batch
  // had some.
  ASSERT_TRUE(TheWorld().Any<obj_Asteroid>());
  room.Step();
  ship.x += 9000;
  room.Step();
  EXPECT_FALSE(field.streaming || TheWorld().Any<obj_Asteroid>() ||
               TheWorld().Any<obj_CrystalDropOrbiting>());
}

TEST_F(Fields, ARockSplitsOnceThenBreaksForGoodAndWearsItsField) {
  auto& field = MakeField<obj_AsteroidField>();
  obj_Asteroid& rock = MakeAsteroid(0.3);
  rock.field = &field;
  rock.crystal = true;
  room.Step();
  rock.hp -= 40;
  // For the split, and for its halves to be made.
  constexpr int kSplit = 2;
  room.Step(kSplit);
  // Damage wears the field by a 4000th of itself: 40 points take off 0.01 and leave 1.49.
  EXPECT_DOUBLE_EQ(field.density, 1.5 - 40.0 / 4000);
  EXPECT_GE(TheWorld().Count<obj_CrystalDrop>(), 3);
  ASSERT_EQ(TheWorld().Count<obj_Asteroid>(), 2);
  for (auto& half : TheWorld().All<obj_Asteroid>()) {
    EXPECT_DOUBLE_EQ(half.hp, 22.5);
    // Just under half of the 22.5 that each half has. Both then break without leaving smaller
    // rocks.
    half.hp = 11;
  }
  room.Step();
  EXPECT_FALSE(TheWorld().Any<obj_Asteroid>());
}

TEST_F(Fields, AStrayRockNeedsNoFieldAndHurtsTheShip) {
  ship.hp = ship.maxHp = 1000;
  obj_Asteroid& rock = MakeAsteroid(1);
  rock.direction = 90;
  ASSERT_TRUE(room.StepUntil([&] { return ship.hp < 1000; }));
  // No field was set on this rock, so its breaking must cope with a null pointer. At full scale it
  // still splits in two.
  rock.hp = 0;
  room.Step();
  EXPECT_EQ(TheWorld().Count<obj_Asteroid>(), 2);
}

TEST_F(Fields, AFieldWornToNothingGoesAndSaysSo) {
  MakeField<obj_AsteroidField>().Wear(7000);
  room.Step();
  EXPECT_FALSE(TheWorld().Any<RingField>());
  ASSERT_EQ(TheState().changes.asteroidFields.size(), 1);
  EXPECT_EQ(TheState().changes.asteroidFields[0].coordenates, "0,0,0");
  // 7000 points are worth 1.75, more than the density of 1.5, and the rest is saved as it is,
  // below zero, instead of being cut off at 0.
  EXPECT_EQ(TheState().changes.asteroidFields[0].value, -0.25);
}

// A planet's asteroid field is saved under the planet's own key, which no system's key can be.
TEST_F(Fields, EachFieldIsSavedUnderAKeyOfItsOwn) {
  TheState().SectorX = 3;
  TheState().SectorY = 0;
  struct Case {
    std::optional<int> planetIndex;
    bool asteroids;
    const char* key;
  };
  for (const Case& each : {Case{{}, true, "3,0,0"}, Case{{}, false, "0,3,0"}, Case{1, true, "3,0,0,1,-4"},
                           Case{1, false, "0,3,0,1"}}) {
    // The key is made when the field is created, so the planet has to be set before.
    sun.planetIndex = each.planetIndex;
    // The two field types are unrelated to each other, so the conditional needs both cast to their
    // common base.
    const RingField& field = each.asteroids ? static_cast<RingField&>(MakeField<obj_AsteroidField>())
                                            : static_cast<RingField&>(MakeField<obj_MineField>());
    EXPECT_EQ(field.coordenates, each.key);
  }
}

TEST_F(Fields, AShotMineSetsOffItsNeighboursOnceEachAndOneLeftBehindIsHarmless) {
  auto& field = MakeField<obj_MineField>();
  // Three mines lie 60 apart, near enough to set each other off, and the fourth is far out of the
  // ship's range.
  for (const double along : {0, 60, 120, 5000}) {
    TheWorld().Create<obj_SpaceMine>(ship.Position() + Vec2{along, 900}).field = &field;
  }
  TheWorld().First<obj_SpaceMine>()->hp = 0;
  room.Step();
  EXPECT_FALSE(TheWorld().Any<obj_SpaceMine>());
  // Each blast costs one point, so exactly three 4000ths are gone. A mine going off twice would
  // cost more, and so would the fourth one if its removal counted as a blast.
  EXPECT_DOUBLE_EQ(field.density, 1.5 - 3.0 / 4000);
}

TEST_F(Fields, AMineRunsAtTheShipAndBlowsUp) {
  ship.hp = ship.maxHp = 1000;
  TheWorld().Create<obj_SpaceMine>(ship.Position() + Vec2{400, 0});
  ASSERT_TRUE(room.StepUntil([] { return !TheWorld().Any<obj_SpaceMine>(); }));
  EXPECT_LT(ship.hp, 1000);
}

}  // namespace
}  // namespace kelvoran
