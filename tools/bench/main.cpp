// kelvoran-bench: the figures of docs/performance.md. Each benchmark reports its median and 99th percentile
// besides the mean, in milliseconds.
//
//   build/release/kelvoran-bench --benchmark_filter=Frame
//   build/release/kelvoran-bench --profile space 20     (a few frames for a profiler: see profile.cpp)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "bench/launch.h"

int main(int argc, char** argv) {
  // The targets are set for eight cores, and OpenGL is software here: Mesa's rasteriser takes a thread a
  // core.
  setenv("LP_NUM_THREADS", "8", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // No sound device is needed, and none is looked for.
  setenv("ALSOFT_DRIVERS", "null", 0);
  if (argc == 4 && std::string_view(argv[1]) == "--profile")
    return bench::Profile(argv[2], std::atoi(argv[3]));
  if (argc == 2) {
    if (const auto status = bench::RunAsChild(argv[1])) return *status;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
