/*
 * Lays out one research entry and answers presses on it. Vertical positions all derive from RowY,
 * which Press and Draw share, so what is drawn and what can be pressed move together when Scroll
 * shifts textHeight. showInfo decides which body Draw paints and whether Press looks at the info
 * dots. An entry with an empty sheet has no switch and stays on its lore.
 */
#include "home/research/research_page.h"

#include <algorithm>
#include <string>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

// All at GUI scale 1.
constexpr double kRowHeight = 30;
constexpr double kFontScale = 0.75;
constexpr double kInfoDiameter = 50;
constexpr Vec2 kSwitchSize{100, 50};

constexpr double kSwitchRow = 4;
constexpr double kLoreRow = 6;
constexpr double kSheetRow = 7;
constexpr double kRowsPerStat = 1.5;

double Left() { return DisplaySize().x / 2; }

TextLook DataLook(double mainScale, Align align) {
  return {.scale = kFontScale * mainScale, .font = font_Label, .align = align};
}

}  // namespace

// The level, text, sheet and scale are taken once, here, so an open page does not follow later
// changes to them. The entry is kept by pointer and must outlive the page.
ResearchPage::ResearchPage(ResearchType type, const ResearchEntry& entry)
    : entry(&entry),
      lvl(TheState().ResearchOf(entry.kind).level),
      dataString(ResearchText(type, entry)),
      sheet(SheetOf(entry)),
      mainScale(TheSettings().GlobalScale) {}

void ResearchPage::Press(Vec2 at) {
  if (sheet.empty()) return;
  const Vec2 size = kSwitchSize * mainScale;
  if (PointInRomboid(at, InfoButton(), size.x, size.y)) showInfo = true;
  if (PointInRomboid(at, StatsButton(), size.x, size.y)) showInfo = false;
  if (showInfo) return;
  for (std::size_t line = 0; line < sheet.size(); ++line) {
    // At scale 1 a dot answers within 25 of its centre while the lines stand 45 apart, so
    // neighbours overlap by 5. Returning after the first hit gives such a press to the upper line.
    if (sheet[line].info.empty() || Distance(at, InfoDot(line)) >= kInfoDiameter * mainScale / 2) continue;
    ShowInfo(sheet[line].stat, sheet[line].info);
    return;
  }
}

void ResearchPage::Draw(Canvas& canvas, Color tabColor) const {
  const double middle = 0.75 * DisplaySize().x;
  // The page scrolls up and down as a whole.
  canvas.MarkScrolling(true);
  const TextLook nameLook{.scale = 1.5 * mainScale};
  DrawTextShadow(canvas, {middle, RowY(1)}, entry->name, nameLook);
  // The level stands under the name, lower than its row when a large GUI scale makes the name taller. The
  // top of its line, above its letters, may lie under the name's.
  const std::string level = "Researh lvl: " + std::to_string(lvl);
  const double levelHeight = MeasureText(level, DataLook(mainScale, kCentre)).y;
  const double underName = RowY(1) + MeasureText(entry->name, nameLook).y / 2 + 0.35 * levelHeight;
  // The second row wins until half the name's height plus 0.35 of the level's exceeds 30 x
  // mainScale.
  DrawTextShadow(canvas, {middle, std::max(RowY(2), underName)}, level, DataLook(mainScale, kCentre));
  if (!sheet.empty()) {
    DrawSwitch(canvas, InfoButton(), "Info", showInfo ? tabColor : kWhite);
    DrawSwitch(canvas, StatsButton(), "Stats", showInfo ? kWhite : tabColor);
  }
  if (showInfo) {
    DrawLore(canvas);
  } else {
    DrawSheet(canvas);
  }
  canvas.MarkScrolling(false);
}

// At scale 1 and unscrolled, row 4 lies at 120. textHeight is added after the scaling, so a scroll
// of 10 moves the page by 10 at any scale.
double ResearchPage::RowY(double row) const { return row * kRowHeight * mainScale + textHeight; }

Vec2 ResearchPage::InfoButton() const { return {Left() + DisplaySize().x / 6, RowY(kSwitchRow)}; }

Vec2 ResearchPage::StatsButton() const { return {Left() + DisplaySize().x / 3, RowY(kSwitchRow)}; }

Vec2 ResearchPage::InfoDot(std::size_t line) const {
  return {Left() + kInfoDiameter * mainScale, RowY(kSheetRow + kRowsPerStat * static_cast<double>(line))};
}

void ResearchPage::DrawSwitch(Canvas& canvas, Vec2 at, std::string_view label, Color color) const {
  DrawButton(canvas, at, kSwitchSize.x * mainScale, kSwitchSize.y * mainScale, color);
  DrawTextShadow(canvas, at, label, {.scale = kFontScale * mainScale});
}

void ResearchPage::DrawSheet(Canvas& canvas) const {
  const double diameter = kInfoDiameter * mainScale;
  // A little smaller than they are to the touch, or each would lie on the next.
  const SpriteStyle dotStyle{.scale = 0.75 * diameter / spr_SmallInfo.width};
  for (std::size_t line = 0; line < sheet.size(); ++line) {
    const Vec2 dot = InfoDot(line);
    DrawTextShadow(canvas, dot + Vec2{diameter, 0}, sheet[line].stat, DataLook(mainScale, kMiddleLeft));
    if (!sheet[line].info.empty()) canvas.Draw(spr_SmallInfo, dot, dotStyle);
  }
}

void ResearchPage::DrawLore(Canvas& canvas) const {
  const double diameter = kInfoDiameter * mainScale;
  // On a display 1920 wide at scale 1, the text starts at x 1060 and is given 810 of width, which
  // leaves 50 at the right edge. Without a sheet it takes the switch's row.
  DrawLongTextShadow(canvas, {Left() + 2 * diameter, RowY(sheet.empty() ? kSwitchRow : kLoreRow)}, dataString,
                     Left() - 3 * diameter, kRowHeight / kFontScale, DataLook(mainScale, kTopLeft));
}

}  // namespace kelvoran
