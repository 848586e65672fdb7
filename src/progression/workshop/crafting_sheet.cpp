/*
 * Shows the chosen design's stats as rows, takes the presses that buy or sell points, and draws
 * what they cost. Everything hangs on the workshop's `chosen` order: rows, dots and buttons look
 * it up anew, so choosing or dropping a design needs no message to them. Pointer events only raise
 * a flag in a point button; its next step changes the order, and the rows then draw their numbers
 * from it. A row and the special line take the dots, mark and buttons they created with them when
 * they are removed.
 */
#include "progression/workshop/crafting_sheet.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/gamepad.h"
#include "core/toolkit/glossary.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/workshop/workshop_controller.h"

namespace kelvoran {
namespace {

// Stands for an empty row or special. It must equal the starting `name` of obj_ItemCreationInfo,
// so that SetName leaves a dot alone that has had no name yet.
constexpr std::string_view kNone = "none";
// Frames between two points while a button is held.
constexpr int kRepeatWait = 4;

// Offsets from the middle of the sheet, at GUI scale 1.
constexpr double kDotX = -400;
// The offset farthest to the right. kSheetReach (400) in workshop_controller.cpp leaves room for
// it when the columns are fitted to the screen, so a larger offset needs a larger reach there.
constexpr double kMainMarkX = 370;
constexpr double kNameX = -110;
constexpr double kMinusX = -75;
constexpr double kCountX = -25;
constexpr double kPlusX = 25;
constexpr double kEqualsX = 70;
constexpr double kValueX = 150;
constexpr double kCostX = 290;
constexpr double kRuleLeft = -330;
constexpr double kRuleRight = 360;

// Null without a chosen design, and also for a row past the design's last stat. A result that is
// not null means that `chosen` holds an order.
const StatRow* RowStat(int row) {
  const std::optional<CraftingOrder>& chosen = TheWorkshop().chosen;
  if (!chosen || row >= std::ssize(chosen->Design().Rows())) return nullptr;
  return &chosen->Design().Rows()[row];
}

// RowScale in workshop_controller.cpp measures the total's line with the same 1.2 and the same
// font, so the two must change together.
TextLook SheetText(Align align = kCentre, Color color = kWhite) {
  return {.color = color, .scale = 1.2 * WorkshopLayout().sheet, .font = font_Normal, .align = align};
}

}  // namespace

void obj_ItemCreationInfo::OnCreate() { SetScale(0.4 * WorkshopLayout().sheet); }

void obj_ItemCreationInfo::OnPointerOver(const PointerEvent& event) {
  if (!content || event.kind != PointerEvent::Kind::Pressed || TheStage().OnPanel) return;
  ShowInfo(title, *content);
  if (ThePad().connected) SetCursor(*this);
}

void obj_ItemCreationInfo::SetName(std::string_view shown) {
  // The owners call this on every step; an unchanged name keeps its content and spares the lookup.
  if (shown == name) return;
  name = shown;
  title = name;
  content = name == kNone ? std::nullopt : std::optional(StatInfo(name));
}

void obj_ItemExclamation::OnCreate() {
  obj_ItemCreationInfo::OnCreate();
  sprite = spr_SmallExclamation;
  // Only a title here: OnStep supplies the text, and no stat is looked up by this name.
  name = title = "Main stat";
}

void obj_ItemExclamation::OnStep() {
  if (TheWorkshop().chosen) {
    content =
        "The points spent in the main stat of an item give more benefit than the points spent in any other "
        "stat.";
  } else {
    content.reset();
  }
  obj_ItemCreationInfo::OnStep();
}

void obj_SpecialItemInfo::OnCreate() { dot = &TheWorld().Create<obj_ItemCreationInfo>(Position()); }

void obj_SpecialItemInfo::OnStep() {
  const std::optional<CraftingOrder>& chosen = TheWorkshop().chosen;
  name = chosen ? std::string(chosen->Design().special.name) : std::string(kNone);
  text = chosen ? "Special: " + name : std::string(kNone);
  if (obj_ItemCreationInfo* info = dot.Get()) {
    info->SetName(name);
    // The text is centred on x, so its left edge lies half its width away: a text 200 wide at a
    // sheet scale of 1 puts the dot at x - 130.
    info->MoveTo({x - MeasureText(text, SheetText()).x / 2 - 30 * WorkshopLayout().sheet, y});
  }
}

void obj_SpecialItemInfo::OnDraw(Canvas& canvas) {
  if (TheWorkshop().chosen) DrawTextShadow(canvas, Position(), text, SheetText());
}

void obj_SpecialItemInfo::OnRemove() {
  if (obj_ItemCreationInfo* info = dot.Get()) info->Remove();
}

void obj_PointsParent::OnCreate() {
  const double s = WorkshopLayout().columns;
  dot = &TheWorld().Create<obj_ItemCreationInfo>({x + kDotX * s, y});
  if (First()) mainMark = &TheWorld().Create<obj_ItemExclamation>({x + kMainMarkX * s, y});
}

std::string obj_PointsParent::Name() const {
  const StatRow* stat = RowStat(row);
  return std::string(stat != nullptr ? stat->stat.name : kNone);
}

void obj_PointsParent::OnStep() {
  const bool named = RowStat(row) != nullptr;
  // The two buttons come and go together, so `plus` answers for both. They know only their row
  // number, so the same pair serves the new order when one design directly replaces another.
  if (named && !plus.IsThere()) {
    const double s = WorkshopLayout().columns;
    minus = &TheWorld().Create<obj_MinusPoints>({x + kMinusX * s, y}, row);
    plus = &TheWorld().Create<obj_PlusPoints>({x + kPlusX * s, y}, row);
  } else if (!named) {
    RemoveButtons();
  }
  if (obj_ItemCreationInfo* info = dot.Get()) info->SetName(Name());
}

void obj_PointsParent::OnDraw(Canvas& canvas) {
  const StatRow* stat = RowStat(row);
  if (stat == nullptr) return;
  // A stat was found, so there is an order to read. DrawTotals has no check of its own and relies
  // on this one.
  const CraftingOrder& order = *TheWorkshop().chosen;
  const WorkshopLayout layout;
  const auto at = [&](double offset) { return Vec2{x + offset * layout.columns, y}; };

  if (First()) {
    const Rect band{layout.w / 4, y - 0.45 * layout.rowHeight, layout.w, y + 0.45 * layout.rowHeight};
    canvas.Rectangle(band, {kOrange, 0.3});
    const Vec2 headers{0, -0.8 * layout.rowHeight};
    DrawTextShadow(canvas, at(kValueX) + headers, "Stat", SheetText());
    DrawTextShadow(canvas, at(kCostX) + headers, "Scrap", SheetText());
  }
  DrawTextShadow(canvas, at(kNameX), stat->stat.name, SheetText(kMiddleRight));
  DrawTextShadow(canvas, at(kCountX), std::to_string(order.Points(row)), SheetText());
  DrawTextShadow(canvas, at(kEqualsX), "=", SheetText());
  DrawTextShadow(canvas, at(kValueX), ShownNumber(order.Value(row)), SheetText());
  DrawTextShadow(canvas, at(kCostX), ShownNumber(order.PointCost(row)), SheetText());
  if (last) DrawTotals(canvas);
}

void obj_PointsParent::DrawTotals(Canvas& canvas) const {
  const CraftingOrder& order = *TheWorkshop().chosen;
  const WorkshopLayout layout;
  const double s = layout.sheet;
  const double rowHeight = layout.rowHeight;
  const double across = layout.columns;
  const auto rule = [&](double lineY) {
    canvas.Line({x + kRuleLeft * across, lineY}, {x + kRuleRight * across, lineY}, 2 * s, {kWhite, 0.8});
  };
  const auto total = [&](double lineY, std::string_view label, double amount) {
    DrawTextShadow(canvas, {x + kEqualsX * across, lineY}, label, SheetText(kMiddleRight));
    DrawTextShadow(canvas, {x + kCostX * across, lineY}, ShownNumber(amount), SheetText());
  };
  rule(y + 0.65 * rowHeight);
  total(y + 1.15 * rowHeight, "Base cost", order.BaseCost());
  rule(y + 1.65 * rowHeight);
  // kSheetRows in workshop_controller.cpp counts on these 2.15 row heights, 107.5 at a row height
  // of 50, to keep the line clear of the craft button.
  total(y + 2.15 * rowHeight, "Total Cost", order.TotalCost());
}

void obj_PointsParent::OnRemove() {
  RemoveButtons();
  if (obj_ItemCreationInfo* info = dot.Get()) info->Remove();
  if (obj_ItemExclamation* mark = mainMark.Get()) mark->Remove();
}

void obj_PointsParent::RemoveButtons() {
  for (const Handle<GameObject>& button : {minus, plus}) {
    if (GameObject* instance = button.Get()) instance->Remove();
  }
}

void PointsButton::OnCreate() {
  // Scaled in place, so it must happen only once. The sheet's scale is at most 1.2 times that of
  // the rows: with rows 50 high the radius is at most 24, and 48 across still fits.
  radius *= WorkshopLayout().sheet;
  clickable = true;
}

void PointsButton::OnPointer(const PointerEvent& event) {
  using Kind = PointerEvent::Kind;
  // Comes before the distance test, so the wait also ends when the release is off the button.
  if (event.kind == Kind::Released) wait = 0;
  if (event.kind != Kind::Held && event.kind != Kind::Pressed) return;
  if (!TheStage().OnPanel && Distance(event.inRoom, Position()) < radius) held = true;
}

void PointsButton::OnStep() {
  if (!held) return;
  held = false;
  if (wait > 0) {
    --wait;
    return;
  }
  // Held from frame 0, a button acts there, counts 4 down to 0 in frames 1 to 4, and acts again in
  // frame 5.
  wait = kRepeatWait;
  std::optional<CraftingOrder>& chosen = TheWorkshop().chosen;
  if (!chosen || !Usable()) return;
  ClickSound();
  if (step > 0) {
    chosen->BuyPoint(row);
  } else {
    chosen->SellPoint(row);
  }
}

void PointsButton::OnDraw(Canvas& canvas) {
  const Color rim = Usable() ? kWhite : kDarkGrey;
  canvas.Circle(Position(), radius + 2, kBlack);
  canvas.Circle(Position(), radius, {kBlack, 0.6});
  canvas.CircleOutline(Position(), radius, 3, rim);
  canvas.MarkButton(Bounds());
  const double arm = 0.5 * radius;
  canvas.Line({x - arm, y}, {x + arm, y}, 4, rim);
  if (step > 0) canvas.Line({x, y - arm}, {x, y + arm}, 4, rim);
}

bool PointsButton::Usable() const {
  const std::optional<CraftingOrder>& chosen = TheWorkshop().chosen;
  return chosen && (step > 0 || chosen->Points(row) > 0);
}

}  // namespace kelvoran
