#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/kinds.h"
#include "core/palette.h"
#include "core/vocabulary.h"

// Who says what. A talker's row is its talkIndex: a creature's is its research index.
namespace kelvoran {

enum class Situation {
  // Also the results of a scan.
  Attack = 0,
  Taunt = 1,
  Scan = 2,
  // Also findings, and a failed hack.
  Protect = 4,
  EmergencyWarp = 5,
  Gather = 6,
  GameOver = 8,
  // Also refusals and warnings.
  BeamOut = 11,
  // Also notices and advice.
  Remark = 12,
  Hack = 13,
};

// Beside these, a creature talks by its kind.
inline constexpr int kPlayerTalker = Index(BioKind::Hutant);
inline constexpr int kDroidTalker = Index(TechKind::rUrivo);
inline constexpr int kChronianTalker = Index(BioKind::Chronian);
inline constexpr int kEmpireTalker = Index(BioKind::Soldier);
inline constexpr int kTalkers = kBioKinds;

// How a talker's bubble looks.
struct TalkerLook {
  Sprite portrait;
  Font font = font_Bubble;
  Color color = kBlack;
};

// What one talker has to say in one situation, and in what voice.
struct Repertoire {
  std::span<const std::string_view> lines;
  Sound sound;
};

// Both give the defaults for a talker that the table does not know.
TalkerLook LookOf(int talkIndex);
Repertoire RepertoireOf(int talkIndex, Situation situation);

// One of the lines, ready to be shown; empty when the talker has nothing to say.
std::optional<std::string> PickLine(int talkIndex, Situation situation);

}  // namespace kelvoran
