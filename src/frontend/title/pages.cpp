#include "frontend/title/pages.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/game.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr std::string_view kCredits[] = {
    "Produced by#ULVARIN",
    "Concept, design and coding#ULVARIN",
    "Soundtrack#ULVARIN",
    "Art#ULVARIN",
    " ",
    "Other sound sources:",
    "The Fluid (R3) General MIDI sound font",
    "FluidSynth and abcMIDI",
    "Csound",
    " ",
    "Other art sources:",
    "The Play font#Jonas Hecksher, Playtypes#SIL Open Font License",
    "",
    "",
    "FreeType",
    "librsvg",
    "",
    " ",
    "Special Thanks to:",
    "The makers of SDL2, OpenAL Soft, libepoxy,#libvorbis, libogg, libpng and zlib,#on which KELVORAN runs",
    "",
};
constexpr double kCreditsSpacing = 200;

struct Column {
  PlayMode mode;
  std::string_view title;
  // As a share of the display's width.
  double x;
};
constexpr Column kColumns[] = {
    {PlayMode::Assault, "ASSAULT", 1.0 / 6},
    {PlayMode::Darkness, "SURVIVAL", 3.0 / 6},
    {PlayMode::Exploration, "EXPLORATION", 5.0 / 6},
};

// Keeps white lettering clear of a bright level.
constexpr Paint kShade{kBlack, 0.45};

// The columns' titles, all at one scale, as large as the GUI scale makes them unless the widest would then
// reach past its column.
double TitleScale(const TitleLayout& layout) {
  const double room = layout.w / 3 - 20 * layout.s;
  const auto width = [](const Column& column, double scale) {
    return MeasureText(column.title, {.scale = scale}).x;
  };
  const Column& widest =
      *std::ranges::max_element(kColumns, {}, [&](const Column& c) { return width(c, 1.5); });
  double scale = 1.5 * layout.s;
  while (width(widest, scale) > room && scale > layout.s / 4) scale *= 0.98;
  return scale;
}

// A fifth of the way down, unless a large GUI scale would bring the letters of the right column's title up
// under the options gear above it: then the row stands as much lower as keeps them under the gear's foot.
double TitleRow(const TitleLayout& layout, double titleScale) {
  const std::string_view right = kColumns[std::size(kColumns) - 1].title;
  const TextLook look{.scale = titleScale};
  const double clear = layout.GearFoot() - InkDepth(right, look).top + MeasureText(right, look).y / 2;
  return std::max(0.2 * layout.h, clear);
}

void DrawColumn(Canvas& canvas, const TitleLayout& layout, const LocalLeaderboards& scores,
                const Column& column, double titleScale) {
  const double x = column.x * layout.w;
  DrawTextShadow(canvas, {x, TitleRow(layout, titleScale)}, column.title, {.scale = titleScale});

  double y = 0.3 * layout.h;
  const auto cell = [&](double offset, std::string_view text, Align align) {
    DrawTextShadow(canvas, {x + offset, y}, text, {.scale = layout.s, .font = font_Label, .align = align});
  };
  for (const LeaderboardEntry& entry : scores.at(static_cast<int>(column.mode))) {
    if (!entry.name.empty()) cell(-layout.w / 8, entry.name, kMiddleLeft);
    if (entry.score != 0) cell(layout.w / 8, ShownNumber(entry.score), kMiddleRight);
    y += 0.06 * layout.h;
  }
}

}  // namespace

double CreditsLength(const TitleLayout& layout) {
  return std::size(kCredits) * kCreditsSpacing * layout.s + layout.h;
}

void DrawCredits(Canvas& canvas, const TitleLayout& layout, double creditsY) {
  canvas.Fill(kShade);
  Vec2 at{layout.w / 2, layout.h - creditsY};
  canvas.MarkScrolling(true);
  for (const std::string_view entry : kCredits) {
    if (!entry.empty()) DrawTextShadow(canvas, at, entry, {.scale = 1.5 * layout.s});
    at.y += kCreditsSpacing * layout.s;
  }
  canvas.MarkScrolling(false);
}

void DrawLeaderboard(Canvas& canvas, const TitleLayout& layout, const LocalLeaderboards& scores) {
  canvas.Fill(kShade);
  DrawTextShadow(canvas, {layout.w / 2, 0.1 * layout.h}, "LEADERBOARDS", {.scale = 1.75 * layout.s});
  for (const double x : {layout.w / 3, layout.w * 2 / 3})
    canvas.RoundRectangle({x - 5, 0.3 * layout.h, x + 5, 0.9 * layout.h}, kWhite);
  const double titleScale = TitleScale(layout);
  for (const Column& column : kColumns) DrawColumn(canvas, layout, scores, column, titleScale);
}

}  // namespace kelvoran
