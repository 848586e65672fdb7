#pragma once

#include <array>
#include <string>

#include "engine/input/input.h"

namespace kelvoran {

struct LeaderboardEntry {
  double score = 0;
  std::string name;
};

inline constexpr int kScoredModes = 3;
inline constexpr int kLeaderboardPlaces = 10;
inline constexpr int kPadMapEntries = 23;
// The ends of the options' GUI Scale knob.
inline constexpr double kLeastGuiScale = 0.5;
inline constexpr double kMostGuiScale = 2;

// What all slots share: the settings file, and what start-up finds out about the machine.
struct Settings {
  double GlobalScale = 1;
  double AnalogicSensibility = 0.5;
  double MusicVolume = 0.5;
  double EffectsVolume = 1;
  bool ShowTips = true;
  bool RurivoTalk = true;
  bool VibrationOn = true;
  int AntiAliasing = 0;
  bool Vsync = false;
  bool Interpolation = true;
  std::array<engine::PadControl, kPadMapEntries> GpMap{};

  int SaveIndex = 0;
  int SavesUsed = 1;
  // Frames played over all slots.
  double TotalTime = 0;
  bool AskRate = true;
  bool BetaAdvice = false;
  // The local top ten of each scored mode, best first.
  std::array<std::array<LeaderboardEntry, kLeaderboardPlaces>, kScoredModes> leaderboards;

  // Touch sticks, rather than keys with the mouse.
  bool TouchScreen = false;
  // The pad's slot; -1 reads as an idle pad.
  int Gamepad = -1;
  double ZoomMin = 0.25;
  double ZoomMax = 1000;
};

}  // namespace kelvoran
