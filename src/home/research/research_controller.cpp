/*
 * Runs the research screen: pointer and wheel input choose a tab, select an icon or scroll a half,
 * and the drawing follows from the state this leaves. The chosen tab decides which entries
 * BuildGrid turns into icon actors, and selecting one of those opens its page on the right. An
 * open page and a selected icon belong together, so ClearSelection drops both and SelectIconAt
 * sets both.
 */
#include "home/research/research_controller.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "home/base/arrival.h"
#include "home/base/buttons.h"
#include "home/research/research_icon.h"
#include "hud/screen/badges.h"

namespace kelvoran {
namespace {

constexpr double kUnderTheIcons = 10;
constexpr int kColumns = 2;
// Counted over the whole display, though the grid fills only its left half. At a width of 1200 a
// cell is 200 wide and the two columns are centred on 200 and 400, which leaves 100 free at either
// side of the half.
constexpr double kCellsAcross = 6;
constexpr double kWheelStep = 100;

Color TabColor(ResearchType tab) { return tab == ResearchType::Bio ? kCyan : kOrange; }

}  // namespace

void obj_ResearchController::OnCreate() {
  obj_AdminRoomControllerParent::OnCreate();
  StartAdminRoom();
  depth = kUnderTheIcons;
  SetBackdrop(spr_BackdropResearch);
  CreateAdminBack();
  // Must be set before BuildGrid, which reads it to choose the entries.
  selectedTab = TheState().PlayerRoom == Level::Space ? ResearchType::Tech : ResearchType::Bio;
  BuildGrid();
}

void obj_ResearchController::OnPointer(const PointerEvent& event) {
  // Forgets the drag before the return below; otherwise the next hold would scroll by the whole
  // distance from where the last one ended.
  if (TheStage().OnPanel || event.kind == PointerEvent::Kind::Released) prevMouseY.reset();
  if (TheStage().OnPanel) return;
  if (event.kind == PointerEvent::Kind::Held) Drag(event.at);
  if (event.kind == PointerEvent::Kind::Pressed) Press(event.at);
  // Icons can be scrolled under the tab bar, so a release on the bar must not reach them.
  if (event.kind == PointerEvent::Kind::Released && event.at.y >= TabBarHeight()) SelectIconAt(event.at);
}

void obj_ResearchController::OnStep() {
  obj_AdminRoomControllerParent::OnStep();
  TheStage().ShadowDir += 1;
  if (!TheStage().OnPanel) Scroll(TheInput().PointerAt().at, kWheelStep * TheInput().Wheel());
}

void obj_ResearchController::OnDraw(Canvas& canvas) {
  const double middle = w / 2;
  const Color tabColor = TabColor(selectedTab);
  // Frosted glass in front of the tanks, and smoked glass behind the text.
  canvas.Rectangle({0, 0, middle, h}, {Mix(kWhite, tabColor, 0.4), 0.14});
  canvas.Rectangle({middle, 0, w, h}, {kDarkGrey, 0.6});
  canvas.Rectangle({middle, 0, middle + 8, h}, kBlack);
  canvas.Rectangle({middle + 2, 0, middle + 6, h}, tabColor);
  if (page) {
    page->Draw(canvas, tabColor);
  } else {
    DrawTextShadow(canvas, {0.75 * w, h / 2}, "SELECT A RESEARCH",
                   {.color = tabColor, .scale = 1.5 * mainScale});
  }
}

void obj_ResearchController::OnDrawScreen(Canvas& canvas) {
  const double inset = TabBarHeight() / 2;
  canvas.Rectangle({0, 0, w / 2, TabBarHeight()}, kBlack);
  const GameState& state = TheState();
  DrawTab(canvas, ResearchType::Tech, 0, "Scrap",
          inset + ResourceBadges::Reach(state.RefinedScrap, mainScale));
  DrawTab(canvas, ResearchType::Bio, w / 4, "Essence",
          w / 4 + inset + ResourceBadges::Reach(state.PointsLeft, mainScale));
  // The badges come after the tabs, whose faces would otherwise cover them. They start from the
  // same inset that the reaches above are reckoned from.
  badges.DrawTech(canvas, {inset, inset});
  badges.DrawPower(canvas, {w / 4 + inset, inset});
}

void obj_ResearchController::BuildGrid() {
  TheWorld().RemoveAll<obj_ResearchIcon>();
  const double iconWidth = w / kCellsAcross;
  int colCount = 0;
  for (const ResearchEntry& entry : selectedTab == ResearchType::Bio ? BioEntries() : TechEntries()) {
    // A kind not yet researched takes no cell, so the grid has no gaps. The fifth icon shown has a
    // count of 4, which gives column 0 and row 2, centred at 1 and 3 icon widths.
    if (TheState().ResearchOf(entry.kind).level <= 0) continue;
    const int column = colCount % kColumns;
    const int row = colCount / kColumns;
    TheWorld().Create<obj_ResearchIcon>(Vec2{column + 1.0, row + 1.0} * iconWidth, selectedTab, entry,
                                        iconWidth);
    ++colCount;
  }
}

void obj_ResearchController::Press(Vec2 at) {
  if (at.y >= TabBarHeight()) {
    if (page) page->Press(at);
  } else if (at.x < w / 2) {
    ChooseTab(at.x < w / 4 ? ResearchType::Tech : ResearchType::Bio);
  }
}

// Pressing the tab already open closes the page but keeps the grid as far as it was scrolled.
// Another tab builds new icons, which start from the top.
void obj_ResearchController::ChooseTab(ResearchType tab) {
  ClickSound();
  ClearSelection();
  if (tab == selectedTab) return;
  selectedTab = tab;
  BuildGrid();
}

void obj_ResearchController::ClearSelection() {
  page.reset();
  for (auto& icon : TheWorld().All<obj_ResearchIcon>()) icon.selected = false;
}

void obj_ResearchController::SelectIconAt(Vec2 at) {
  auto* icon = TheWorld().Nearest<obj_ResearchIcon>(at);
  // The nearest icon may still lie away from the pointer, and there is none at all while the grid
  // is empty.
  if (icon == nullptr || !icon->IsAt(at)) return;
  ClickSound();
  // Selecting the same icon again leaves its page as it is, scroll included.
  if (icon->selected) return;
  ClearSelection();
  icon->Select();
  page.emplace(selectedTab, icon->entry);
}

// The first hold only notes the height. Holds at 300, 312 and 305 scroll by nothing, 12 and -7.
void obj_ResearchController::Drag(Vec2 at) {
  if (prevMouseY) Scroll(at, at.y - *prevMouseY);
  prevMouseY = at.y;
}

void obj_ResearchController::Scroll(Vec2 pointer, double by) {
  if (pointer.x <= w / 2) {
    for (auto& icon : TheWorld().All<obj_ResearchIcon>()) icon.y += by;
  } else if (page) {
    page->Scroll(by);
  }
}

double obj_ResearchController::TabBarHeight() const { return 100 * mainScale; }

void obj_ResearchController::DrawTab(Canvas& canvas, ResearchType tab, double left, std::string_view label,
                                     double badgeRight) const {
  const Rect cell{left, 0, left + w / 4, TabBarHeight()};
  Rect face = cell.Grown(-3 * mainScale);
  const bool selected = tab == selectedTab;
  if (selected) face.bottom = cell.bottom;
  canvas.Rectangle(face, selected ? TabColor(tab) : kWhite);
  // The label keeps the middle of its tab unless the badge before it reaches there, as a large GUI scale
  // makes it: then it stands in the middle between the badge and the tab's edge, and shrinks if it must.
  const double gap = 10 * mainScale;
  TextLook look{.scale = 1.5 * mainScale};
  // What is left between badge and edge, less a gap at each side. With a GUI scale of 1, a tab
  // from 0 to 480 and a badge reaching 200, that is 470 - 210 = 260. The lower limit on the scale
  // ends the loop even if there is no room at all.
  const double room = cell.right - gap - (badgeRight + gap);
  while (MeasureText(label, look).x > room && look.scale > mainScale / 4) look.scale *= 0.98;
  // The leftmost middle at which the label clears the badge. A label 200 wide beside a badge
  // reaching 60 needs 170, so it keeps the tab's middle at 240.
  const double clear = badgeRight + gap + MeasureText(label, look).x / 2;
  const double x = cell.Centre().x >= clear ? cell.Centre().x : (badgeRight + cell.right) / 2;
  DrawTextBorder(canvas, {x, cell.Centre().y}, label, look);
}

}  // namespace kelvoran
