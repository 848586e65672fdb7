/*
 * Works out what stands on one square of a planet, from its layout and a seed made of the layout's
 * seed and the square's coordinates, so the same input gives the same square again. Scenery,
 * chunks and sites share one generator, which is reseeded between them. Scenery has to come first,
 * because the map's guesses continue its sequence. Stations, pods and chests each restart from the
 * square's seed, so none of them shifts another's draws.
 */
#include "worldgen/square_contents.h"

#include "core/seeds.h"
#include "core/vocabulary.h"

namespace kelvoran {
namespace {

constexpr double kMostSceneryTries = kSquareSide / 75;
constexpr double kLandingClearance = 250;

Vec2 DrawOffset(Random& random) {
  const double x = random.Real(kSquareSide) - kSquareSide / 2;
  return {x, random.Real(kSquareSide) - kSquareSide / 2};
}

// A single try can leave a rock, a bush, both or neither, since each has a roll of its own against
// a chance out of 10.
void DrawScenery(SquareContents& contents, const PlanetLayout& layout, Square square, Random& random) {
  random.Seed(contents.squareSeed);
  for (int tries = RoundToInt(random.Real(kMostSceneryTries)); tries > 0; --tries) {
    if (random.Real(10) < layout.rockProv) {
      const Vec2 offset = DrawOffset(random);
      const bool underShip = square == Square{} && engine::Length(offset) <= kLandingClearance;
      // A refused rock never reaches RollRock, so a change to the clearance also alters what is
      // drawn after it on the landing square.
      if (!underShip) contents.rocks.push_back({RollRock(layout.type, random), offset});
    }
    if (random.Real(10) < layout.plantProv) {
      const Vec2 offset = DrawOffset(random);
      contents.bushes.push_back({RollBush(layout.type, random), offset});
    }
  }
}

// The map's guesses go on from the scenery's sequence, and the true amounts begin one of their own. A
// mined-out chunk still takes its draws, so the chunks after it stay as they were.
void DrawChunks(SquareContents& contents, const PlanetLayout& layout, Square square, Random& random) {
  Random guesses = random;
  random.Seed(contents.squareSeed);
  for (int index = 0; index < std::ssize(layout.chunks); ++index) {
    const CrystalChunk& chunk = layout.chunks[index];
    if (chunk.square != square) continue;
    ChunkDetails details{index, chunk.offset};
    // With a crystalAmmount of 2 and a draw of 40 the chunk holds 2 * 290 = 580. The map, with a
    // draw of 150, would guess 2 * 350 = 700.
    details.amount = chunk.crystalAmmount * (250 + random.Whole(0, 100));
    details.angle = random.Real(360);
    details.mapAmount = chunk.crystalAmmount * (200 + guesses.Whole(0, 200));
    // Thrown away to match the angle's draw above. Without it the guesses for later chunks on this
    // square would change.
    guesses.Real(360);
    if (chunk.crystalAmmount > 0 && layout.crystalDeposit > 0) contents.chunks.push_back(details);
  }
}

StationDetails DrawStation(double squareSeed, Random& random) {
  random.Seed(squareSeed);
  StationDetails station;
  double angle = random.Real(360);
  for (TurretDetails& turret : station.turrets) {
    // The sum is not wrapped: a start of 300 gives turrets at 420, 540 and 660.
    angle += 120;
    turret.turretAngle = angle;
    turret.gunAngle = random.Real(360);
    turret.sweep = random.Pick({1, -1});
  }
  return station;
}

SiteDetails DrawPod(int index, double squareSeed, Random& random) {
  random.Seed(squareSeed);
  SiteDetails pod{index};
  pod.spawnImageAngle = random.Real(360);
  pod.spawnDirection = random.Real(360);
  return pod;
}

SiteDetails DrawChest(int index, double squareSeed, Random& random) {
  random.Seed(squareSeed);
  SiteDetails chest{index};
  chest.spawnImageAngle = random.Whole(0, 360);
  chest.spawnDirection = random.Whole(0, 360);
  return chest;
}

void DrawSites(SquareContents& contents, const PlanetLayout& layout, Square square, Random& random) {
  const double seed = contents.squareSeed;
  if (layout.signal == SignalState::Ok && layout.signalSquare == square) {
    contents.station = DrawStation(seed, random);
  }
  for (int index = 0; index < std::ssize(layout.pods); ++index) {
    const Site& pod = layout.pods[index];
    if (pod.square == square && !pod.used) contents.pods.push_back(DrawPod(index, seed, random));
  }
  for (int index = 0; index < std::ssize(layout.chests); ++index) {
    if (layout.chests[index].square == square) contents.chests.push_back(DrawChest(index, seed, random));
  }
  for (int index = 0; index < std::ssize(layout.mineFields); ++index) {
    const MineFieldSite& field = layout.mineFields[index];
    if (field.square == square && field.mineString != kMineFieldDestroyed)
      contents.mineFields.push_back(index);
  }
}

}  // namespace

// Whatever sequence the caller had in `random` is lost, as the square's seed replaces it.
SquareContents GenerateSquare(const PlanetLayout& layout, Square square, Random& random) {
  SquareContents contents{.squareSeed = PlanetSeed(layout.seed, square.x, square.y)};
  DrawScenery(contents, layout, square, random);
  DrawChunks(contents, layout, square, random);
  DrawSites(contents, layout, square, random);
  return contents;
}

}  // namespace kelvoran
