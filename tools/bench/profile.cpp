// A few frames of a scene and nothing else, for a profiler:
//
//   valgrind --tool=callgrind --toggle-collect='kelvoran::Driver::Step*'
//            build/release/kelvoran-bench --profile space 20

#include <iostream>
#include <stdexcept>
#include <string>

#include "bench/launch.h"
#include "bench/scenes.h"

namespace bench {

namespace {

template <class Scene>
void Play(Scene&& scene, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    scene.Refill();
    scene.Driver().Step();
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
  } else {
    std::cerr << "kelvoran-bench: the scenes are space, space4 and planet\n";
    return 2;
  }
  return 0;
}

}  // namespace bench
