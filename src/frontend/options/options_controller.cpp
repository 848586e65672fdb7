#include "frontend/options/options_controller.h"

#include <algorithm>
#include <string_view>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/settings_file.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "engine/platform/platform.h"
#include "frontend/options/exits.h"
#include "frontend/options/rows.h"
#include "home/base/admin_room_controller.h"

namespace kelvoran {
namespace {

constexpr double kLeft = 1.0 / 3;
constexpr double kMiddle = 0.5;
constexpr double kRight = 2.0 / 3;
// What lies between one thing and the next, and between a thing and the display's edge, at scale 1.
constexpr double kGap = 10;

// Where a thing stands, and the GUI scale at which it is drawn there.
struct Placed {
  Vec2 at;
  double scale;
};

Vec2 RowPlace(double column, int row) {
  return {DisplaySize().x * column, row * (DisplaySize().y - 100) / 8};
}

double LabelHeight(std::string_view label, double scale) {
  return MeasureText(label, {.scale = 1.5 * scale}).y;
}

// The end button stands at the bottom in the middle.
Rect EndButtonBox() {
  const double s = TheSettings().GlobalScale;
  return Rect::Around({DisplaySize().x / 2, DisplaySize().y - 50 * s}, 300 * s, 100 * s);
}

// "Good Graphics" has the last row's left column to itself, with its "!" before the label and its box after
// it. At a large GUI scale that row would run past the display's edge or into the end button: then it is
// drawn smaller, as large as the room between the two allows.
Placed GoodGraphicsPlace() {
  const double s = TheSettings().GlobalScale;
  const Vec2 usual = RowPlace(kLeft, 8);
  // Beyond the row's place: the box, 35 to the right, its radius and its shadow.
  constexpr double kBoxReach = 35 + 25 + 5;
  const double right = std::min(usual.x + kBoxReach * s, EndButtonBox().left - kGap * s);
  // From the "!" before the label to the box's edge. The "!" keeps the GUI scale.
  const auto reach = [&](double scale) {
    return (kBoxReach + 50) * scale + MeasureText(kInterpolation.label, {.scale = 1.5 * scale}).x +
           spr_SmallExclamation.width * 0.4 * s / 2 + 3;
  };
  double scale = s;
  while (reach(scale) > right - kGap * s && scale > s / 4) scale *= 0.98;
  return {{right - kBoxReach * scale, usual.y}, scale};
}

// Where the last row of check boxes stands, and the share of its size at which "rUrivo Talk" is set.
struct LastCheckRow {
  double y;
  double share = 1;
};

// "rUrivo Talk" stands above the end button's left end. Where a large GUI scale would bring its letters down
// onto the button, the whole row, "VSYNC" with it, rises by the least that sets their baseline on the
// button's top, as far as it stays clear of the row above; only what that leaves undone is made up by a
// smaller label.
LastCheckRow LastCheckRowPlace() {
  const double s = TheSettings().GlobalScale;
  const Vec2 usual = RowPlace(kLeft, 7);
  const Rect end = EndButtonBox();
  const std::string_view label = kRurivoTalk.label;
  const auto sinks = [&](double y, double share) {
    const TextLook look{.scale = 1.5 * s * share};
    const Vec2 size = MeasureText(label, look);
    if (usual.x + size.x <= end.left) return 0.0;
    return std::max(0.0, y - size.y / 2 + BaselineDepth(label, look) - end.top);
  };
  const double above = RowPlace(kLeft, 6).y + LabelHeight(kShowTips.label, s) / 2;
  const double room = std::max(0.0, usual.y - LabelHeight(label, s) / 2 - above);
  LastCheckRow row{.y = usual.y - std::min(sinks(usual.y, 1), room)};
  while (sinks(row.y, row.share) > 0 && row.share > 0.25) row.share *= 0.98;
  return row;
}

void CreateRows() {
  engine::World& world = TheWorld();
  const auto at = RowPlace;
  world.Create<obj_SliderRow>(at(kMiddle, 1), kMasterVolume);
  world.Create<obj_SliderRow>(at(kMiddle, 2), kMusicVolume);
  world.Create<obj_SliderRow>(at(kMiddle, 3), kScaleSlider);
  world.Create<obj_SliderRow>(at(kMiddle, 4), kAnalogicScroll);
  world.Create<obj_AntiAliasing>(at(kMiddle, 5));
  world.Create<obj_CheckRow>(at(kLeft, 6), kShowTips);
  const LastCheckRow last = LastCheckRowPlace();
  world.Create<obj_CheckRow>(Vec2{at(kLeft, 7).x, last.y}, kRurivoTalk, std::nullopt, last.share);
  world.Create<obj_CheckRow>(at(kRight, 6), kVibration);
  world.Create<obj_CheckRow>(Vec2{at(kRight, 7).x, last.y}, kVsync);
  const Placed goodGraphics = GoodGraphicsPlace();
  world.Create<obj_CheckRow>(goodGraphics.at, kInterpolation, goodGraphics.scale);
}

// "BACK TO GAME" stands in the top left corner, unless the first row's label reaches in there, as it does at
// a large GUI scale. Then it stands under the back arrow, to the right of the sliders, as large as that
// room allows.
Placed ResumePlace() {
  const Vec2 display = DisplaySize();
  const double s = TheSettings().GlobalScale;
  const Rect corner = Rect::Around({160 * s, 60 * s}, 300 * s, 100 * s);
  const Vec2 firstRow = RowPlace(kMiddle, 1);
  const double labelLeft = firstRow.x - 400 * s;
  const double labelTop = firstRow.y - LabelHeight(kMasterVolume.label, s) / 2;
  if (corner.right + kGap * s <= labelLeft || corner.bottom + kGap * s <= labelTop)
    return {corner.Centre(), s};
  // The sliders reach a quarter of the display's width to the right of the middle, with their frames.
  const double left = display.x * 3 / 4 + 2 * kGap * s;
  const double right = display.x - kGap * s;
  const double scale = std::min(s, (right - left) / 300);
  // Below the reach of the back arrow, which is half as large again as the arrow.
  const double top = BackArrowPlace().y + 0.75 * spr_ArrowBack.height * s + kGap * s;
  return {{(left + right) / 2, top + 50 * scale}, scale};
}

void CreateExits() {
  TheWorld().Create<obj_OptionsBack>(BackArrowPlace());
  TheWorld().Create<obj_GameEnd>(EndButtonBox().Centre());

  const Placed resume = ResumePlace();
  MenuCursor& menu = TheStage();
  menu.Cursor = menu.FirstCursor = &TheWorld().Create<obj_Resume>(resume.at, resume.scale);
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
