#include "playtest/soak/soak.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "core/saves/slots.h"
#include "core/toolkit/mode_texts.h"
#include "engine/storage/ini_document.h"
#include "playtest/soak/guard.h"
#include "playtest/soak/watch.h"

namespace playtest {
namespace {

// How long a stretch of play may go without a start of the program, a scheme or a pad.
constexpr long kLongestLaunch = 40 * kMinuteFrames;

// How long the player may stay before the place counts as one that cannot be left.
long Patience(std::string_view place) {
  if (place == "space" || place == "planet") return 25 * kMinuteFrames;
  if (place == "start" || place == "transition") return 20 * kSecondFrames;
  if (place == "game over") return kMinuteFrames;
  return 4 * kMinuteFrames;
}

}  // namespace

struct Soaker::Watcher {
  std::string place;
  long placeSince = 0;
  bool respawnPending = false;
  // The linked wormholes, which a dive adds to.
  long linked = 0;
  bool over = false;
  int slot = -1;
  std::optional<SlotTexts> lastSaved;
  // What the slot held when the program last stopped, to be found again on continuing.
  std::optional<SlotTexts> beforeLaunch;
  GrowthWatch instances{"the instances of the levels", 300};
  GrowthWatch memory{"the memory", 96.0 * 1024 * 1024};
};

Soaker::Soaker(const SoakOptions& options)
    : options_(options), rng_(options.seed), watcher_(std::make_unique<Watcher>()) {
  modeTurn_ = static_cast<int>(options.seed % 4);
}

Soaker::~Soaker() = default;

void Soaker::Fail(const std::string& what) {
  std::ostringstream text;
  text << "seed " << options_.seed << ", frame " << frames_;
  if (!watcher_->place.empty()) text << " (" << watcher_->place << ")";
  text << ": " << what;
  if (driver_ && !options_.picture.empty()) driver_->Screenshot(options_.picture);
  if (driver_) {
    text << "\n  on the screen:";
    for (const SeenText& seen : driver_->Texts()) text << " \"" << seen.text << '"';
  }
  throw SoakFault(text.str());
}

PlayMode Soaker::NextMode() const {
  if (options_.mode) return *options_.mode;
  if (options_.everyRoom) {
    for (int i = 0; i < 4; ++i) {
      const auto mode = static_cast<PlayMode>((modeTurn_ + i) % 4);
      if (!Seen("new game " + ModeTitleString(mode))) return mode;
    }
  }
  return static_cast<PlayMode>(modeTurn_ % 4);
}

void Soaker::NewGameBegun() {
  watcher_->beforeLaunch.reset();
  ++modeTurn_;
}

void Soaker::Note(const std::string& what) {
  ++counts_[what];
  if (options_.verbose && !framesIn_.contains(what)) std::cout << frames_ << "   " << what << '\n';
}

bool Soaker::NewGameOwed() const {
  if (!options_.everyRoom) return false;
  for (const std::string& what : EveryPlace(options_)) {
    if (what.starts_with("new game") && !Seen(what)) return true;
  }
  return false;
}

long Soaker::EnteredPlaceAt() const { return watcher_->placeSince; }

void Soaker::NotePassage(const std::string& from, const std::string& to) {
  const bool fromLevel = from == "space" || from == "planet";
  const bool home = to == "research" || to == "armory" || to == "skills" || to == "sector map";
  if (from == "space" && to == "planet") Note("landing");
  if (from == "planet" && to == "space") Note("take-off");
  if (from == "space" && to == "sector map" && std::ssize(TheState().linked) > watcher_->linked) Note("dive");
  if (fromLevel && home && errand == Errand::BeamOut) Note("beam-out");
}

std::optional<std::string> Soaker::Owed(const std::vector<std::string>& wanted) {
  std::vector<std::string> unseen;
  for (const std::string& what : wanted) {
    if (!Seen(what)) unseen.push_back(what);
  }
  if (unseen.empty()) return std::nullopt;
  return unseen[Between(0, int(unseen.size()) - 1)];
}

void Soaker::Launch() {
  // Windows of every shape that players have.
  constexpr Vec2 kDisplays[] = {{1920, 1080}, {1280, 720}, {3840, 2160},
                                {1920, 1200}, {1024, 768}, {2560, 1080}};
  const Vec2 display =
      counts_["launch"] == 0 ? kDisplays[0] : kDisplays[Between(0, std::size(kDisplays) - 1)];
  DriverOptions launch{.render = !options_.picture.empty(),
                       .displaySize = display,
                       .touchSystem = scheme_ == Scheme::Touch,
                       .padConnected = pad_,
                       .seedSeries = options_.seed * 7919 + counts_["launch"],
                       .files = files_};
  driver_.reset();
  driver_.emplace(launch);
  files_ = driver_->Files();
  Note("launch");
  nextRelaunch_ = frames_ + (options_.everyRoom ? Between(2 * kMinuteFrames, 4 * kMinuteFrames)
                                                : Between(5 * kMinuteFrames, kLongestLaunch));
  watcher_->place.clear();
}

// A new program, as after a crash or a closed window, often with the other scheme or with a pad.
void Soaker::Relaunch(bool crash) {
  if (!crash) driver_->CloseWindow();
  if (watcher_->slot >= 0) watcher_->beforeLaunch = ReadSlot(watcher_->slot);
  if (options_.verbose && watcher_->beforeLaunch)
    std::cout << frames_ << "   slot " << watcher_->slot << " left at "
              << engine::IniDocument::Parse(watcher_->beforeLaunch->SaveString).ReadNumber("main", "Time")
              << " clock " << TheState().Time << '\n';
  Note(crash ? "killed" : "closed");
  if (Chance(0.5)) scheme_ = scheme_ == Scheme::Touch ? Scheme::KeysAndMouse : Scheme::Touch;
  pad_ = Chance(0.3);
  Launch();
}

void Soaker::Frame(int frames) {
  for (int i = 0; i < frames; ++i) {
    try {
      driver_->Step();
    } catch (const std::exception& error) {
      Fail(std::string("the game threw: ") + error.what());
    }
    ++frames_;
    Heartbeat(frames_);
    if (driver_->HasEnded()) {
      Note("quit");
      Launch();
      return;
    }
    Watch();
  }
}

void Soaker::Watch() {
  Watcher& watch = *watcher_;
  const std::string place = PlaceName();
  ++framesIn_[place];
  if (place != watch.place) {
    // A game that began by any other way than the title's continuing is not the one left before.
    if (watch.place == "title" && !continuing) watch.beforeLaunch.reset();
    // However the title was worked, a clock that has hardly begun is a new game's.
    if ((watch.place == "title" || watch.place == "transition") && TheState().Time < kSecondFrames)
      Note("new game " + ModeTitleString(TheState().GameMode));
    NotePassage(watch.place, place);
    if (options_.verbose) std::cout << frames_ << ' ' << place << '\n';
    watch.place = place;
    watch.placeSince = frames_;
    NamePlace(place);
    Note(place);
  }
  if (frames_ - watch.placeSince > Patience(place)) Fail("the " + place + " cannot be left");
  if (const Finding found = CheckNumbers()) Fail(*found);

  const GameState& state = TheState();
  if (state.Respawn && !watch.respawnPending && !state.WormHoleRespawn) Note("death");
  if (!state.Respawn && watch.respawnPending && place != "title") Note("respawn");
  watch.respawnPending = state.Respawn && !state.WormHoleRespawn;
  watch.linked = std::ssize(state.linked);
  if (state.GAMEOVER && !watch.over && place != "title") Note("game over");
  watch.over = state.GAMEOVER;

  if (frames_ % kSecondFrames == 0 && !TheStage().OnTitleScreen) {
    const int slot = TheSettings().SaveIndex;
    if (slot != watch.slot) watch.lastSaved.reset();
    watch.slot = slot;
    const std::optional<SlotTexts> saved = ReadSlot(slot);
    if (saved && saved != watch.lastSaved) {
      if (const Finding found = CheckSavedTexts(*saved)) Fail(*found);
      watch.lastSaved = saved;
    }
  }
  if (frames_ % kMinuteFrames == 0 && (place == "space" || place == "planet")) {
    if (const Finding found = watch.instances.Add(CountedInstances()))
      Fail(*found + "; " + CommonestClasses());
    if (const Finding found = watch.memory.Add(ResidentMemory())) Fail(*found);
  }
}

// What a slot continued after a new start must hold.
void Soaker::Continued() {
  Watcher& watch = *watcher_;
  const std::optional<SlotTexts> before = std::exchange(watch.beforeLaunch, std::nullopt);
  continuing = false;
  if (!before || watch.slot != TheSettings().SaveIndex) return;
  if (const Finding found = CheckContinued(*before)) Fail(*found);
  Note("continued");
}

void Soaker::Play() {
  const std::string& place = watcher_->place;
  if (place == "title" || place == "start" || place == "transition") {
    PlayTitle(*this);
  } else if (place == "game over") {
    PlayGameOver(*this);
  } else if (place == "space" || place == "planet") {
    PlayLevel(*this);
  } else if (place == "options") {
    PlayOptions(*this);
  } else {
    PlayHome(*this);
  }
}

void Soaker::Run() {
  GuardSoak(options_.seed, options_.hangSeconds);
  Launch();
  Frame();
  while (frames_ < options_.frames) {
    if (frames_ >= nextRelaunch_ && !TheStage().OnTitleScreen) Relaunch(Chance(0.6));
    Play();
  }
  if (options_.everyRoom) {
    std::string missed;
    for (const std::string& what : EveryPlace(options_)) {
      if (!Seen(what)) missed += (missed.empty() ? "" : ", ") + what;
    }
    if (!missed.empty()) Fail("never reached " + missed);
  }
  driver_->CloseWindow();
  driver_.reset();
  PrintReport();
}

void Soaker::PrintReport() const {
  std::cout << "seed " << options_.seed << ", " << frames_ << " frames (" << std::fixed
            << std::setprecision(1) << frames_ / double(kMinuteFrames) / 60 << " hours of play)\n";
  for (const auto& [place, frames] : framesIn_) {
    std::cout << "  " << std::left << std::setw(14) << place << std::right << std::setw(10) << frames
              << " frames " << std::setw(6) << std::setprecision(1) << 100.0 * frames / frames_ << " %  "
              << "entered " << (counts_.contains(place) ? counts_.at(place) : 0) << "\n";
  }
  std::cout << "  passages:";
  for (const auto& [what, count] : counts_) {
    if (!framesIn_.contains(what)) std::cout << ' ' << what << ' ' << count << ',';
  }
  std::cout << "\nall well\n";
}

}  // namespace playtest
