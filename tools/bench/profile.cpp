// A few frames of a scene and nothing else, for a profiler:
//
//   valgrind --tool=callgrind --toggle-collect='kelvoran::Driver::Step*'
//            build/release/kelvoran-bench --profile space 20
//
// The scenes named "-whole" are also drawn by OpenGL at 1920x1080, after the frames that the benchmarks
// let go by. The first frame drawn also takes in the pages and builds the shaders. With LP_NUM_THREADS=0
// Mesa's rasteriser works on the calling thread, so that callgrind counts it too:
//
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --toggle-collect='kelvoran::Driver::Rasterise*'
//            build/release/kelvoran-bench --profile space-whole 6
//
// "-whole-rough" draws them so with "Good Graphics" off.

#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/launch.h"
#include "bench/scenes.h"

namespace bench {

namespace {

kelvoran::DriverOptions Whole() { return {.render = true, .displaySize = {1920, 1080}}; }

// With "Good Graphics" off, which reads every picture without smoothing.
template <class Scene>
Scene&& Rough(Scene&& scene) {
  scene.Driver().SetGraphics({.interpolation = false});
  return std::forward<Scene>(scene);
}

// As many as the benchmarks let go by before they measure, so that drawn frames are those that they time.
constexpr int kSettling = 48;

template <class Scene>
void Play(Scene&& scene, int frames, bool rasterise = false) {
  for (int frame = 0; rasterise && frame < kSettling; ++frame) {
    scene.Refill();
    scene.Driver().Step();
  }
  for (int frame = 0; frame < frames; ++frame) {
    scene.Refill();
    scene.Driver().Step();
    if (rasterise) scene.Driver().Rasterise();
  }
  std::cout << scene.Census() << '\n';
}

}  // namespace

int Profile(std::string_view scene, int frames) {
  if (scene == "space") {
    Play(SpaceScene(SpaceCrowd{}, {}), frames);
  } else if (scene == "space4") {
    Play(SpaceScene(SpaceCrowd{}.Times(4), {}), frames);
  } else if (scene == "planet") {
    Play(PlanetScene(PlanetCrowd{}, {}), frames);
  } else if (scene == "space-whole") {
    Play(SpaceScene(SpaceCrowd{}, Whole()), frames, true);
  } else if (scene == "planet-whole") {
    Play(PlanetScene(PlanetCrowd{}, Whole()), frames, true);
  } else if (scene == "space-whole-rough") {
    Play(Rough(SpaceScene(SpaceCrowd{}, Whole())), frames, true);
  } else if (scene == "planet-whole-rough") {
    Play(Rough(PlanetScene(PlanetCrowd{}, Whole())), frames, true);
  } else {
    std::cerr << "kelvoran-bench: the scenes are space, space4, planet, space-whole, planet-whole, "
                 "space-whole-rough and planet-whole-rough\n";
    return 2;
  }
  return 0;
}

}  // namespace bench
