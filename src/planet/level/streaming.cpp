// How the planet's level builds the squares that come into its window.

#include "actors/terrain/obstacles.h"
#include "actors/terrain/place_to_hide.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "planet/level/planet_controller.h"
#include "planet/level/wrap.h"
#include "planet/sites/crystal_deposit.h"
#include "planet/sites/mine_field.h"
#include "planet/sites/signal_station.h"

namespace kelvoran {

// The wrap has to come before the removal. The limits already lie round the new middle square, so
// after a step over the planet's edge everything not yet shifted would count as outside and be
// removed.
void obj_PlanetController::StreamSquares() {
  const SquareWindow::Move move = window.Follow(PlayerPosition());
  if (move.fresh.empty()) return;
  if (move.wrap != Vec2{}) WrapWorld(move.wrap);
  RemoveOutside(window.Limits());
  for (const SquareWindow::Cell& cell : move.fresh) BuildSquare(cell);
  BlackScreen();
}

// The rocks come first, since a pod or a chest makes way for them.
void obj_PlanetController::BuildSquare(const SquareWindow::Cell& cell) {
  const SquareContents contents = GenerateSquare(layout, cell.square, TheRandom());
  // GenerateSquare has finished with its draws by now; from here on chance is free of the planet's
  // seed, so the same square can hold other creatures the next time it is built.
  SeedFromClock();
  for (const SceneryPiece& rock : contents.rocks) {
    TheWorld().Create<obj_CircularObstacle>(cell.centre + rock.offset, rock);
  }
  for (const SceneryPiece& bush : contents.bushes) {
    TheWorld().Create<obj_PlaceToHideCircle>(cell.centre + bush.offset, bush).eclipse = eclipse;
  }
  BuildSites(contents, cell.centre);
  // Last, because packs steer clear of the rocks and may be bound to a crystal deposit, and both
  // are looked up in the world.
  Populate(cell.centre);
}

void obj_PlanetController::BuildSites(const SquareContents& contents, Vec2 centre) {
  engine::World& world = TheWorld();
  for (const ChunkDetails& chunk : contents.chunks) {
    // A chunk that has been used up stays away when its square is built again.
    if (crystalAmmount[chunk.crystalIndex] == 0) continue;
    obj_CrystalConcentration& deposit = CreateCrystal(centre + chunk.offset, chunk.amount);
    deposit.crystalIndex = chunk.crystalIndex;
    deposit.angle = chunk.angle;
  }
  if (contents.station) world.Create<obj_SignalPlanet>(centre, *contents.station);
  for (const SiteDetails& pod : contents.pods) world.Create<obj_DistressSignalPlanet>(centre, pod);
  for (const SiteDetails& chest : contents.chests) {
    world.Create<obj_ChestSignalPlanet>(centre, chest, layout.coordenates, chestSignalClosed[chest.index]);
  }
  for (const int field : contents.mineFields) {
    world.Create<obj_PlanetMineField>(centre, layout, field, contents.squareSeed);
  }
}

}  // namespace kelvoran
