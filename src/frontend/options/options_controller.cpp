#include "frontend/options/options_controller.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/settings_file.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/sounds.h"
#include "engine/platform/platform.h"
#include "frontend/options/exits.h"
#include "frontend/options/rows.h"
#include "home/base/admin_room_controller.h"

namespace kelvoran {
namespace {

void CreateRows() {
  engine::World& world = TheWorld();
  const auto at = [](double column, int row) {
    return Vec2{DisplaySize().x * column, row * (DisplaySize().y - 100) / 8};
  };
  constexpr double kLeft = 1.0 / 3;
  constexpr double kMiddle = 0.5;
  constexpr double kRight = 2.0 / 3;
  world.Create<obj_SliderRow>(at(kMiddle, 1), kMasterVolume);
  world.Create<obj_SliderRow>(at(kMiddle, 2), kMusicVolume);
  world.Create<obj_SliderRow>(at(kMiddle, 3), kScaleSlider);
  world.Create<obj_SliderRow>(at(kMiddle, 4), kAnalogicScroll);
  world.Create<obj_AntiAliasing>(at(kMiddle, 5));
  world.Create<obj_CheckRow>(at(kLeft, 6), kShowTips);
  world.Create<obj_CheckRow>(at(kLeft, 7), kRurivoTalk);
  world.Create<obj_CheckRow>(at(kRight, 6), kVibration);
  world.Create<obj_CheckRow>(at(kRight, 7), kVsync);
  world.Create<obj_CheckRow>(at(kLeft, 8), kInterpolation);
}

void CreateExits() {
  const Vec2 display = DisplaySize();
  const double s = TheSettings().GlobalScale;
  TheWorld().Create<obj_OptionsBack>(BackArrowPlace());
  TheWorld().Create<obj_GameEnd>({display.x / 2, display.y - 50 * s});

  MenuCursor& menu = TheStage();
  menu.Cursor = menu.FirstCursor = &TheWorld().Create<obj_Resume>({160 * s, 60 * s});
  // Or the pad's B would lead to a home screen that was visited earlier.
  menu.BackRoom.reset();
}

void ShowPendingTip() {
  Stage& stage = TheStage();
  if (stage.TipTitle.empty()) return;
  QuestionSound();
  ShowInfo(stage.TipTitle, stage.TipText, /*swallowRelease=*/false);
  stage.TipTitle.clear();
}

}  // namespace

void obj_OptionsController::OnCreate() {
  SetBackdrop(spr_BackdropOptions);
  if (ThePad().connected) TheGame().services.platform.Rumble(TheSettings().Gamepad, 0, 0);
  CreateRows();
  CreateExits();
  ShowPendingTip();
}

void obj_OptionsController::OnKeyReleased(Key key) {
  engine::Platform& platform = TheGame().services.platform;
  if (key == Key::Escape || key == Key::Backspace) ResumePausedRoom();
  if (key == Key::Enter) platform.SetFullScreen(!platform.IsFullScreen());
}

void obj_OptionsController::OnStep() {
  GamepadCursor();
  AddaptView();
  if (ThePad().ButtonOf(engine::PadControl::B).released) ResumePausedRoom();
}

void obj_OptionsController::OnDraw(Canvas& canvas) { DrawGamepadCursor(canvas); }

void obj_OptionsController::OnRoomEnd() {
  TheStage().PausedRoom.reset();
  StoreOptions();
}

}  // namespace kelvoran
