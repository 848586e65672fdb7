#include "core/toolkit/pause.h"

#include "core/game.h"
#include "core/hud_base.h"
#include "core/saves/secure_save.h"
#include "core/toolkit/modal_panel.h"

namespace kelvoran {

void GoToOptions() {
  if (InRoom(rm_Options) || TheWorld().IsChangingRoom()) return;
  TheStage().PausedRoom = TheWorld().CurrentRoom();
  TheAudio().PauseEffects();
  TheWorld().SetKeepRoom(true);
  TheWorld().GoTo(rm_Options);
}

obj_UnPause::obj_UnPause() { outlivesRooms = true; }

void obj_UnPause::OnRoomStart() {
  RefreshOnPanel();
  if (InRoom(rm_Options)) return;
  TheWorld().SetKeepRoom(false);
  TheWorld().DiscardKeptRoom();
  TheStage().PausedRoom.reset();
  if (HudBase* hud = TheStage().GUI.Get()) hud->tips = TheSettings().ShowTips;
  TheAudio().ResumeEffects();
}

// The options can save the game, and by then the paused room is out of reach.
void obj_UnPause::OnRoomEnd() {
  if (TheWorld().IsRoomKept()) FlushRoom();
}

}  // namespace kelvoran
