#include "progression/workshop/workshop_controller.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/texts.h"
#include "progression/armory_state.h"
#include "progression/workshop/craft_button.h"
#include "progression/workshop/crafting_sheet.h"
#include "progression/workshop/creation_buttons.h"

namespace kelvoran {
namespace {

// The design on show fits this box, at GUI scale 1.
constexpr Vec2 kDesignBox{380, 380};
// The design and the pad's frame lie behind every control.
constexpr double kBehindControls = 40;
// Between two section tabs, at GUI scale 1.
constexpr double kTabGap = 20;

template <class Control>
void RemoveAll() {
  for (auto& control : TheWorld().All<Control>()) control.Remove();
}

}  // namespace

// The height that the whole screen takes at a gap scale of 1.
constexpr double kLayoutHeight = 843;
// How far the crafting sheet reaches right of its centre at a column scale of 1: past the main stat's mark.
constexpr double kSheetReach = 400;
// At a row scale of 1, from the designs to the middle of the first row, and from there to the middle of the
// total of five rows.
constexpr double kSheetDrop = 120;
constexpr double kSheetRows = 4 * 50 + 2.15 * 50;
// The most that the sheet's scale may exceed the rows' scale, so that the buttons of neighbouring rows stay
// apart.
constexpr double kSheetToRows = 1.2;
// The craft button's height before the GUI scale.
constexpr double kCraftHeight = 70;

// The gap scale, or less where the total's line would reach the craft button.
double RowScale(double room, double s, double v) {
  const double halfTotal = MeasureText("0", {.scale = 1.2, .font = font_Normal}).y / 2;
  double rows = room / (kSheetDrop + kSheetRows + kSheetToRows * halfTotal);
  if (kSheetToRows * rows > s) rows = (room - s * halfTotal) / (kSheetDrop + kSheetRows);
  return std::min({v, s, rows});
}

WorkshopLayout::WorkshopLayout()
    : w(DisplaySize().x),
      h(DisplaySize().y),
      s(TheSettings().GlobalScale),
      v(std::min(s, h / kLayoutHeight)),
      tabsY(12 * v + 50 * s),
      kindsY(tabsY + 75 * s + 15 * v),
      designsY(kindsY + 50 * s + 15 * v),
      sheetX(2 * w / 3),
      rows(RowScale(CraftTop() - (designsY + 25 * s), s, v)),
      sheet(std::min(s, kSheetToRows * rows)),
      columns(std::min(sheet, (w - sheetX) / kSheetReach)),
      firstRowY(designsY + 25 * s + kSheetDrop * rows),
      rowHeight(50 * rows) {}

double WorkshopLayout::CraftY() const { return h - 15 * v - kCraftHeight / 2 * s; }

double WorkshopLayout::CraftTop() const { return CraftY() - kCraftHeight / 2 * s; }

void obj_EquipmentCreationController::OnCreate() {
  obj_AdminRoomControllerParent::OnCreate();
  depth = kBehindControls;
  AddaptView();
  SetBackdrop(spr_BackdropWorkshop);
  const WorkshopLayout layout;
  int place = 0;
  for (const CraftSection tab : {CraftSection::PersonalGear, CraftSection::ShipParts, CraftSection::rUrivo}) {
    auto& button = TheWorld().Create<obj_CreationSectionParent>({w * ++place / 4, layout.tabsY}, tab);
    // At a large GUI scale the tabs would reach into each other.
    button.width = std::min(button.width, w / 4 - kTabGap * layout.s);
    if (TheArmory().WorkshopSection != tab) continue;
    button.Choose();
    section = tab;
  }
  chosen.reset();
  TheWorld().Create<obj_BackToEquipment>(BackArrowPlace());
  TheStage().Cursor = TheStage().FirstCursor = TheWorld().First<obj_CreationSectionParent>();
}

void obj_EquipmentCreationController::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  GamepadCursor();
  AddaptView();
  designFrame += 0.25;
}

void obj_EquipmentCreationController::OnDraw(Canvas& canvas) {
  DrawDesign(canvas);
  DrawGamepadCursor(canvas);
}

void obj_EquipmentCreationController::OnDrawScreen(Canvas& canvas) {
  // Between the last tab and the arrow, made smaller where they stand close.
  const double tabEnd = 3 * w / 4 + 150 * mainScale;
  const double arrow = BackArrowPlace().x - 60 * mainScale;
  const double size = std::clamp((arrow - tabEnd) / (100 * mainScale), 0.5, 1.0);
  // Where a large scale narrows the tabs, that middle lies on the arrow's point. The badge then moves by the
  // least that keeps it between the last tab and the arrow as they are drawn.
  const double reach = ResourceBadges::Reach(TheState().RefinedScrap, size);
  double tab = 0;
  for (const auto& button : TheWorld().All<obj_CreationSectionParent>())
    tab = std::max(tab, button.Bounds().right);
  const double arrowPoint = BackArrowPlace().x - spr_ArrowBack.width * mainScale / 2;
  const double x = std::max(std::min((tabEnd + arrow) / 2, arrowPoint - reach), tab + reach);
  badges.DrawTech(canvas, {x, WorkshopLayout().tabsY}, size);
}

void obj_EquipmentCreationController::GoBack() { TheWorld().GoTo(rm_Equipment); }

void obj_EquipmentCreationController::DrawDesign(Canvas& canvas) const {
  if (!chosen) return;
  const Sprite picture = chosen->Design().SidePicture();
  // A hull is seen from the side nose up, and lies down here.
  const bool lying = chosen->Design().CASEID == CraftKind::Hull;
  const Vec2 size{static_cast<double>(lying ? picture.height : picture.width),
                  static_cast<double>(lying ? picture.width : picture.height)};
  const Vec2 box = kDesignBox * mainScale;
  const double scale = std::min(box.x / std::max(size.x, 1.0), box.y / std::max(size.y, 1.0));
  canvas.Draw(picture, {w / 4, 2 * h / 3},
              {.frame = designFrame, .scale = scale, .angle = lying ? 90.0 : 0.0});
}

obj_EquipmentCreationController& TheWorkshop() {
  return *TheWorld().First<obj_EquipmentCreationController>();
}

void CreateCreationButtons(int rows) {
  ClearItemCreation();
  rows = rows > 4 ? 5 : 4;
  const WorkshopLayout layout;
  TheWorld().Create<obj_SpecialItemInfo>({layout.sheetX, layout.firstRowY - 1.7 * layout.rowHeight});
  for (int row = 0; row < rows; ++row) {
    TheWorld().Create<obj_PointsParent>({layout.sheetX, layout.firstRowY + row * layout.rowHeight}, row,
                                        row == rows - 1);
  }
  TheWorld().Create<obj_CreateItemButton>({layout.w / 2, layout.CraftY()});
}

void ClearItemCreation() {
  ResetItemCreation();
  RemoveAll<obj_PointsParent>();
  RemoveAll<obj_SpecialItemInfo>();
  RemoveAll<obj_DesignCreationButton>();
  RemoveAll<obj_CreateItemButton>();
}

void ResetItemCreation() { TheWorkshop().chosen.reset(); }

void obj_BackToEquipment::GoBack() { TheWorld().GoTo(rm_Equipment); }

}  // namespace kelvoran
