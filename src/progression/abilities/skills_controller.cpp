#include "progression/abilities/skills_controller.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/sprites.h"
#include "core/ability_table.h"
#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"
#include "home/base/arrival.h"
#include "home/base/chronian_menu.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/ability_node.h"
#include "progression/abilities/reset_abilities.h"
#include "progression/abilities/skills.h"

namespace kelvoran {
namespace {

// Behind the Chronians and everything else.
constexpr double kBackgroundDepth = 1000;
constexpr int kNodesARow = 5;

// As shares of the display's height.
constexpr double kActiveTitle = 0.145;
constexpr double kActiveBand = 0.265;
constexpr double kPassiveTitle = 0.55;
constexpr double kPassiveBand = 0.67;
constexpr double kRowGap = 0.14;

constexpr double kTitlePieceWidth = 75;

}  // namespace

void obj_AbilitiesAdminController::OnCreate() {
  obj_AdminRoomControllerParent::OnCreate();
  StartAdminRoom();
  depth = kBackgroundDepth;
  CreateMenuChronians();
  Stage& stage = TheStage();
  stage.CaseSelected = {};
  stage.OnPanel = false;
  if (ThePad().connected) stage.BackRoom = rm_Admin;
  TheWorld().Create<obj_AdminBackAbilities>(BackArrowPlace());
  TheWorld().Create<obj_ResetAbilities>({w / 2, h - 50 * mainScale});
  CreateAbilityCases();
  CreateNodes();
  stage.Cursor = stage.FirstCursor = TheWorld().First<obj_AbilityNode>();
  stage.Loading = false;
}

void obj_AbilitiesAdminController::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  if (std::exchange(firstStep, false)) {
    for (auto& node : TheWorld().All<obj_AbilityNode>()) node.ReadCount();
  }
  if (TheInput().KeyOf(Key::Backspace).held) SaveAbilities();
  if (ThePad().ButtonOf(engine::PadControl::B).released) LeaveForHub();
  GamepadCursor();
}

void obj_AbilitiesAdminController::OnSecureSave() { SaveAbilities(); }

// Also on the way to the options screen, from which the player may leave for play.
void obj_AbilitiesAdminController::OnRoomEnd() {
  obj_AdminRoomControllerParent::OnRoomEnd();
  SaveAbilities();
}

void obj_AbilitiesAdminController::OnDraw(Canvas& canvas) {
  const Vec2 centre{w / 2, h / 2};
  canvas.Circle(centre, Distance({}, centre), kCyan, kBlack);
  DrawBandTitle(canvas, " Active ", kActiveTitle * h);
  DrawBandTitle(canvas, " Passive ", kPassiveTitle * h);
  DrawGamepadCursor(canvas);
}

void obj_AbilitiesAdminController::OnDrawScreen(Canvas& canvas) {
  const double top = 55 * mainScale;
  const double gap = 150 * mainScale;
  badges.DrawChronian(canvas, {w / 2 - gap, top});
  badges.DrawPower(canvas, {w / 2, top});
  badges.DrawCrystal(canvas, {w / 2 + gap, top});
}

void obj_AbilitiesAdminController::GoBack() {
  SaveAbilities();
  SpawnPlayer();
}

void obj_AbilitiesAdminController::CreateNodes() const {
  std::vector<AbilityId> bands[2];
  for (int i = 0; i < kAbilities; ++i) {
    const auto ability = static_cast<AbilityId>(i);
    if (SoldInSkillsRoom(ability)) bands[AbilityActive(ability) ? 0 : 1].push_back(ability);
  }
  const double tops[2] = {kActiveBand * h, kPassiveBand * h};
  for (int band = 0; band < 2; ++band) {
    for (int place = 0; place < std::ssize(bands[band]); ++place) {
      TheWorld().Create<obj_AbilityNode>(AbilityNodePlace(place, tops[band], {w, h}), bands[band][place]);
    }
  }
}

void obj_AbilitiesAdminController::LeaveForHub() const {
  SaveAbilities();
  TheStage().OnPanel = false;
  TheWorld().GoTo(rm_Admin);
}

void obj_AbilitiesAdminController::DrawBandTitle(Canvas& canvas, std::string_view title, double top) const {
  // Half of the pieces on either side, so that the line stays clear of the hotbar's columns; at a large GUI
  // scale fewer, for the same reason.
  const TextLook look{.scale = 1.5 * mainScale};
  const double room = w - 4 * AbilityCasePlace(0, {w, h}).x;
  const auto line = [&](int pieces) {
    std::string run;
    for (int piece = 0; piece < pieces / 2; ++piece) run += " - ";
    return run + std::string(title) + run;
  };
  int pieces = static_cast<int>(std::floor((w - 150) / kTitlePieceWidth));
  while (pieces > 1 && MeasureTextBorder(line(pieces), look).x > room) pieces -= 2;
  DrawTextBorder(canvas, {w / 2, top}, line(pieces), look);
}

void obj_AdminBackAbilities::OnDraw(Canvas& canvas) {
  const double scale = 1.5 * TheSettings().GlobalScale;
  DrawSilhouette(canvas, spr_ArrowBack, Position() + Vec2{2, 2}, {.scale = 1.05 * scale});
  canvas.Draw(spr_ArrowBack, Position(), {.scale = scale, .tint = kRed});
}

void obj_AdminBackAbilities::GoBack() {
  SaveAbilities();
  TheStage().OnPanel = false;
  obj_AdminBack::GoBack();
}

Vec2 AbilityNodePlace(int place, double bandTop, Vec2 display) {
  const int column = place % kNodesARow;
  const int row = place / kNodesARow;
  return {display.x * (column + 1) / (kNodesARow + 1), bandTop + row * kRowGap * display.y};
}

}  // namespace kelvoran
