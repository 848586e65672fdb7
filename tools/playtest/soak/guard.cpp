/*
 * Keeps the soak's seed, frame and place in globals, so that whatever ends the run can put them in
 * one last line. The game reports through Heartbeat and NamePlace, while signal handlers, a
 * sanitizer callback and a detached watching thread read what it left.
 */
#include "playtest/soak/guard.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define KELVORAN_SANITIZER_CALLBACK 1
#endif

namespace playtest {
namespace {

std::uint64_t seed = 0;
std::atomic<long> frame{0};
// Written only while the game runs; the signal handler reads it as it stands.
char place[64] = "start";
std::mutex placeLock;

void LastWord(const char* what) {
  char text[256];
  const int length = std::snprintf(text, sizeof text, "\nsoak: seed %llu, frame %ld (%s): %s\n",
                                   static_cast<unsigned long long>(seed), frame.load(), place, what);
  if (length > 0) [[maybe_unused]]
    const auto written = write(STDERR_FILENO, text, std::size_t(length));
}

void OnSignal(int signal) {
  LastWord(signal == SIGABRT ? "crash: aborted" : "crash: a fatal signal");
  // With the default action back in place, raising the signal again ends the process by that
  // signal, so its parent still sees a crash.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

#ifdef KELVORAN_SANITIZER_CALLBACK
void OnSanitizerDeath() { LastWord("crash: the sanitizers stopped it (see above)"); }
#endif

void WatchForHangs(int hangSeconds) {
  long seen = frame.load();
  auto since = std::chrono::steady_clock::now();
  for (;;) {
    // The count is looked at once a second, so a hang is reported up to about a second after its
    // limit.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long now = frame.load();
    if (now != seen) {
      seen = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(hangSeconds)) {
      const std::lock_guard hold(placeLock);
      LastWord("hang: a frame that does not end");
      // Leaves without running destructors or exit handlers, as the game's thread is still stuck
      // in its frame.
      std::_Exit(EXIT_FAILURE);
    }
  }
}

}  // namespace

void GuardSoak(std::uint64_t soakSeed, int hangSeconds) {
  // Set before the handlers and the thread that read it exist.
  seed = soakSeed;
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
#ifdef KELVORAN_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
  std::thread(WatchForHangs, hangSeconds).detach();
}

void Heartbeat(long at) { frame.store(at, std::memory_order_relaxed); }

void NamePlace(const std::string& name) {
  const std::lock_guard hold(placeLock);
  // A name longer than 63 characters is cut to fit.
  std::snprintf(place, sizeof place, "%s", name.c_str());
}

}  // namespace playtest
