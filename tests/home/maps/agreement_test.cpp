// Each map must show what the level builds.

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/terrain/obstacles.h"
#include "actors/terrain/place_to_hide.h"
#include "core/saves/save_texts.h"
#include "home/maps/galaxy/tiles.h"
#include "home/maps/planet/planet_map_controller.h"
#include "home/maps/sector/markers.h"
#include "planet/level/planet_controller.h"
#include "planet/level/planet_markers.h"
#include "space/bodies/planet.h"
#include "space/bodies/satellite.h"
#include "space/bodies/sun.h"
#include "space/bodies/wormhole.h"
#include "space/fields/fields.h"
#include "support/maps.h"

namespace kelvoran {
namespace {

constexpr PlayMode kModes[] = {PlayMode::Darkness, PlayMode::Assault, PlayMode::Exploration,
                               PlayMode::Training};
constexpr int kSeeds = 12;

// Whole units, in an order that does not depend on who made them.
using Spots = std::vector<std::array<int, 3>>;

// Sorting after each insertion lets two lists be compared with a plain ==. Duplicates are kept, so
// two bodies on one spot do not pass for one.
void Note(Spots& spots, Vec2 at, double size = 0) {
  spots.push_back({RoundToInt(at.x), RoundToInt(at.y), RoundToInt(size)});
  std::ranges::sort(spots);
}

// The third number stays 0 unless widths are asked for, so that a body and its marker can be
// compared by place alone.
template <class T>
Spots SpotsOf(bool withWidth = false) {
  Spots spots;
  for (const auto& each : TheWorld().All<T>()) Note(spots, each.Position(), withWidth ? each.Width() : 0);
  return spots;
}

Spots SpotsOf(const std::vector<Vec2>& points) {
  Spots spots;
  for (const Vec2 point : points) Note(spots, point);
  return spots;
}

// A ring is noted by its outer and inner radius in place of x and y. Its centre is left out, so
// equal rings round different bodies look the same here.
template <class Field>
Spots RingsOf() {
  Spots rings;
  for (const auto& field : TheWorld().All<Field>()) Note(rings, {field.radius, field.innerRadius});
  return rings;
}

struct SeenSector {
  Spots planets, wormholes, satellites, asteroids, mines;
  bool eclipse = false;
  bool sunHasAsteroids = false;
  bool linked = false;
};

// Runs the level itself and returns what it built as plain values, since its world is gone once
// the local Play ends. The options come by copy: clearing the room here leaves the caller's own
// options set to open the map.
SeenSector SeeLevel(StartOptions options, int frames) {
  options.room.reset();
  Play play(options);
  // The level spends its first frame on the sun alone.
  play.Step(frames + 1);
  const obj_Sun& sun = *TheWorld().First<obj_Sun>();
  SeenSector seen{SpotsOf<obj_Planet>(true), SpotsOf<obj_WormHole>(), SpotsOf<obj_Satellite>(),
                  RingsOf<obj_AsteroidField>()};
  // Mines are noted only behind a hacked satellite and otherwise stay empty, so the comparison
  // also demands that the map keeps them hidden until then.
  if (sun.satelliteState == SignalState::Hacked) seen.mines = RingsOf<obj_MineField>();
  seen.eclipse = sun.eclipse;
  // One field round the sun is enough; fields round other bodies do not count towards this flag.
  for (const auto& field : TheWorld().All<obj_AsteroidField>()) seen.sunHasAsteroids |= field.sun == &sun;
  for (const auto& wormhole : TheWorld().All<obj_WormHole>()) seen.linked = wormhole.inverted;
  return seen;
}

TEST(MapsAgree, WithSpace) {
  constexpr int kFrames = 12;
  for (const PlayMode mode : kModes) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", seed " << seed);
      // Seed 7 gives {1, 1}, as 7 % 5 is 2 and 3 - 2 is 1. Seed 0 takes the origin, and seed 1 is
      // replaced below.
      Sector sector = seed == 0 ? Sector{} : Sector{seed - 6, 3 - seed % 5};
      StartOptions options = OnStarMap(rm_SectorMap, mode, sector, [&](GameState& state) {
        // The first sector can be asked for only once there is a state. The capture by reference
        // carries it on to the survey below, and both pairs of coordinates are written again to
        // match it.
        if (seed == 1) sector = Galaxy::Of(state).firstSector;
        state.SectorX = state.SectorTempX = sector.x;
        state.SectorY = state.SectorTempY = sector.y;
        state.Time = 1 + seed * 5000;
        // Seeds 2, 5, 8 and 11 have a hacked satellite and seeds 3, 7 and 11 a linked wormhole, so
        // seed 11 covers both at once.
        if (seed % 3 == 2) SaveOpen()->WriteText("map", "SatelliteState" + SystemKey(sector), "hacked");
        if (seed % 4 == 3) SaveOpen()->WriteNumber("map", WormholeKey(sector), 1);
      });
      // Level and map are started from the same number, without which their random choices could
      // differ.
      options.seed = 77.25 + 4001 * seed;
      const SeenSector level = SeeLevel(options, kFrames);
      // Guards against two empty lists agreeing with each other.
      ASSERT_FALSE(level.planets.empty());

      Play play(options);
      // The level ran one frame more, the one it spends on the sun, so the bodies are compared
      // after equal time.
      play.Step(kFrames);
      EXPECT_EQ(SpotsOf<obj_SectorMapPlanet>(true), level.planets);
      EXPECT_EQ(SpotsOf<obj_SectorWormHole>(), level.wormholes);
      EXPECT_EQ(SpotsOf<obj_SectorMapSatellite>(), level.satellites);
      EXPECT_EQ(RingsOf<obj_SectorMapAsteroidField>(), level.asteroids);
      EXPECT_EQ(RingsOf<obj_SectorMapMineField>(), level.mines);
      EXPECT_EQ(IsMapEclipsed(), level.eclipse);

      const SectorTile tile = SectorTile::Survey(sector);
      EXPECT_EQ(tile.wormHole, !level.wormholes.empty());
      EXPECT_EQ(tile.inverted, level.linked);
      EXPECT_EQ(tile.satellite, !level.satellites.empty());
      // Narrower than the rings compared above: the tile reports asteroids only when the sun
      // itself has a field.
      EXPECT_EQ(tile.asteroids, level.sunHasAsteroids);
      // Outside Darkness the tile must show no eclipse, even where the level has one.
      EXPECT_EQ(tile.eclipse, level.eclipse && mode == PlayMode::Darkness);
    }
  }
}

// The map's list can reach beyond the level's window, so only features positioned inside it are
// compared with the obstacles that the level has built.
Spots FeaturesWithin(const std::vector<obj_PlanetMapController::Feature>& features, const Rect& limits) {
  Spots spots;
  for (const auto& feature : features) {
    if (limits.Covers(feature.position)) Note(spots, feature.position, feature.look.width);
  }
  return spots;
}

TEST(MapsAgree, WithThePlanet) {
  // Totals over all the runs, checked at the end: a kind of find that never turned up would have
  // been compared only as empty lists.
  std::size_t crystals = 0, pods = 0, chests = 0, stations = 0;
  for (const PlayMode mode : kModes) {
    for (int seed = 0; seed < kSeeds; ++seed) {
      SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", seed " << seed);
      const Sector sector{seed + 1, static_cast<int>(mode)};
      Play play(OnStarMap(rm_Planet, mode, sector, [&](GameState& state) {
        // Comes first, because the save keys below are made from the coordinates of the planet
        // stood on.
        StandOn(state, DescribeSector(mode, sector).planets.front());
        // Seed 0 meets all three conditions and seeds 1, 5, 7 and 11 none, so changed and
        // untouched planets are both covered.
        if (seed % 2 == 0) state.PlanetSatelliteState = SignalState::Hacked;
        if (seed % 3 == 0) SaveOpen()->WriteText("map", "CrystalString" + state.PlanetCoordenates, "0");
        if (seed % 4 == 0)
          SaveOpen()->WriteNumber("map", "PlanetChestOpen" + state.PlanetCoordenates + ",0", 1);
      }));
      play.Step();
      // A copy, trimmed below to what the map should show and still usable after the level has
      // been left.
      PlanetMarkers level = ThePlanetMarkers();
      if (!level.signalHacked) level.chests.clear();
      // A signal hides every other find, so crystals, distress signals and chests are all expected
      // to be missing beside it.
      if (level.signal) level = {.signal = level.signal};
      // Window, rocks and bushes are read before GoTo, while the level's controller and obstacles
      // are still in the world.
      const Rect window = FindPlanetController()->window.Limits();
      const Spots rocks = SpotsOf<obj_CircularObstacle>(true);
      const Spots bushes = SpotsOf<obj_PlaceToHideCircle>(true);

      TheWorld().GoTo(rm_PlanetMap);
      play.Step();
      const auto& map = *TheWorld().First<obj_PlanetMapController>();
      EXPECT_EQ(FeaturesWithin(map.rocks, window), rocks);
      EXPECT_EQ(FeaturesWithin(map.bushes, window), bushes);
      EXPECT_EQ(SpotsOf<obj_CrystalConcentrationMap>(), SpotsOf(level.crystals));
      EXPECT_EQ(SpotsOf<obj_DistressSignalPlanetMap>(), SpotsOf(level.distressSignals));
      EXPECT_EQ(SpotsOf<obj_ChestPlanetMap>(), SpotsOf(level.chests));
      EXPECT_EQ(SpotsOf<obj_SignalPlanetMap>(), level.signal ? SpotsOf({*level.signal}) : Spots());
      crystals += level.crystals.size();
      pods += level.distressSignals.size();
      chests += level.chests.size();
      stations += level.signal.has_value();
    }
  }
  EXPECT_GT(std::min({crystals, pods, chests, stations}), 0U);
}

}  // namespace
}  // namespace kelvoran
