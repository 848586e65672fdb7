#pragma once

#include <string_view>

#include "core/vocabulary.h"

// The groups of fields that the droid has on top of an actor's.
namespace kelvoran {

enum class DroidMode { Protect, Gather, Attack, Scout, Hack };

// The keys of the levels bought in the armory, in section "main" of the save text. A level starts at 1.
inline constexpr std::string_view kScoutingKey = "rUrivoScout";
inline constexpr std::string_view kBoostingKey = "rUrivoShield";
inline constexpr std::string_view kGatheringKey = "rUrivoGather";
inline constexpr std::string_view kHackingKey = "rUrivoHacking";
// Its pace and turn rate, in section "main" too, where a save may set them.
inline constexpr std::string_view kDroidSpeedKey = "rUrivoSpd";
inline constexpr std::string_view kDroidRotationKey = "rUrivoRotation";

// The levels bought in the armory, and what follows from them.
struct DroidUpgrades {
  // Works out the five figures below from the levels.
  void DeriveFigures();
  // The factor on the owner's shield regeneration while the droid protects.
  double ShieldBoost() const { return 1 + 0.05 * boosting; }

  double scouting = 1;
  double boosting = 1;
  double gathering = 1;
  double hack = 1;

  // Frames for one scan.
  double scanLength = 0;
  double scanMaxDist = 0;
  // Added to a pulled drop's speed every frame.
  double gatherSpeed = 0;
  double gatherDist = 0;
  // The radius of the hacking game, and the player's leash during it.
  double hackDistance = 0;
};

struct DroidSearch {
  // Frames into the present scan.
  double scanCount = 0;
  // This scan holds up the automatic choice of mode.
  bool scanPriority = false;
  // Frames until it next looks for something to scan, and to gather.
  double runScan = 0;
  double searchCount = 0;
  double searchCountMax = 4.8;
};

// The hacking game, which the world overlay draws round the device.
struct HackState {
  // It has parked beside the device.
  bool hacking = false;
  // Frames left.
  double hackCount = 0;
  // Where the device stood in the last frame.
  Vec2 objectiveWasAt;
  // No hack is under way.
  bool cancelHack = true;

  // The ring that sweeps in and out, and the ray that turns; a signal under either is dangerous.
  double hackRadius = 0;
  double hackRadiusMod = 500.0 / 96;
  double hackDir = 0;
  double hackDirMod = 3;

  // Frames from the start of the game to the first signal.
  static constexpr double kFirstSignalInterval = kSecond;
  // Frames between signals, and to the next.
  double hackParticleCountMax = 24;
  double hackParticleCount = 24;
  double hackParticleSpeed = 4.0 / 3;
};

}  // namespace kelvoran
