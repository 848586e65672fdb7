/*
 * Carries out the droid's orders, from its menu or from the pad, by one table. CommandDroid finds
 * its row by the command's number, and GiveNextCommand finds the row of the standing mode and
 * passes its successor to CommandDroid. Being on automatic is a flag beside the mode, not a mode
 * of its own, so the droid keeps its last mode under it.
 */
#include "hud/orders/droid_commands.h"

#include "actors/droid/droid.h"
#include "actors/talk/talk.h"
#include "core/scores/achievements.h"

namespace kelvoran {
namespace {

// Besides the order of the rows, each mode may appear only once, because GiveNextCommand searches
// by it.
struct CommandRow {
  // Automatic leaves the mode to the droid.
  std::optional<DroidMode> mode;
  Situation answer;
  Achievement achievement;
  DroidCommand nextOnPad;
};

// In the order of DroidCommand.
constexpr CommandRow kCommands[] = {
    {std::nullopt, Situation::Remark, Achievement::DroidAuto, DroidCommand::Scout},
    {DroidMode::Scout, Situation::Scan, Achievement::DroidScout, DroidCommand::Collect},
    {DroidMode::Attack, Situation::Attack, Achievement::DroidAttack, DroidCommand::Auto},
    {DroidMode::Gather, Situation::Gather, Achievement::DroidGather, DroidCommand::Shield},
    {DroidMode::Protect, Situation::Protect, Achievement::DroidProtect, DroidCommand::Attack},
};

// Called only when there is no weapon or it is cooling down, so a droid that has one must be
// waiting for it. The mode is left as it was.
void RefuseAttack(obj_rUrivoParent& droid) {
  droid.modeIsOnAuto = true;
  Talk(droid, Situation::BeamOut,
       droid.HasWeapon() ? "Negative boss, my weapon is cooling down."
                         : "Negative boss, I do not have any weapon equipped.");
}

}  // namespace

void CommandDroid(obj_rUrivoParent& droid, DroidCommand command) {
  GetAttention(droid);
  // Tested before the table is used, so a refused order earns no achievement. The menu is closed
  // by then either way.
  if (command == DroidCommand::Attack && (!droid.HasWeapon() || droid.attackCln > 0)) {
    RefuseAttack(droid);
    return;
  }
  const CommandRow& row = kCommands[static_cast<int>(command)];
  if (row.mode) droid.SetMode(*row.mode);
  droid.modeIsOnAuto = !row.mode;
  AddAchievement(row.achievement);
  Talk(droid, row.answer);
}

void GiveNextCommand(obj_rUrivoParent& droid) {
  // Fixed before the loop, so the mode that CommandDroid sets cannot match a later row and advance
  // twice. When an attack is refused after Shield, the droid is on automatic, and the next press
  // gives Scout.
  const auto standing = droid.modeIsOnAuto ? std::nullopt : std::optional(droid.mode);
  for (const CommandRow& row : kCommands) {
    if (row.mode != standing) continue;
    CommandDroid(droid, row.nextOnPad);
    if (!droid.modeIsOnAuto) droid.ClearTarget();
  }
}

void RecallDroid(obj_rUrivoParent& droid) {
  GetAttention(droid);
  droid.SetMode(DroidMode::Protect);
  // Set after the mode, and unlike the Shield command, which turns automatic off.
  droid.modeIsOnAuto = true;
}

void GetAttention(obj_rUrivoParent& droid) { droid.selected = droid.focus = droid.attacking = false; }

}  // namespace kelvoran
