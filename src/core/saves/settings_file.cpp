/*
 * Loads and stores the player's settings, pad map and top tens as keyed values in one settings
 * file. Reading starts by settling the slots, since that can rewrite the same file and yields the
 * slot count that bounds SaveIndex. Each number from the main section or the pad map is then
 * checked against its range, and a default or the present value stands in for one that fails. The
 * pad map and the top tens have their own load and save functions, which take an open file, so
 * that a caller can read, change and write within one opening. StoreOptions writes only part of
 * the main section and leaves the other keys to other writers.
 */
#include "core/saves/settings_file.h"

#include <algorithm>

#include "core/game.h"
#include "core/saves/fields.h"
#include "core/saves/slots.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

using engine::PadControl;

// A pad control is stored as its number from this one on.
constexpr int kFirstPadCode = 32769;
// One code for each control, so that subtracting kFirstPadCode from a code in this range gives 0
// to kPadControls - 1, which is a valid PadControl.
constexpr Bounds kPadCodes{kFirstPadCode, kFirstPadCode + engine::kPadControls - 1};
constexpr Bounds kVolumes{0, 1};
constexpr Bounds kScales{0.05, 10};
constexpr Bounds kSensibilities{0, 10};

// The position is the number in the stored key: entry i is the fallback for key i in section "g".
// Inserting or moving an entry would give the bindings already stored to other actions.
constexpr std::array<PadControl, kPadMapEntries> kDefaultGpMap{
    PadControl::A,              // Ability case 0, or 5.
    PadControl::B,              // Case 1, or 6.
    PadControl::X,              // Case 2, or 7.
    PadControl::Y,              // Case 3, or 8.
    PadControl::A,              // Case 4, or 9.
    PadControl::LeftTrigger,    // Spare.
    PadControl::Up,             // Beam out to the sector map,
    PadControl::Down,           // the armory,
    PadControl::Right,          // the research screen,
    PadControl::Left,           // the skills room.
    PadControl::RightStick,     // The other five cases.
    PadControl::LeftX,          // Move,
    PadControl::LeftY,          // on both axes.
    PadControl::RightX,         // Aim,
    PadControl::RightY,         // on both axes.
    PadControl::LeftShoulder,   // Interact.
    PadControl::Start,          // Pause.
    PadControl::RightTrigger,   // Spare.
    PadControl::Select,         // The droid's next mode.
    PadControl::LeftStick,      // The player's next mode.
    PadControl::RightTrigger,   // Aim an ability.
    PadControl::RightShoulder,  // Spare.
    PadControl::LeftTrigger,    // Change weapons.
};

// A value out of range is replaced, not clamped: with kVolumes, a stored 1.5 gives the fallback
// and not 1. The fallback itself is not checked, so it may lie outside the bounds.
double ReadWithin(const StoreFile& file, std::string_view section, std::string_view key, Bounds bounds,
                  double fallback) {
  const double stored = file.vruk_sini_read_real(section, key, fallback);
  return bounds.Hold(stored) ? stored : fallback;
}

// The inverse of the subtraction in LoadGpMap: control number 3 is stored as 32772.
int PadCode(PadControl control) { return kFirstPadCode + static_cast<int>(control); }

// Mode 1, place 0 gives "1,0". ReadTopTen and WriteTopTen must build the same key, or stored
// places are no longer found.
std::string PlaceKeyOf(int mode, int place) { return std::to_string(mode) + ',' + std::to_string(place); }

int ReadAntiAliasing(const StoreFile& file, int fallback) {
  const double stored = file.vruk_sini_read_real("main", "AntiAliasing", fallback);
  // Only an exact level counts, so a stored 3 or 2.5 gives the fallback instead of the nearest
  // level.
  for (const int level : {0, 2, 4, 8}) {
    if (stored == level) return level;
  }
  return fallback;
}

void ReadMainSection(const StoreFile& file, Settings& settings) {
  // The present value is both fallback and target, so a setting whose key is absent or out of
  // range stays as it was before the call.
  const auto number = [&](std::string_view key, double& value, Bounds bounds) {
    value = ReadWithin(file, "main", key, bounds, value);
  };
  // The present flag goes in as 1 or 0 for the fallback, and a stored number other than 0 reads as
  // true.
  const auto flag = [&](std::string_view key, bool& value) {
    value = file.vruk_sini_read_real("main", key, value) != 0;
  };
  // The screens are laid out for the knob's range, and for this display's own scale, which may lie beyond
  // it. An edited file may hold a scale past both, which is held to them.
  const double fitted = settings.GlobalScale;
  number(kGlobalScaleKey, settings.GlobalScale, kScales);
  // The limits widen to take in the fitted scale, which is why it is copied before the read
  // overwrites it. A stored 12 fails kScales and leaves the fitted scale, while a stored 9 passes
  // and is then held to the larger of kMostGuiScale and the fitted scale.
  settings.GlobalScale =
      std::clamp(settings.GlobalScale, std::min(kLeastGuiScale, fitted), std::max(kMostGuiScale, fitted));
  number("AnalogicSensibility", settings.AnalogicSensibility, kSensibilities);
  number("MusicVolume", settings.MusicVolume, kVolumes);
  number("EffectsVolume", settings.EffectsVolume, kVolumes);
  number(kTotalTimeKey, settings.TotalTime, kAnyReal);
  flag("BetaAdvice", settings.BetaAdvice);
  flag(kAskRateKey, settings.AskRate);
  flag("ShowTips", settings.ShowTips);
  flag("RurivoTalk", settings.RurivoTalk);
  flag("VibrationOn", settings.VibrationOn);
  flag("Vsync", settings.Vsync);
  flag("Interpolation", settings.Interpolation);
  // Needs SavesUsed to be set already. With 3 slots in use, 0 to 2 are accepted and a stored 3
  // becomes 0. With none in use the range is 0 to -1, and the index is 0.
  settings.SaveIndex =
      static_cast<int>(ReadWithin(file, "main", kSaveIndexKey, {0, settings.SavesUsed - 1.0}, 0));
}

}  // namespace

void ReadSettingsFile() {
  Settings& settings = TheSettings();
  engine::Platform& platform = TheGame().services.platform;
  // Comes before the file is opened below, so that the counts and copies it may rebuild there are
  // the ones read.
  settings.SavesUsed = RecoverSlots();

  const auto file = vruk_sini_open(kSettingsFile);
  LoadGpMap(file, settings);
  ReadMainSection(file, settings);
  for (int mode = 0; mode < kScoredModes; ++mode) settings.leaderboards[mode] = ReadTopTen(file, mode);
  settings.AntiAliasing = ReadAntiAliasing(file, DefaultAntiAliasing(platform.AntiAliasingLevels()));

  // The master volume has no field in Settings: the audio engine holds it, and StoreOptions asks
  // for it there.
  TheAudio().SetMasterGain(ReadWithin(file, "main", "MasterVolume", kVolumes, 1));
  platform.Apply({settings.AntiAliasing, settings.Vsync, settings.Interpolation});
}

void StoreOptions() {
  const Settings& settings = TheSettings();
  auto file = vruk_sini_open(kSettingsFile);
  // Flags pass through the double as 1 or 0, which is what ReadMainSection expects. A key here
  // must match the one read there, or the option falls back to its default at the next start.
  const auto write = [&](std::string_view key, double value) {
    file.vruk_sini_write_real("main", key, value);
  };
  write("MasterVolume", TheAudio().MasterGain());
  write("MusicVolume", settings.MusicVolume);
  write("EffectsVolume", settings.EffectsVolume);
  write(kGlobalScaleKey, settings.GlobalScale);
  write("AnalogicSensibility", settings.AnalogicSensibility);
  write("AntiAliasing", settings.AntiAliasing);
  write("Vsync", settings.Vsync);
  write("Interpolation", settings.Interpolation);
  write("ShowTips", settings.ShowTips);
  write("VibrationOn", settings.VibrationOn);
  write("RurivoTalk", settings.RurivoTalk);
  TheGame().services.platform.Apply({settings.AntiAliasing, settings.Vsync, settings.Interpolation});
}

void LoadGpMap(const StoreFile& file, Settings& settings) {
  for (int i = 0; i < kPadMapEntries; ++i) {
    // The fallback is encoded too, so that stored and default controls go through the same
    // subtraction below. Each entry is checked by itself: one bad code resets that action and
    // leaves the others.
    const double code = ReadWithin(file, "g", Numbered("g", i), kPadCodes, PadCode(kDefaultGpMap[i]));
    settings.GpMap[i] = static_cast<PadControl>(static_cast<int>(code) - kFirstPadCode);
  }
}

void SaveGpMap(StoreFile& file, const Settings& settings) {
  for (int i = 0; i < kPadMapEntries; ++i)
    file.vruk_sini_write_real("g", Numbered("g", i), PadCode(settings.GpMap[i]));
}

TopTen ReadTopTen(const StoreFile& file, int mode) {
  TopTen topTen;
  for (int place = 0; place < kLeaderboardPlaces; ++place) {
    topTen[place] = {file.vruk_sini_read_real("LeaderboardScore", PlaceKeyOf(mode, place)),
                     file.vruk_sini_read_string("LeaderboardName", PlaceKeyOf(mode, place))};
  }
  return topTen;
}

// Writes every place, so the entries of an earlier table are all replaced.
void WriteTopTen(StoreFile& file, int mode, const TopTen& topTen) {
  for (int place = 0; place < kLeaderboardPlaces; ++place) {
    file.vruk_sini_write_real("LeaderboardScore", PlaceKeyOf(mode, place), topTen[place].score);
    file.vruk_sini_write_string("LeaderboardName", PlaceKeyOf(mode, place), topTen[place].name);
  }
}

// Picks the highest level of the sums it lists: 2 + 4 = 6 gives 4, and 2 + 4 + 8 = 14 gives 8. A
// sum that is not listed gives 0.
int DefaultAntiAliasing(int levels) {
  switch (levels) {
    case 2:
      return 2;
    case 2 + 4:
      return 4;
    case 4 + 8:
    case 2 + 4 + 8:
      return 8;
    default:
      return 0;
  }
}

}  // namespace kelvoran
