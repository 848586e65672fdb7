#include "core/start_up.h"

#include "core/game.h"
#include "core/saves/load_game.h"
#include "core/saves/settings_file.h"
#include "core/saves/slots.h"
#include "core/scores/achievements.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/music.h"
#include "core/toolkit/pause.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

// The screens are laid out for this width, and fingers need them a little larger.
constexpr double kLayoutWidth = 1500;
constexpr double kTouchScale = 1.2;
constexpr double kTouchZoomMin = 0.75;

void FitToTheMachine(Settings& settings) {
  settings.GlobalScale = DisplaySize().x / kLayoutWidth;
  settings.TouchScreen = TheGame().services.platform.IsTouchSystem();
  if (settings.TouchScreen) {
    settings.GlobalScale *= kTouchScale;
    settings.ZoomMin = kTouchZoomMin;
  }
  for (int slot = 0; slot < engine::kPadSlots; ++slot) {
    if (TheInput().PadIn(slot).connected) settings.Gamepad = slot;
  }
}

// Whatever pointed into the game that was loaded before.
void ClearStage(Stage& stage) {
  stage.MainPlayer = {};
  stage.MainrUrivo = {};
  stage.LandedShip = {};
  stage.TipTitle.clear();
  stage.TipText.clear();
  stage.CarriedViewLeft = stage.CarriedViewTop = stage.CarriedViewHeight = 0;
}

Room RoomToContinueIn(const GameState& state) {
  if (state.Respawn && !TheStage().OnTitleScreen) return rm_SectorMap;
  return state.PlayerRoom == Level::Planet ? rm_Planet : rm_Space;
}

}  // namespace

void LoadSettings() {
  TheGame().services.platform.SetFullScreen(true);
  SetZoom();
  AchievementsLogin();
  TheWorld().Create<obj_UnPause>({});
  FitToTheMachine(TheSettings());
  SeedFromClock();
  TheWorld().Create<obj_MusicController>({});
  ReadSettingsFile();

  // A slot that cannot be read gives a new world's backdrop, which is never saved.
  const int slot = TheSettings().SaveIndex;
  TheGame().saves->Load(ReadSlot(slot).value_or(SlotTexts{}));
  InitGame(slot);
}

void InitGame(int slot) {
  Game& game = TheGame();
  game.settings.SaveIndex = slot;
  ClearStage(game.stage);
  game.state = LoadGameState(*game.saves, game.state);
  ResetMusic();
  game.world.GoTo(RoomToContinueIn(game.state));
}

void obj_MenuController::OnCreate() { InitGame(TheSettings().SaveIndex); }

}  // namespace kelvoran
