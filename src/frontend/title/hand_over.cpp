#include "frontend/title/hand_over.h"

#include "core/game.h"
#include "core/saves/slots.h"
#include "core/toolkit/info_panel.h"

namespace kelvoran {
namespace {

// A damaged settings file can hide a game from the list. It is set aside, not overwritten.
bool ClearForNewGame(int slot) {
  const SlotStatus status = CheckSlot(slot);
  if (status == SlotStatus::Unreadable) return false;
  if (status != SlotStatus::Empty && !SetSlotAside(slot)) return false;
  // A full disk does not forbid playing: the first save reports it.
  BeginSlot(slot);
  return true;
}

}  // namespace

bool HandOverTo(const SlotChoice& choice) {
  const int slot = choice.iniIndex;
  if (!(choice.newGame ? ClearForNewGame(slot) : LoadSlot(slot))) return false;

  TheStage().OnTitleScreen = false;
  Settings& settings = TheSettings();
  settings.SaveIndex = slot;
  if (slot >= settings.SavesUsed) ++settings.SavesUsed;

  // For a continued game these are only the defaults, under what its slot has stored.
  Mission& mission = TheState();
  mission.Permadeath = true;
  if (choice.newGame) mission = *choice.newGame;
  if (mission.GameMode == PlayMode::Training) mission.Permadeath = false;

  TheWorld().GoTo(rm_Transition);
  return true;
}

void ShowSlotTrouble() {
  ShowInfo("Save Unavailable",
           "This slot's file cannot be read or changed just now, so it has been left as it is.##Check the "
           "folder of the saved games, and start KELVORAN again.");
}

}  // namespace kelvoran
