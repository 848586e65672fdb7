// What a player waits for and what the machine must hold: the time from starting the program to the first
// frame of the title, and the most memory that play takes. Both are taken in a fresh process of this program,
// which runs the game itself with no display (SDL's offscreen driver, on software OpenGL).

#include "bench/launch.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "app/program_name.h"
#include "bench/figures.h"
#include "bench/scenes.h"
#include "driver/temporary_folder.h"
#include "engine/platform/desktop.h"
#include "frontend/title/title_screen.h"

extern char** environ;

namespace bench {
namespace {

constexpr std::string_view kLaunchChild = "--launch-child";
constexpr std::string_view kSpaceChild = "--space-child";
constexpr std::string_view kPlanetChild = "--planet-child";

// Runs this program again with one of the two words, and gives the line that it writes first, with the time
// from the start to that line.
struct ChildLine {
  std::string line;
  double seconds = 0;
};

ChildLine RunChild(std::string_view word) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::string self = "/proc/self/exe";
  std::string argument(word);
  char* arguments[] = {self.data(), argument.data(), nullptr};

  const Stopwatch watch;
  pid_t child = 0;
  if (posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ) != 0)
    throw std::runtime_error("the program cannot start itself");
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);

  ChildLine result;
  char c = 0;
  while (read(pipe_ends[0], &c, 1) == 1 && c != '\n') result.line += c;
  result.seconds = watch.Seconds();
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.line.empty())
    throw std::runtime_error("the child run failed: " + std::string(word));
  return result;
}

void Launch(benchmark::State& state) {
  FrameTimes times;
  for (auto _ : state) times.Add(state, RunChild(kLaunchChild).seconds);
  times.Report(state);
}

void PeakMemoryInPlay(benchmark::State& state) {
  double space = 0;
  double planet = 0;
  for (auto _ : state) {
    const ChildLine inSpace = RunChild(kSpaceChild);
    const ChildLine onPlanet = RunChild(kPlanetChild);
    space = std::stod(inSpace.line) / 1024;
    planet = std::stod(onPlanet.line) / 1024;
    state.SetIterationTime(inSpace.seconds + onPlanet.seconds);
  }
  state.counters["space_peak_MiB"] = space;
  state.counters["planet_peak_MiB"] = planet;
}

// The game's own start, as main() makes it, up to the end of the first frame that the title draws. A
// fresh save folder: the title then stands over a new game's first sector.
int LaunchChild() {
  const kelvoran::TemporaryFolder saves;
  setenv("XDG_DATA_HOME", saves.Path().c_str(), 1);
  engine::Desktop desktop(kelvoran::GameName());
  engine::FrameLoop loop(desktop.Lend(), kelvoran::MakeApplication);
  for (int frame = 0; frame < 10 * engine::kFramesPerSecond; ++frame) {
    const bool titled = loop.CurrentWorld().Any<kelvoran::obj_TitleScreenController>();
    loop.RunFrame();
    if (titled) {
      std::printf("%d\n", frame + 1);
      std::fflush(stdout);
      std::_Exit(EXIT_SUCCESS);
    }
  }
  return EXIT_FAILURE;
}

double PeakKibibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6));
  }
  return 0;
}

// Ten seconds in one of the heaviest scenes, drawn whole at 1920x1080, each in a process of its own as the
// game is: the game keeps one OpenGL context, and a second would stand on the leavings of the first.
template <class Scene, class Crowd>
int PlayChild() {
  constexpr int kFrames = 10 * engine::kFramesPerSecond;
  Scene scene(Crowd{}, {.render = true, .displaySize = {1920, 1080}});
  for (int frame = 0; frame < kFrames; ++frame) {
    scene.Refill();
    scene.Driver().Step();
    scene.Driver().Rasterise();
  }
  std::printf("%.0f\n", PeakKibibytes());
  return EXIT_SUCCESS;
}

BENCHMARK(Launch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryInPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

std::optional<int> RunAsChild(std::string_view word) {
  if (word == kLaunchChild) return LaunchChild();
  if (word == kSpaceChild) return PlayChild<SpaceScene, SpaceCrowd>();
  if (word == kPlanetChild) return PlayChild<PlanetScene, PlanetCrowd>();
  return std::nullopt;
}

}  // namespace bench
