// A frame of play in the heaviest scenes: without the rasteriser, which is what the game's own code costs on
// one core, and whole, with the picture drawn by OpenGL at 1920x1080.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/figures.h"
#include "bench/scenes.h"

namespace bench {
namespace {

using kelvoran::DriverOptions;

// Lets the crowd find its feet (ships turn on the player, rocks settle) before the first measured frame.
constexpr int kSettling = 48;
// Every so many measured frames is drawn once more, untimed, to count what it drew.
constexpr int kCountedEvery = 8;

constexpr engine::Vec2 kWindow{1920, 1080};

DriverOptions Blind() { return {}; }
DriverOptions Rendered() { return {.render = true, .displaySize = kWindow}; }

// What the counted frames drew, on average: how many times over the rasteriser covered the window, and the
// draw calls and off-screen surfaces that it took.
class DrawnCounts {
 public:
  void Add(const engine::FrameCounts& counts) {
    fragments_ += static_cast<double>(counts.fragments);
    drawCalls_ += counts.drawCalls;
    surfaces_ += counts.surfaces;
    ++frames_;
  }

  void Report(benchmark::State& state) const {
    if (frames_ == 0) return;
    state.counters["covered_screens"] = fragments_ / (kWindow.x * kWindow.y) / frames_;
    state.counters["draw_calls"] = drawCalls_ / frames_;
    state.counters["surfaces"] = surfaces_ / frames_;
  }

 private:
  double fragments_ = 0;
  double drawCalls_ = 0;
  double surfaces_ = 0;
  int frames_ = 0;
};

// Whole frames also tell apart the two halves: the game's own play and draw calls, and OpenGL's rasterising.
template <class Scene>
void MeasureFrames(benchmark::State& state, Scene& scene, bool rasterise) {
  // OpenGL starts, and takes in the atlas pages, in the first frame that it draws.
  for (int frame = 0; frame < kSettling; ++frame) {
    scene.Refill();
    scene.Driver().Step();
    if (rasterise) scene.Driver().Rasterise();
  }
  FrameTimes times;
  FrameTimes playing;
  FrameTimes rasterising;
  DrawnCounts drawn;
  int measured = 0;
  for (auto _ : state) {
    scene.Refill();
    const Stopwatch watch;
    scene.Driver().Step();
    playing.Add(watch.CpuSeconds());
    if (rasterise) {
      const Stopwatch raster;
      scene.Driver().Rasterise();
      rasterising.Add(raster.Seconds());
    }
    times.Add(state, watch.Seconds());
    // The times are taken by hand, so this is left out of them.
    if (rasterise && measured++ % kCountedEvery == 0) drawn.Add(scene.Driver().RasteriseCounting());
  }
  times.Report(state);
  playing.Report(state, "cpu_");
  rasterising.Report(state, "raster_");
  drawn.Report(state);
  state.SetLabel(scene.Census());
}

void SpaceFrame(benchmark::State& state) {
  SpaceScene scene(SpaceCrowd{}, Blind());
  MeasureFrames(state, scene, false);
}

void SpaceFrameTimesFour(benchmark::State& state) {
  SpaceScene scene(SpaceCrowd{}.Times(4), Blind());
  MeasureFrames(state, scene, false);
}

void PlanetFrame(benchmark::State& state) {
  PlanetScene scene(PlanetCrowd{}, Blind());
  MeasureFrames(state, scene, false);
}

void SpaceFrameWhole(benchmark::State& state) {
  SpaceScene scene(SpaceCrowd{}, Rendered());
  MeasureFrames(state, scene, true);
}

void PlanetFrameWhole(benchmark::State& state) {
  PlanetScene scene(PlanetCrowd{}, Rendered());
  MeasureFrames(state, scene, true);
}

// What turning "Good Graphics" off saves: the pictures are read without smoothing.
constexpr engine::GraphicsOptions kRough{.interpolation = false};

void SpaceFrameWholeGoodGraphicsOff(benchmark::State& state) {
  SpaceScene scene(SpaceCrowd{}, Rendered());
  scene.Driver().SetGraphics(kRough);
  MeasureFrames(state, scene, true);
}

void PlanetFrameWholeGoodGraphicsOff(benchmark::State& state) {
  PlanetScene scene(PlanetCrowd{}, Rendered());
  scene.Driver().SetGraphics(kRough);
  MeasureFrames(state, scene, true);
}

// Twenty seconds of play each; ten for the slow ones.
constexpr int kFrames = 20 * 24;

BENCHMARK(SpaceFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlanetFrame)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpaceFrameTimesFour)->Iterations(kFrames / 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpaceFrameWhole)->Iterations(kFrames / 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlanetFrameWhole)->Iterations(kFrames / 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpaceFrameWholeGoodGraphicsOff)
    ->Iterations(kFrames / 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlanetFrameWholeGoodGraphicsOff)
    ->Iterations(kFrames / 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
