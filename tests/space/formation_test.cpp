/*
 * Checks ships that travel in groups, from squadrons, armies, fleets and convoys to the player's
 * own escort, and the director that sends them. A formation holds berths, each with a kind of
 * ship, a distance and a handle to its ship; the ships exist only while the player is near enough,
 * so the tests move the player, step the room and count. The Convoy fixture also raises planets
 * for the convoy to visit. Journeys and losses pass through TheState(), which is how a convoy
 * resumes or stays destroyed.
 */
#include <cmath>
#include <map>

#include "core/saves/save_game.h"
#include "open_space.h"
#include "space/bodies/planet.h"
#include "space/formations/convoy.h"
#include "space/formations/escort.h"
#include "space/formations/fleets.h"
#include "space/formations/squadrons.h"
#include "space/level/spawn_director.h"
#include "space/ships/ship_table.h"
#include "space/wildlife/solargon.h"

namespace kelvoran {
namespace {

// Enough for a formation to answer where the player is.
constexpr int kSettle = 2;

using Formations = OpenSpace;

int Ships() { return TheWorld().Count<obj_EnemyShipParent>(); }

// Writes a formation as one line: for each row from the centre outwards the number of ships, their
// kind and their distance, then the radius. "2Shark105" means two Sharks at 105. Ships share a row
// only if their distances are exactly equal, and a row of mixed kinds would show the kind of its
// last berth alone.
std::string Rows(const obj_ShipFormation& formation) {
  std::map<double, std::pair<ShipKind, int>> rows;
  for (const Berth& berth : formation.berths) {
    rows[berth.shipDist].first = berth.shipType;
    ++rows[berth.shipDist].second;
  }
  std::string text;
  for (const auto& [dist, row] : rows) {
    // The cast cuts off the fraction, so a distance that comes out as 34.999 would read 34 without
    // the small addition.
    text += std::to_string(row.second) + std::string(ShipName(row.first)) + std::to_string(int(dist + 0.01)) +
            " ";
  }
  return text + std::to_string(RoundToInt(formation.radius));
}

TEST_F(Formations, SquadronsGrowWithTheirLevel) {
  EXPECT_EQ(Rows(SpawnShipFormation(1, {})), "1Blade35 2Shark105 2Zero175 210");
  EXPECT_EQ(Rows(SpawnShipFormation(2, {})),
            "1Titan70 1Ghost192 1Trident297 1Blade385 4Shark455 4Zero525 560");
  EXPECT_EQ(Rows(SpawnShipFormation(3, {})),
            "1Trek140 1Titan350 1Ghost472 2Trident577 2Blade665 6Shark735 6Zero805 840");
  // A level too low for any ship still gives a formation, with no berths and no radius.
  EXPECT_EQ(Rows(SpawnRodiderozFormation(1, {})), "0");
  EXPECT_EQ(Rows(SpawnRodiderozFormation(5, {})), "1Hulk0 2Harvester70 2Herald192 245");
}

TEST_F(Formations, ShipsComeAndGoWithThePlayerAndTheDeadStayDead) {
  // A player that cannot be attacked and has no priority should not draw the squadron, so the
  // distances stay those that standOff sets.
  player.canBeAttacked = false;
  player.priority = 0;
  auto& squadron = SpawnShipFormation(1, kHome + Vec2{1500, 0}, 90);
  const Handle<obj_ShipFormation> handle = &squadron;
  // Set before the first ships are made, as they take their strength from it: a tier increase of 2
  // turns a life of 40 into 360.
  squadron.tierIncrease = 2;
  const auto standOff = [&](double distance) {
    // Measured from where the squadron is now, since it may have moved in the meantime.
    MovePlayer(squadron.Position() - Vec2{distance, 0});
    room.Step(kSettle);
  };
  standOff(1500);
  ASSERT_EQ(Ships(), 5);
  EXPECT_EQ(squadron.berths[0].ship.Get()->maxHp, 40 * 9);
  squadron.berths[0].ship.Get()->Remove();
  // Ships that are out stay out at 2400 and are taken in by 3000, where the formation itself
  // remains. Back at 1500 they return without the one that was lost, and at 4000 the formation
  // goes as well.
  standOff(2400);
  EXPECT_EQ(Ships(), 4);
  standOff(3000);
  EXPECT_EQ(Ships(), 0);
  standOff(1500);
  EXPECT_EQ(Ships(), 4);
  standOff(4000);
  EXPECT_FALSE(handle.IsThere());
  EXPECT_EQ(Ships(), 0);
}

TEST_F(Formations, TheArmyJumpsToACallWarpsItsShipsInAndGivesUp) {
  player.priority = 0;
  CallArmy(kHome);
  EXPECT_FALSE(TheWorld().Any<obj_SpaceArmy>());
  // The same call without the last argument brought no army, so that argument is what forces one
  // to come.
  CallArmy(kHome, false, true);
  const Handle<obj_SpaceArmy> army = TheWorld().First<obj_SpaceArmy>();
  room.Step();
  EXPECT_NEAR(army.Get()->DistanceTo(player), 720, 8);
  // Its ships warp in in the frame after.
  constexpr int kBeforeTheWarp = 118;
  // With the step before, this makes 119 frames without ships, and the 120th brings all three,
  // still in their warp.
  room.Step(kBeforeTheWarp);
  EXPECT_EQ(Ships(), 0);
  room.Step();
  EXPECT_EQ(Ships(), 3);
  EXPECT_TRUE(TheWorld().First<obj_EnemyShipParent>()->inWarpJump);

  // It gives up well within this.
  constexpr int kGivenUp = 700;
  EXPECT_TRUE(room.StepUntil([&] { return !army.IsThere(); }, kGivenUp));
  // The ships are not removed together with their army and may take longer to leave.
  EXPECT_TRUE(room.StepUntil([] { return Ships() == 0; }));
}

TEST_F(Formations, TrainingTamesTheConvoyAndTheArmyLikeTheSquadronsItSends) {
  TheState().GameMode = PlayMode::Training;
  player.priority = 0;
  // Plain pointers, valid because the ships stay in play between boarding and the checks below.
  std::vector<std::pair<ShipKind, const obj_EnemyShipParent*>> ships;
  const auto board = [&](const obj_ShipFormation& formation) {
    for (const Berth& berth : formation.berths) {
      if (berth.ship.IsInPlay()) ships.emplace_back(berth.shipType, berth.ship.Get());
    }
  };
  const auto& convoy = TheWorld().Create<obj_SpaceConvoy>(kHome, MakeSun(), "1,2,0", ConvoyState::Invisible);
  room.Step();
  board(convoy);
  CallArmy(kHome, false, true);
  const Handle<obj_SpaceArmy> army = TheWorld().First<obj_SpaceArmy>();
  // Its ships have warped in by then.
  constexpr int kWarpedIn = 120;
  room.Step(kWarpedIn);
  // Seven ships of the convoy and three of the army make the ten expected below.
  board(*army.Get());
  ASSERT_EQ(ships.size(), 10);

  for (const auto& [kind, ship] : ships) {
    // Training leaves a fifth of the life that the ship table gives, whichever formation sent the
    // ship.
    EXPECT_DOUBLE_EQ(ship->maxHp, ClassOf(kind).maxHp / 5) << ShipName(kind);
  }
  const obj_EnemyShipParent& trek = *ships[0].second;
  EXPECT_DOUBLE_EQ(trek.maxShield, ClassOf(ShipKind::Trek).shield / 5);
  EXPECT_DOUBLE_EQ(trek.slot[0].dmg, ClassOf(ShipKind::Trek).guns[0].dmg / 5);
}

TEST_F(Formations, TheRodiderozStayWithinTheirSunsReach) {
  auto& fleet = TheWorld().Create<obj_SpaceRodideroz>(kSectorCentre, MakeSun());
  CallRodideroz(kSectorCentre + Vec2{0, 30000});
  room.Step();
  // The call comes from 30000 away, and the fleet heads for a point in the same direction but no
  // further than 19400 from its sun.
  EXPECT_EQ((Vec2{fleet.lastSeenX, fleet.lastSeenY}), (kSectorCentre + Vec2{0, 19400}));
}

class Convoy : public OpenSpace {
 protected:
  static constexpr Vec2 kFirstStop = kSectorCentre + Vec2{0, 9000};

  // Raises three planets in a row, 3000 apart, and gives a chest signal to as many as there should
  // be stops. The others are there to be passed over. The planets must exist before the convoy
  // looks for its stops, and the result is a handle because a convoy short of stops has already
  // gone by then.
  Handle<obj_SpaceConvoy> SetOut(int stops) {
    obj_Sun& sun = MakeSun();
    for (int stop = 0; stop < 3; ++stop) {
      PlanetDescription planet;
      planet.fill.chestSignal = stop < stops ? 1 : 0;
      planet.placed.position = kFirstStop + Vec2{3000.0 * stop, 0};
      obj_Planet::Raise(planet, sun);
    }
    const Handle<obj_SpaceConvoy> convoy =
        &TheWorld().Create<obj_SpaceConvoy>(kSectorCentre, sun, "1,2,0", ConvoyState::Visible);
    // Enough for it to have found its stops.
    constexpr int kUnderWay = 7;
    room.Step(kUnderWay);
    return convoy;
  }
};

TEST_F(Convoy, NeedsTwoStops) {
  EXPECT_FALSE(SetOut(1).IsThere());
  // Giving up for want of stops is not a loss, so no change may be recorded that would keep the
  // convoy away later.
  EXPECT_TRUE(TheState().changes.convoys.empty());
}

TEST_F(Convoy, ResumesItsRecordedJourneyAndEndsForGoodWithItsChest) {
  // The record is stamped with this time. At 500 the convoy has 400 units of travel to make up,
  // and it is found 2000 from its stop instead of 5000: 3000 covered, about 7.5 for each.
  TheState().Time = 100;
  ConvoyTour::Record("1,2,0", kFirstStop + Vec2{0, 5000});
  SaveGame(SavedRoom::Space);
  TheState().Time = 500;
  const auto convoy = SetOut(2);
  ASSERT_TRUE(convoy.IsThere());
  EXPECT_LT(Distance(convoy.Get()->Position(), kFirstStop + Vec2{0, 2000}), 8);

  MovePlayer(convoy.Get()->Position() + Vec2{0, 450});
  room.Step(kSettle);
  ASSERT_EQ(Ships(), 7);
  // Reaching the chest ends the convoy, and the state keeps it as destroyed, while its ships leave
  // in their own time.
  MovePlayer(TheWorld().First<obj_SpaceChest>()->Position());
  room.Step();
  EXPECT_FALSE(convoy.IsThere());
  ASSERT_EQ(TheState().changes.convoys.size(), 1u);
  EXPECT_EQ(TheState().changes.convoys[0].value.state, ConvoyState::Destroyed);
  EXPECT_TRUE(room.StepUntil([] { return Ships() == 0; }));
}

TEST_F(Convoy, ToursItsStopsInOrderAndSkipsLostOnes) {
  ConvoyTour tour;
  std::vector<Instance*> stops;
  for (const double x : {0, 1000, 2000}) {
    tour.AddStop(*stops.emplace_back(&TheWorld().Create<GameObject>({x, 0})));
  }
  // A stop counts as reached within about 30: at 31 the tour still makes for it, at 29 it turns to
  // the next. After the last stop it starts again from the first.
  EXPECT_EQ(tour.NextStop({31, 0}), stops[0]);
  EXPECT_EQ(tour.NextStop({29, 0}), stops[1]);
  EXPECT_EQ(tour.NextStop({1000, 0}), stops[2]);
  EXPECT_EQ(tour.NextStop({2000, 0}), stops[0]);
  stops[1]->Remove();
  EXPECT_EQ(tour.NextStop({0, 0}), stops[2]);
  stops[0]->Remove();
  // The one stop left is where the tour already stands, so there is nowhere to go.
  EXPECT_EQ(tour.NextStop({2000, 0}), nullptr);
}

TEST_F(Formations, TheEscortComesForCombatDefendsReplacesItsLossesAndLeaves) {
  const auto escorts = [] { return TheWorld().Count<obj_ChronianShip>(); };
  TheState().ChroniansInShip = 12;
  const auto& escort = TheWorld().Create<obj_ChronianFormation>(kHome, player);
  EXPECT_NEAR(escort.warpCooldownMax, 294.96, 0.001);
  // Long enough for it to have come, had it been called, and then to have come.
  constexpr int kWouldHaveCome = 5;
  constexpr int kCome = 100;
  // Without combat mode the escort stays aboard, however long it could have come.
  room.Step(kWouldHaveCome);
  EXPECT_EQ(escorts(), 0);
  player.mode = PersonalMode::Combat;
  room.Step(kCome);
  EXPECT_EQ(escorts(), 10);

  // A loss is replaced once its warp has cooled down.
  const int replaced = std::ceil(escort.warpCooldownMax);
  constexpr int kAround = 5;
  TheWorld().First<obj_ChronianShip>()->hp = 0;
  room.Step(replaced - kAround);
  EXPECT_EQ(escorts(), 9);
  room.Step(2 * kAround);
  EXPECT_EQ(escorts(), 10);

  auto& threat = CreateShip(kHome + Vec2{700, 0}, ShipKind::Trek);
  // Keeps the Trek on the player, whatever else is near. The player does nothing here, so a
  // falling shield shows that the escort defends.
  threat.blockObjectiveSearch = true;
  threat.objective = &player;
  EXPECT_TRUE(room.StepUntil([&] { return threat.shield < threat.maxShield; }));
  player.mode = PersonalMode::Stealth;
  // Long enough for the escort to have left.
  constexpr int kLeft = 97;
  room.Step(kLeft);
  EXPECT_EQ(escorts(), 0);
}

TEST_F(Formations, TheDirectorAlwaysSendsTheEmpireAtTheHeartOfAnAssaultUntilTwoFormationsRoam) {
  // What the director sends is left to chance, so a hundred turns are played to meet its different
  // choices.
  for (int turn = 0; turn < 100; ++turn) {
    RunSpawnDirector(1);
    // No frame is stepped here, so a formation has not put out its ships yet and a ship found in
    // the world was sent alone.
    if (const auto* lone = TheWorld().First<obj_EnemyShipParent>()) {
      EXPECT_GE(lone->tierIncrease, 1);
    } else {
      const auto* formation = TheWorld().First<obj_ShipFormation>();
      ASSERT_NE(formation, nullptr);
      // Twelve is the size of a squadron of level 2, so the weakest one may not come.
      EXPECT_GE(formation->totalShips(), 12);
      // Seven tenths of the view's width plus its own radius keeps the whole formation beyond the
      // side of the view.
      EXPECT_NEAR(formation->DistanceTo(player), 0.7 * TheView().width + formation->radius, 0.01);
      EXPECT_LT(AngleBetween(formation->direction, formation->DirectionTo(player)), 0.01);
    }
    TheWorld().RemoveAll<obj_EnemyShipParent>();
    TheWorld().RemoveAll<obj_ShipFormation>();
  }

  // Solargons may have come during the turns above and were not cleared there. Without this the
  // last check could pass on an old one.
  TheWorld().RemoveAll<obj_Solargon>();
  SpawnShipFormation(1, {});
  SpawnRodiderozFormation(2, {});
  // With two formations about, a hundred more turns must add neither a formation nor a lone ship,
  // though a Solargon may still come.
  for (int turn = 0; turn < 100; ++turn) RunSpawnDirector(1);
  EXPECT_EQ(TheWorld().Count<obj_ShipFormation>() + Ships(), 2);
  EXPECT_TRUE(TheWorld().Any<obj_Solargon>());
}

}  // namespace
}  // namespace kelvoran
