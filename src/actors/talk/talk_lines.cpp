/*
 * Decides how a talker's bubble looks and what it says. Two constant tables are searched from the
 * top, one by talker and the other by talker and situation, and a search that finds no row yields
 * a default value instead of an error. PickLine builds on the second table: it draws a line, drops
 * it if it is empty and fills in the marks from the game's state. A check at compile time ties the
 * tables together.
 */
#include "actors/talk/talk_lines.h"

#include <algorithm>

#include "actors/talk/script.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// A creature's kind number doubles as its talker number, so these share one range with the player,
// the droid and the other talkers that are not creatures.
constexpr int kSolargon = Index(BioKind::Solargon);
constexpr int kCrabma = Index(BioKind::Crabma);
constexpr int kDumart = Index(BioKind::Dumart);
constexpr int kGorilax = Index(BioKind::Gorilax);
constexpr int kIcety = Index(BioKind::Icety);
constexpr int kBluerry = Index(BioKind::Bluerry);
constexpr int kMonskito = Index(BioKind::Monskito);
constexpr int kRockster = Index(BioKind::Rockster);
constexpr int kShork = Index(BioKind::Shork);
// The Empire's robots share these two rows.
constexpr int kTreeman = Index(BioKind::Treeman);
constexpr int kTurbox = Index(BioKind::Turbox);
constexpr int kBoxaur = Index(BioKind::Boxaur);
constexpr int kClopant = Index(BioKind::Clopant);
// The Leviatron's kind, though the Leviatron never talks.
constexpr int kNameless = Index(BioKind::Leviatron);

// No portrait is named here, so it keeps the default of its type, as in the rows below that begin
// with empty braces.
constexpr TalkerLook kCreatureLook{.font = {.size = 21, .bold = true}, .color = kRed};

struct LookRow {
  int talkIndex;
  TalkerLook look;
};

// Rows are found by their number and not by their place, so their order is free. If a number
// appeared twice, the upper row would win.
constexpr LookRow kLooks[]{
    {kPlayerTalker, {spr_PortraitPlayer, font_Bubble, kGreen}},
    {kDroidTalker, {spr_PortraitDroid, font_Bubble, kYellow}},
    {kChronianTalker, {spr_PortraitChronian, font_Bubble, kCyan}},
    {kSolargon, {spr_PortraitSolargon, {.size = 26, .bold = true}, kCyan}},
    {kCrabma, kCreatureLook},
    {kDumart, {{}, {.size = 26}, kRed}},
    {kGorilax, kCreatureLook},
    {kIcety, kCreatureLook},
    {kBluerry, {{}, {.size = 17}, kRed}},
    {kMonskito, kCreatureLook},
    {kRockster, kCreatureLook},
    {kShork, kCreatureLook},
    {kEmpireTalker, {spr_PortraitEmpire, {.size = 23, .bold = true}, kRed}},
    {kTreeman, kCreatureLook},
    {kTurbox, kCreatureLook},
    {kBoxaur, {{}, {.size = 24, .bold = true}, kRed}},
    {kClopant, {spr_PortraitClopant, {.size = 18, .bold = true}, kRed}},
    {kNameless, {{}, {.size = 22}, kRed}},
};

// Talker and situation together are the key; a talker may have several rows, one for each
// situation.
struct LinesRow {
  int talkIndex;
  Situation situation;
  Repertoire repertoire;
};

// A row that names no sound leaves the Repertoire's own default in place, and that is what Talk
// then uses as the voice. To give a talker words for a new situation, add the list in script.h and
// a row here; a new talker needs a row in kLooks as well, or the build stops.
constexpr LinesRow kLines[]{
    {kPlayerTalker, Situation::Taunt, {script::kPlayerTaunt}},
    {kDroidTalker, Situation::Attack, {script::kDroidAttack, snd_DroidAttack}},
    {kDroidTalker, Situation::Scan, {script::kDroidScan, snd_DroidVoice}},
    {kDroidTalker, Situation::Protect, {script::kDroidProtect, snd_DroidProtect}},
    {kDroidTalker, Situation::EmergencyWarp, {script::kDroidEmergencyWarp, snd_Warning}},
    {kDroidTalker, Situation::Gather, {script::kDroidGather, snd_Notice}},
    {kDroidTalker, Situation::GameOver, {script::kDroidGameOver, snd_Warning}},
    {kDroidTalker, Situation::BeamOut, {script::kDroidBeamOut, snd_DroidVoice}},
    {kDroidTalker, Situation::Remark, {script::kDroidRemark, snd_DroidVoice}},
    {kDroidTalker, Situation::Hack, {script::kDroidHack, snd_DroidVoice}},
    {kChronianTalker, Situation::Remark, {script::kChronianRemark}},
    {kSolargon, Situation::Attack, {script::kSolargonAttack, snd_DroidAttack}},
    {kSolargon, Situation::Protect, {script::kSolargonProtect, snd_DroidProtect}},
    {kCrabma, Situation::Attack, {script::kCrabma}},
    {kDumart, Situation::Attack, {script::kDumart}},
    {kGorilax, Situation::Attack, {script::kGorilax}},
    {kIcety, Situation::Attack, {script::kIcety}},
    {kBluerry, Situation::Attack, {script::kBluerryAttack}},
    {kBluerry, Situation::Scan, {script::kBluerryScan}},
    {kMonskito, Situation::Attack, {script::kMonskito}},
    {kRockster, Situation::Attack, {script::kRockster}},
    {kShork, Situation::Attack, {script::kShork}},
    {kEmpireTalker, Situation::Attack, {script::kEmpire}},
    {kTreeman, Situation::Attack, {script::kTreeman}},
    {kTurbox, Situation::Attack, {script::kTurbox}},
    {kBoxaur, Situation::Attack, {script::kBoxaur}},
    {kClopant, Situation::Attack, {script::kClopant}},
    {kNameless, Situation::Attack, {script::kNameless}},
};

// Every talker is a kind, and one with lines has a bubble of its own.
constexpr bool EveryTalkerHasItsLook() {
  // The range is checked for looks only. The second loop requires the number of each lines row to
  // be among them, so it covers those rows too.
  for (const LookRow& row : kLooks) {
    if (row.talkIndex < 0 || row.talkIndex >= kTalkers) return false;
  }
  for (const LinesRow& row : kLines) {
    if (std::ranges::find(kLooks, row.talkIndex, &LookRow::talkIndex) == std::end(kLooks)) return false;
  }
  return true;
}
// A row of lines without a matching look is a compile error instead of a bubble with the default
// look. The reverse is allowed: a look may stand without lines.
static_assert(EveryTalkerHasItsLook());

void FillIn(std::string& line, std::string_view mark, std::string_view text) {
  // A line without the mark is left untouched.
  if (const auto at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), text);
}

}  // namespace

TalkerLook LookOf(int talkIndex) {
  const auto* row = std::ranges::find(kLooks, talkIndex, &LookRow::talkIndex);
  // An unknown talker gets a default look, so callers need no check of their own.
  return row != std::end(kLooks) ? row->look : TalkerLook{};
}

Repertoire RepertoireOf(int talkIndex, Situation situation) {
  for (const LinesRow& row : kLines) {
    if (row.talkIndex == talkIndex && row.situation == situation) return row.repertoire;
  }
  // Without a row the repertoire has no lines, which PickLine turns into no line at all.
  return {};
}

std::optional<std::string> PickLine(int talkIndex, Situation situation) {
  const auto lines = RepertoireOf(talkIndex, situation).lines;
  // Has to come before the draw: the size is unsigned, and taking 1 from 0 would wrap around to a
  // huge number.
  if (lines.empty()) return std::nullopt;
  // The draw is rounded, not cut off. With three lines it lies between 0 and 2: below 0.5 gives
  // the first, up to about 1.5 the second and the rest the third, so the inner line has twice the
  // share of an outer one.
  std::string line(lines[RoundToInt(TheRandom().Real(static_cast<double>(lines.size() - 1)))]);
  // An empty entry is a chance to stay silent. It counts in the draw like the others, but the
  // caller gets no line.
  if (line.empty()) return std::nullopt;
  // The seed goes in before the name, so a name that happens to contain the seed's mark is shown
  // as it was typed.
  FillIn(line, script::kSeedMark, ShownNumber(TheState().SEED));
  FillIn(line, script::kNameMark, TheState().SaveName);
  return line;
}

}  // namespace kelvoran
