/*
 * Plays through what stands on a planet, from stations and mines to crystals, chests and pods, and
 * checks that what happened to them lasts. A test travels until a site is inside the window, then
 * sets hp to 0 or calls the hack directly instead of fighting for it, and lets the next frames
 * bring the consequences. Lasting results are checked by leaving and coming back, or by starting a
 * second Surface from the texts of Saved().
 */
#include <gtest/gtest.h>

#include "actors/combat/self_destruct.h"
#include "actors/pickups/chests.h"
#include "actors/pickups/drops.h"
#include "core/saves/secure_save.h"
#include "planet/level/planet_markers.h"
#include "planet/level/wrap.h"
#include "planet/sites/antenna.h"
#include "planet/sites/auto_turret.h"
#include "planet/sites/chronian.h"
#include "planet/sites/crystal_deposit.h"
#include "planet/sites/escape_pod.h"
#include "planet/sites/mine_field.h"
#include "planet/sites/signal_station.h"
#include "surface.h"

namespace kelvoran {
namespace {

// Refers into the running level, so the result must not be kept beyond the Surface.
const PlanetLayout& Layout() { return Surface::Level().layout; }

// The game as a restart would find it.
StartOptions Saved() {
  // An EXPECT, because an ASSERT only works in a function that returns void.
  EXPECT_TRUE(SecureSave());
  return {.texts = TheGame().saves->ToTexts()};
}

// Stops near enough for the window to hold the station's square, then returns the antenna itself.
// The reference is good only while the antenna stands, so anything needed later must be copied
// before it falls.
obj_Antenna& VisitStation(Surface& surface) {
  surface.TravelTo(Layout().signalSquare->Centre() + Vec2{800, 800});
  return *TheWorld().First<obj_Antenna>();
}

// Past the longest list that the loader takes, a hack charts nothing more, or the find would be lost at the
// next start.
TEST(SignalStation, AHackChartsNoSectorPastTheLongestCharts) {
  Surface surface;
  obj_Antenna& antenna = VisitStation(surface);
  // Filled right up to the limit, so that a single further entry would show.
  TheState().SectorDiscovered.resize(kLongestCharts, SectorKey({}));
  StartSelfDestruct(antenna);
  antenna.OnHacked();
  EXPECT_EQ(std::ssize(TheState().SectorDiscovered), kLongestCharts);
}

TEST(SignalStation, AFallenTurretCallsTheArmyAndIsReplaced) {
  Surface surface;
  obj_Antenna& antenna = VisitStation(surface);
  EXPECT_EQ(antenna.hp, 100);
  ASSERT_EQ(TheWorld().Count<obj_AutoTurret>(), 3);
  obj_AutoTurret& turret = *TheWorld().First<obj_AutoTurret>();
  // Copied, since the turret has left the world by the time its place is compared.
  const Vec2 place = turret.Position();
  turret.hp = 0;
  // Its replacement warps in once the station's wait has run out.
  surface.Step(obj_SignalPlanet::turretWarpMax + 1);
  EXPECT_TRUE(TheState().ArmyOnPlanet);
  // Still one short: the replacement appears on the very next frame.
  EXPECT_EQ(TheWorld().Count<obj_AutoTurret>(), 2);
  surface.Step();
  const obj_AutoTurret& replacement = *TheWorld().Nearest<obj_AutoTurret>(place);
  EXPECT_TRUE(replacement.staticWarpIn && replacement.Position() == place);

  // The top is an object of its own, so a wrap has to carry it along with the base.
  WrapWorld({100, 0});
  EXPECT_EQ(antenna.top.Get()->Position(), antenna.Position());
}

TEST(SignalStation, ATurretFiresEvery25Frames) {
  EmptyRoom room(rm_Planet);
  TheWorld().Create<obj_AutoTurret>({500, 500});
  auto& target = TheWorld().Create<obj_AliveParent>({500, 200});
  target.faction = kPlayerFaction;
  target.hp = target.maxHp = 1000;
  target.SetSprite(TheWorld().First<obj_AutoTurret>()->sprite, 100);
  ASSERT_TRUE(room.StepUntil([&] { return target.hp < 1000; }));
  const double afterOne = target.hp;
  constexpr int kFireEvery = 25;
  // After the first hit, 4 times 25 frames bring four more, so the total must be five times the
  // damage of one.
  room.Step(4 * kFireEvery);
  EXPECT_NEAR(1000 - target.hp, 5 * (1000 - afterOne), 0.001);
}

TEST(SignalStation, ItFallsForGoodAndOnlyAHackRevealsSecrets) {
  for (const bool hack : {false, true}) {
    // Declared outside the block, because the second game needs them after the first Surface and
    // its antenna are gone.
    StartOptions saved;
    Vec2 station;
    {
      Surface surface;
      obj_Antenna& antenna = VisitStation(surface);
      station = antenna.Position();
      EXPECT_EQ(ThePlanetMarkers().signal, station);
      const std::size_t charted = TheState().SectorDiscovered.size();
      if (hack) {
        StartSelfDestruct(antenna);
        antenna.OnHacked();
      } else {
        antenna.hp = 0;
      }
      surface.Step();
      // One frame after the station's fall its turrets still stand, and a hack has already turned
      // them over to the player. They go later, along with the station.
      ASSERT_EQ(TheWorld().Count<obj_AutoTurret>(), 3);
      EXPECT_EQ(TheWorld().First<obj_AutoTurret>()->faction, hack ? kPlayerFaction : kEmpireFaction);
      // Long enough for the station to have gone with all its turrets.
      constexpr int kGone = 400;
      surface.Step(kGone);
      EXPECT_FALSE(TheWorld().Any<obj_AutoTurret>() || TheWorld().Any<obj_Antenna>() ||
                   TheWorld().Any<obj_AntennaTop>());
      EXPECT_EQ(TheState().ArmyOnPlanet, !hack);
      // The bool adds 0 or 1, so a hack must chart exactly one sector and destruction none.
      EXPECT_EQ(TheState().SectorDiscovered.size(), charted + hack);
      EXPECT_EQ(TheState().changes.convoys.size(), hack ? 1U : 0U);
      EXPECT_FALSE(ThePlanetMarkers().signal);
      EXPECT_EQ(ThePlanetMarkers().signalHacked, hack);
      saved = Saved();
    }
    Surface surface({}, saved);
    surface.TravelTo(station);
    EXPECT_FALSE(TheWorld().Any<obj_Antenna>() || TheWorld().Any<obj_PlanetMine>());
    EXPECT_EQ(ThePlanetMarkers().signalHacked, hack);
    EXPECT_EQ(ThePlanetMarkers().mineFields.size(), Layout().chests.size());
  }
}

TEST(PlanetSites, MinedCrystalAnOpenChestAndSpentMinesStaySo) {
  StartOptions saved;
  int minesLeft = 0;
  {
    Surface surface;
    surface.TravelTo(Layout().chunks[0].Position() + Vec2{400, 0});
    auto& deposit = *TheWorld().First<obj_CrystalConcentration>();
    EXPECT_NEAR(deposit.hp, 600, 100);
    deposit.hp = 0;

    const Vec2 chestSquare = Layout().chests[0].square.Centre();
    surface.TravelTo(chestSquare);
    // Standing at the chest is what opens it.
    surface.TravelTo(TheWorld().First<obj_Chest>()->Position());
    TheWorld().First<obj_PlanetMine>()->hp = 0;
    // The mine without hp is still counted until a frame has run, hence the 1 taken off.
    minesLeft = TheWorld().Count<obj_PlanetMine>() - 1;

    // Out of the window and back.
    surface.TravelTo(Layout().chunks[0].Position());
    // The deposit's square is in the window again, yet the mined crystal must not come back; the
    // chest's square has dropped out.
    EXPECT_FALSE(TheWorld().Any<obj_CrystalConcentration>() || TheWorld().Any<obj_Chest>());
    surface.TravelTo(chestSquare);
    EXPECT_FALSE(TheWorld().First<obj_Chest>()->closed);
    EXPECT_EQ(TheWorld().Count<obj_PlanetMine>(), minesLeft);
    saved = Saved();
  }
  Surface surface({}, saved);
  EXPECT_EQ(ThePlanetMarkers().crystals, std::vector{Layout().chunks[1].Position()});
  EXPECT_EQ(ThePlanetMarkers().chests.size(), Layout().chests.size() - 1);
  surface.TravelTo(Layout().chests[0].square.Centre());
  EXPECT_FALSE(TheWorld().First<obj_Chest>()->closed);
  EXPECT_EQ(TheWorld().Count<obj_PlanetMine>(), minesLeft);

  for (auto& mine : TheWorld().All<obj_PlanetMine>()) mine.hp = 0;
  surface.Step();
  ASSERT_TRUE(SecureSave());
  const PlaceKey key = SquareKey(Layout().coordenates, Layout().chests[0].square);
  EXPECT_EQ(SaveOpen()->ReadText("map", "PlanetMineFieldState" + key), "destroyed");
}

TEST(PlanetSites, AMineSparesTheEmpireAlone) {
  EmptyRoom room(rm_Planet);
  TheWorld().Create<obj_PlanetMine>({500, 500});
  auto& walker = TheWorld().Create<obj_AliveParent>({520, 500});
  walker.hp = walker.maxHp = 100;
  walker.faction = kEmpireFaction;
  // Long enough for it to have gone off at anyone else, and then to have gone off.
  constexpr int kWouldHaveGoneOff = 12;
  constexpr int kGoneOff = 6;
  // Twelve frames beside an Empire walker set nothing off, and six are then enough for one of the
  // player's side, so the first wait was long enough to mean something.
  room.Step(kWouldHaveGoneOff);
  EXPECT_TRUE(TheWorld().Any<obj_PlanetMine>());
  walker.faction = kPlayerFaction;
  room.Step(kGoneOff);
  EXPECT_FALSE(TheWorld().Any<obj_PlanetMine>());
  EXPECT_LT(walker.hp, 100);
}

TEST(EscapePod, AFreedChronianFollowsTheCharacterAboard) {
  Surface surface;
  surface.TravelTo(Layout().pods[0].square.Centre() + Vec2{200, 0});
  auto& pod = *TheWorld().Nearest<obj_PlanetEscapePod>(Surface::Character().Position());
  pod.hacked = true;
  pod.hp = 0;
  pod.Remove();
  // A handle, because the Chronian leaves the world when it boards, and that ends the walk below.
  const Handle<obj_Chronian> chronian = TheWorld().First<obj_Chronian>();
  chronian.Get()->invulnerable = true;

  obj_Player& character = Surface::Character();
  character.solid = false;
  ASSERT_TRUE(surface.StepUntil(
      [&] {
        if (!chronian.IsThere()) return true;
        // The condition also does the walking: 8 a frame towards the ship while the Chronian is
        // within 400, and otherwise a halt until it catches up. Its disappearance alone does not
        // prove that it boarded, so the number aboard is checked afterwards.
        const bool keepsUp = chronian.Get()->DistanceTo(character) < 400;
        if (keepsUp) character.MoveBy(Polar(8, Direction(character.Position(), kPlanetCentre)));
        return false;
      },
      3000));
  EXPECT_EQ(TheState().ChroniansInShip, 1);
  EXPECT_GE(TheState().FoundAddonSize, 1);
  EXPECT_EQ(ThePlanetMarkers().distressSignals.size(), Layout().pods.size() - 1);
}

// Left alone, nothing that a site builds wastes away.
TEST(PlanetSites, PodsMinesAndStationsKeepTheirLife) {
  // Long enough at each for its sites to have come into play.
  constexpr int kLooked = 2 * kSecond;
  Surface surface;
  surface.TravelTo(Layout().chests[0].square.Centre());
  surface.Step(kLooked);
  // Without a mine the loop below would pass with nothing checked.
  ASSERT_TRUE(TheWorld().Any<obj_PlanetMine>());
  for (const obj_PlanetMine& mine : TheWorld().All<obj_PlanetMine>()) EXPECT_EQ(mine.hp, 5);
  surface.TravelTo(Layout().pods[0].square.Centre() + Vec2{600, 0});
  surface.Step(kLooked);
  EXPECT_EQ(TheWorld().Nearest<obj_PlanetEscapePod>(Surface::Character().Position())->hp, 100);
  obj_Antenna& antenna = VisitStation(surface);
  surface.Step(kLooked);
  EXPECT_EQ(antenna.hp, 100);
}

TEST(EscapePod, ShotToPiecesItEndsItsSignalAllTheSame) {
  Surface surface;
  surface.TravelTo(Layout().pods[0].square.Centre() + Vec2{600, 0});
  // The pod is not marked as hacked here, so its end frees nobody, unlike the one above.
  TheWorld().Nearest<obj_PlanetEscapePod>(Surface::Character().Position())->hp = 0;
  constexpr int kTold = 3;
  surface.Step(kTold);
  EXPECT_FALSE(TheWorld().Any<obj_Chronian>());
  // Its own twice over, and its passenger's.
  EXPECT_EQ(TheWorld().Count<obj_MobPart>(), 15);
  ASSERT_TRUE(SecureSave());
  EXPECT_EQ(SaveOpen()->ReadNumber("map", "PlanetDistressSignalTotal" + Layout().coordenates), 1);
}

}  // namespace
}  // namespace kelvoran
