/*
 * Runs what happens on the way into and out of the home screens: on entry, a pending respawn, the
 * hints and the resources are settled in that order before the save, and on leaving, the save
 * comes before the change of room.
 */
#include "home/base/arrival.h"

#include <utility>

#include "core/game.h"
#include "core/respawn.h"
#include "core/saves/secure_save.h"
#include "core/toolkit/pop_up.h"
#include "home/research/resource_processing.h"

namespace kelvoran {
namespace {

constexpr double kScrapWorthAVisit = 1000;

// The HUD marks a screen's button until the player has been there with something to do.
void NoteHintSeen(GameState& state) {
  const bool richInScrap = state.RefinedScrap + Refined(state.UnprocessedScrap) > kScrapWorthAVisit;
  if (InRoom(rm_Research)) {
    state.ResearchChecked |= state.UnprocessedProtoplasm > 1 || state.PointsLeft > 1 || richInScrap;
  }
  if (InRoom(rm_Equipment)) state.ScrapChecked |= richInScrap;
  if (InRoom(rm_Abilities)) state.EssenceChecked |= state.CheckSkills;
}

}  // namespace

void StartAdminRoom() {
  TheStage().PrevRoom = TheWorld().CurrentRoom();
  if (std::exchange(TheState().Respawn, false)) SetRespawn();
  // This must come before ProcessResources, since it judges by the scrap and protoplasm still
  // unprocessed.
  NoteHintSeen(TheState());
  ProcessResources();
  if (SecureSave()) PopUp("Progress Saved!", kGreen);
}

void SpawnPlayer() {
  SecureSave();
  TheWorld().GoTo(TheState().PlayerRoom == Level::Planet ? rm_Planet : rm_Space);
}

}  // namespace kelvoran
