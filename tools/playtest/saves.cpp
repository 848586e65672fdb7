// The in-process half of tools/saves-under-fire, which plays the real program in a virtual screen: a game to
// save, where the player's taps land, a kill at a random moment of a save, the verdict on what is left, and
// what the screen shows.

#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_set>

#include "core/saves/secure_save.h"
#include "core/saves/slots.h"
#include "driver/temporary_folder.h"
#include "engine/random.h"
#include "engine/storage/folder_file_system.h"
#include "engine/storage/memory_file_system.h"
#include "home/base/buttons.h"
#include "playtest/commands.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;
namespace fs = std::filesystem;

constexpr std::string_view kName = "Under fire";
constexpr int kSlot = 1;
// Beside every panel and button of the title, as its tests tap to end the intro.
constexpr Vec2 kNowhere{470, 540};
constexpr int kFade = 26;

std::string Number(std::string_view word) {
  std::string text(word);
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos)
    throw std::runtime_error("\"" + text + "\" is not a number");
  return text;
}

void Print(std::string_view what, Vec2 at) { std::cout << what << ' ' << at.x << ' ' << at.y << '\n'; }

// A copy of the folder, so that looking leaves the folder itself untouched.
std::shared_ptr<TemporaryFolder> CopyOf(const fs::path& folder) {
  auto copy = std::make_shared<TemporaryFolder>();
  fs::copy(folder, copy->Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return copy;
}

// A game in play in slot 1, and the places of the title's and the options' controls that lead to its save.
int Prepare(const fs::path& folder) {
  fs::create_directories(folder);
  {
    Play play({.name = std::string(kName),
               .slot = kSlot,
               .driver = {.files = std::make_shared<engine::FolderFileSystem>(folder)}});
    play.Step(10);
    if (!SecureSave()) throw std::runtime_error("the first save failed");
  }
  Driver title({.files = CopyOf(folder)});
  title.Step();
  title.Tap(kNowhere);
  title.Step(kFade);
  const std::optional<SeenText> slot = title.FindText(kName);
  if (!slot) throw std::runtime_error("the title does not show the game");
  Print("intro", kNowhere);
  Print("slot", slot->box.Centre());
  Print("back", BackArrowPlace());

  Play failing;
  static_cast<engine::MemoryFileSystem&>(*failing.Files()).CutAtCall(1);
  failing.Step(2);
  SecureSave();
  failing.Step();
  const std::optional<SeenText> warning = failing.FindText("Saving failed!");
  if (!warning) throw std::runtime_error("a failed save shows nothing");
  std::cout << "warning " << warning->box.left << ' ' << warning->box.top << ' ' << warning->box.right << ' '
            << warning->box.bottom << '\n';
  return EXIT_SUCCESS;
}

// What the next start finds: the slot's state and its clock, and any file set aside as damaged.
int Judge(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged") != name.npos) std::cout << "damaged " << name << '\n';
  }
  Driver next({.files = CopyOf(folder)});
  next.Step(2);
  const SlotStatus status = CheckSlot(kSlot);
  if (status == SlotStatus::Running) {
    std::cout << "running " << TheState().Time << '\n';
  } else {
    std::cout << "slot " << static_cast<int>(status) << '\n';
  }
  return EXIT_SUCCESS;
}

// Waits for the first file call of a save in the folder, lets it run on for a random time, and kills the
// game; with no game, only watches for a second. Either way it tells what the folder saw until then, and
// when.
int Strike(const fs::path& folder, pid_t game, int mostMicroseconds, double seed) {
  const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  constexpr auto kCalls = IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE;
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), kCalls) < 0)
    throw std::runtime_error("cannot watch " + folder.string());
  engine::Random random(seed);
  const auto delay =
      game > 0 ? std::chrono::microseconds(random.Whole(0, mostMicroseconds)) : std::chrono::seconds(1);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  constexpr auto kPatience = std::chrono::seconds(10);
  std::optional<Clock::time_point> first;
  std::string seen;
  while (!first || Clock::now() - *first < delay) {
    if (!first && Clock::now() - start > kPatience) {
      std::cout << "no save came\n";
      return EXIT_FAILURE;
    }
    alignas(inotify_event) char events[4096];
    const ssize_t size = read(watch, events, sizeof events);
    if (size <= 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(first ? 20 : 200));
      continue;
    }
    if (!first) first = Clock::now();
    const auto since = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *first).count();
    for (ssize_t at = 0; at < size;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
      const char* call = event.mask & IN_CREATE     ? "new"
                         : event.mask & IN_MODIFY   ? "write"
                         : event.mask & IN_MOVED_TO ? "rename"
                                                    : "remove";
      seen += " +" + std::to_string(since) + "us " + call + ' ' + (event.len ? event.name : "");
      at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
    }
  }
  const bool killed = game > 0 && kill(game, SIGKILL) == 0;
  close(watch);
  if (game > 0) std::cout << (killed ? "killed " : "missed ") << delay.count() << "us after the first call:";
  std::cout << seen << '\n';
  return EXIT_SUCCESS;
}

// The pixels of the virtual screen, four bytes each (blue, green, red and a spare), which end its file.
std::string ScreenPixels(const fs::path& screen, int width, int height) {
  std::ifstream file(screen, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t size = static_cast<std::size_t>(width) * height * 4;
  if (bytes.size() < size) throw std::runtime_error("not a screen of that size");
  return bytes.substr(bytes.size() - size);
}

// Whether the screen shows a picture: a blank or merely cleared window has a colour or two.
int Drawn(const fs::path& screen, int width, int height) {
  const std::string pixels = ScreenPixels(screen, width, height);
  std::unordered_set<std::uint32_t> colours;
  for (std::size_t at = 0; at + 4 <= pixels.size() && colours.size() <= 50; at += 4) {
    std::uint32_t colour = 0;
    std::memcpy(&colour, pixels.data() + at, 3);
    colours.insert(colour);
  }
  return colours.size() > 50 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Whether the red words of a failed save are on the virtual screen, in that box of its pixels.
int Warned(const fs::path& screen, int width, int height, Rect box) {
  const std::string pixels = ScreenPixels(screen, width, height);
  const char* start = pixels.data();
  int red = 0;
  for (int y = std::max(0, static_cast<int>(box.top)); y < std::min(height, static_cast<int>(box.bottom));
       ++y) {
    for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(width, static_cast<int>(box.right));
         ++x) {
      const auto* pixel =
          reinterpret_cast<const unsigned char*>(start + (static_cast<std::size_t>(y) * width + x) * 4);
      // Blue, green, red.
      if (pixel[2] > 180 && pixel[1] < 90 && pixel[0] < 90) ++red;
    }
  }
  std::cout << red << " red pixels\n";
  constexpr int kLeast = 40;
  return red >= kLeast ? EXIT_SUCCESS : EXIT_FAILURE;
}

double Real(std::string_view word) { return std::stod(std::string(word)); }

}  // namespace

int Saves(Arguments arguments) {
  if (arguments.size() == 2 && arguments[0] == "prepare") return Prepare(arguments[1]);
  if (arguments.size() == 2 && arguments[0] == "judge") return Judge(arguments[1]);
  if (arguments.size() == 5 && arguments[0] == "strike") {
    return Strike(arguments[1], std::stoi(Number(arguments[2])), std::stoi(Number(arguments[3])),
                  Real(arguments[4]));
  }
  if (arguments.size() == 2 && arguments[0] == "watch") return Strike(arguments[1], 0, 0, 0);
  if (arguments.size() == 4 && arguments[0] == "drawn")
    return Drawn(arguments[1], std::stoi(Number(arguments[2])), std::stoi(Number(arguments[3])));
  if (arguments.size() == 8 && arguments[0] == "warned") {
    const Rect box{.left = Real(arguments[4]),
                   .top = Real(arguments[5]),
                   .right = Real(arguments[6]),
                   .bottom = Real(arguments[7])};
    return Warned(arguments[1], std::stoi(Number(arguments[2])), std::stoi(Number(arguments[3])), box);
  }
  throw UsageError();
}

}  // namespace playtest
