#include "playtest/soak/soak.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "core/saves/save_keys.h"
#include "core/saves/slots.h"
#include "core/toolkit/mode_texts.h"
#include "engine/storage/ini_document.h"
#include "engine/storage/memory_file_system.h"
#include "playtest/soak/guard.h"
#include "playtest/soak/watch.h"

namespace playtest {
namespace {

// How long a stretch of play may go without a start of the program, a scheme or a pad.
constexpr long kLongestLaunch = 40 * kMinuteFrames;

// How long the title may take to continue the game that was under way when the program stopped.
constexpr long kContinueWithin = 2 * kMinuteFrames;

// How long the player may stay before the place counts as one that cannot be left.
long Patience(std::string_view place) {
  if (place == "space" || place == "planet") return 25 * kMinuteFrames;
  if (place == "start" || place == "transition") return 20 * kSecondFrames;
  if (place == "game over") return kMinuteFrames;
  return 4 * kMinuteFrames;
}

bool HoldsARunningGame(const SlotTexts& texts) {
  const auto save = engine::IniDocument::Parse(texts.SaveString);
  return save.HasKey("main", kTimeKey) && save.ReadNumber("main", kGameOverKey) == 0;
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
  long launchedAt = 0;
  // Past the title, as of the last frame.
  bool inPlay = false;
  // Sampled once a minute in the levels. The instances come and go with the crowds of each sector and planet,
  // so they are judged over hours.
  GrowthWatch instances{"the instances of the levels", 300, 24, 6};
  // A whole game holds a few MiB, a level's own a fraction of it: a leak of a MiB a minute shows within the
  // quarter of an hour of levels that a short soak plays.
  GrowthWatch memory{"the bytes held", 4.0 * 1024 * 1024, 2, 5};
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
  watcher_->launchedAt = frames_;
  watcher_->inPlay = false;
  nextRelaunch_ = frames_ + (options_.everyRoom ? Between(2 * kMinuteFrames, 4 * kMinuteFrames)
                                                : Between(5 * kMinuteFrames, kLongestLaunch));
  watcher_->place.clear();
}

// Takes every file of the saves from memory to a real folder among the temporary files, or back.
void Soaker::MoveFolder() {
  std::vector<std::string> names;
  std::shared_ptr<engine::FileSystem> to;
  if (disk_) {
    for (const auto& entry : std::filesystem::directory_iterator(disk_->Path()))
      names.push_back(entry.path().filename().string());
    to = std::make_shared<engine::MemoryFileSystem>();
  } else {
    names = static_cast<engine::MemoryFileSystem&>(*files_).Names();
    to = disk_ = std::make_shared<TemporaryFolder>();
  }
  for (const std::string& name : names) {
    std::string bytes;
    if (files_->Read(name, bytes) != engine::FileSystem::Status::Ok || !to->Write(name, bytes) ||
        !to->Flush(name))
      Fail("the saves could not be moved: " + name);
  }
  if (!to->FlushFolder()) Fail("the saves could not be moved");
  if (files_ == disk_) disk_.reset();
  files_ = to;
}

// A new program, as after a crash or a closed window, often with the other scheme or with a pad.
void Soaker::Relaunch(bool crash) {
  if (!crash) driver_->CloseWindow();
  Note(crash ? "killed" : "closed");
  if (Chance(0.5)) scheme_ = scheme_ == Scheme::Touch ? Scheme::KeysAndMouse : Scheme::Touch;
  pad_ = Chance(0.3);
  StartAgain();
}

// After the program stopped, by any way: the next one, now and then on a real folder, must continue the game
// that was under way.
void Soaker::StartAgain() {
  Watcher& watch = *watcher_;
  if (watch.slot >= 0) watch.beforeLaunch = ReadSlot(watch.slot);
  if (ContinueOwed()) {
    const auto save = engine::IniDocument::Parse(watch.beforeLaunch->SaveString);
    if (const std::string name = save.ReadText("main", kSaveNameKey); !name.empty()) slotName = name;
    if (options_.verbose)
      std::cout << frames_ << "   slot " << watch.slot << " left at " << save.ReadNumber("main", kTimeKey)
                << " clock " << TheState().Time << '\n';
  }
  driver_.reset();
  // From the second start on, three starts play on a real folder, then three in memory, and so on.
  if (counts_["launch"] % 3 == 1) MoveFolder();
  Launch();
  if (disk_) Note("launch on disk");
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
      StartAgain();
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
    // However the title was left for play, a game that was under way must have come back.
    if (!TheStage().OnTitleScreen && place != "start" && place != "transition" && ContinueOwed()) Continued();
    // Back on the title from play, the game that was under way must still be offered.
    if (place == "title" && watch.inPlay && watch.lastSaved && HoldsARunningGame(*watch.lastSaved)) {
      const SlotStatus status = CheckSlot(watch.slot);
      if (status == SlotStatus::Empty || status == SlotStatus::Unreadable)
        Fail("back on the title, the game that slot " + std::to_string(watch.slot) + " held at clock " +
             engine::IniDocument::Parse(watch.lastSaved->SaveString).ReadText("main", kTimeKey) + " is gone");
    }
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
  watch.inPlay = !TheStage().OnTitleScreen && place != "start" && place != "transition";
  if (frames_ - watch.placeSince > Patience(place)) Fail("the " + place + " cannot be left");
  if (ContinueOwed() && frames_ - watch.launchedAt > kContinueWithin)
    Fail("the game that slot " + std::to_string(watch.slot) + " held when the program stopped, at clock " +
         engine::IniDocument::Parse(watch.beforeLaunch->SaveString).ReadText("main", kTimeKey) +
         ", was not continued");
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
    const double held = HeldMemory();
    if (options_.verbose) std::cout << frames_ << "   memory " << held << " in " << place << '\n';
    if (const Finding found = watch.memory.Add(held)) Fail(*found);
  }
}

bool Soaker::ContinueOwed() const {
  return watcher_->beforeLaunch && HoldsARunningGame(*watcher_->beforeLaunch);
}

// What a slot continued after a new start must hold.
void Soaker::Continued() {
  Watcher& watch = *watcher_;
  const std::optional<SlotTexts> before = std::exchange(watch.beforeLaunch, std::nullopt);
  if (watch.slot != TheSettings().SaveIndex)
    Fail("slot " + std::to_string(TheSettings().SaveIndex) + " was continued in place of slot " +
         std::to_string(watch.slot));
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
