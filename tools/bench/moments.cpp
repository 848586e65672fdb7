// The rare heavy moments of play: the frame that takes the ship into the next sector, the frame that streams
// in a row of a planet's squares, a rebuild of the galaxy map, and a secure save of a well-travelled game.

#include <benchmark/benchmark.h>

#include "actors/items/crafting_order.h"
#include "actors/items/crafting_templates.h"
#include "actors/items/inventory.h"
#include "bench/figures.h"
#include "core/saves/secure_save.h"
#include "home/maps/galaxy/tiles.h"
#include "planet/level/planet_controller.h"
#include "space/player/ship.h"
#include "support/arena.h"
#include "worldgen/planet_layout.h"

namespace bench {
namespace {

using namespace kelvoran;

obj_Player& Player() { return *TheStage().MainPlayer.Get(); }

// Back and forth over the eastern border. The frame that crosses and the one that builds the new sector are
// both counted.
void SectorWrap(benchmark::State& state) {
  Arena arena(Level::Space);
  arena.Step(2 * kSecond);
  FrameTimes times;
  FrameTimes cpu;
  double side = 1;
  for (auto _ : state) {
    const Vec2 beyond{side > 0 ? rm_Space.width - 10 : 10, Player().y};
    Player().MoveTo(beyond);
    Player().hp = Player().maxHp;
    const int sector = TheState().SectorX;
    const Stopwatch watch;
    arena.Step(2);
    times.Add(state, watch.Seconds());
    cpu.Add(watch.CpuSeconds());
    if (TheState().SectorX == sector) state.SkipWithError("The ship stayed in its sector");
    side = -side;
    // Lets the droid and the escort catch up, as they would between two crossings.
    arena.Step(kSecond);
  }
  times.Report(state);
  cpu.Report(state, "cpu_");
}

// A square's width eastward in one frame brings in a new column of three.
void PlanetSquares(benchmark::State& state) {
  Arena arena(Level::Planet);
  FrameTimes times;
  FrameTimes cpu;
  for (auto _ : state) {
    Player().invulnerable = true;
    Player().MoveBy({kSquareSide, 0});
    const int column = FindPlanetController()->window.PlayerSquare().x;
    const Stopwatch watch;
    arena.Step();
    times.Add(state, watch.Seconds());
    cpu.Add(watch.CpuSeconds());
    if (FindPlanetController()->window.PlayerSquare().x == column) state.SkipWithError("No square came in");
    arena.Step(kSecond / 2);
  }
  times.Report(state);
  cpu.Report(state, "cpu_");
}

void GalaxyMapRebuild(benchmark::State& state) {
  Arena arena(Level::Space);
  TileGrid grid({3, -2}, DisplaySize());
  FrameTimes times;
  FrameTimes cpu;
  for (auto _ : state) {
    const Stopwatch watch;
    grid.Resize(TileGrid::maxSize);
    benchmark::DoNotOptimize(grid.tiles.data());
    times.Add(state, watch.Seconds());
    cpu.Add(watch.CpuSeconds());
  }
  times.Report(state);
  cpu.Report(state, "cpu_");
  state.counters["tiles"] = static_cast<double>(grid.tiles.size());
}

// On a save folder in memory, so that the disk's flush is left out.
void SecureSaveOfATravelledGame(benchmark::State& state) {
  Arena arena(Level::Space);
  const std::span<const CraftingTemplate> designs = AllTemplates();
  for (std::size_t n = 0; TheInventory().Store(CraftingOrder(designs[n % designs.size()]).Build()); ++n) {
  }
  GameState& game = TheState();
  for (int n = static_cast<int>(game.SectorDiscovered.size()); n < 500; ++n) {
    game.SectorDiscovered.push_back(SectorKey({n % 40 - 20, n / 40 - 6}));
  }
  FrameTimes times;
  FrameTimes cpu;
  for (auto _ : state) {
    game.Time += 1;
    const Stopwatch watch;
    const bool saved = SecureSave();
    times.Add(state, watch.Seconds());
    cpu.Add(watch.CpuSeconds());
    if (!saved) state.SkipWithError("The save failed");
  }
  times.Report(state);
  cpu.Report(state, "cpu_");
  state.counters["items"] = TheInventory().Count();
  state.counters["places"] = static_cast<double>(game.SectorDiscovered.size());
}

BENCHMARK(SectorWrap)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlanetSquares)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GalaxyMapRebuild)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SecureSaveOfATravelledGame)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
