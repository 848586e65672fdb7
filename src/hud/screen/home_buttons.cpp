#include "hud/screen/home_buttons.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/respawn.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"
#include "hud/loot_counter.h"
#include "hud/screen/badges.h"

namespace kelvoran {
namespace {

constexpr double techButtonAngleMod = 40 / kSecond;
constexpr double kScrapPerPiece = 100;
// Enough to craft something with.
constexpr double kScrapWorthAVisit = 1000;
constexpr double kFigureScale = 1.5;

double ScrapTotal() { return TheState().RefinedScrap + Round(TheState().UnprocessedScrap * kScrapPerPiece); }

// From a button's centre down to its label, and up to its figure.
Vec2 LabelOffset(const HudState& hud) { return {0, 18 * hud.layout.mainScale}; }

void DrawLabel(Canvas& canvas, const HudState& hud, Vec2 at, std::string_view label) {
  DrawTextBorder(canvas, at, label, {.scale = ReducedScale(hud)});
}

void DrawFigure(Canvas& canvas, const HudState& hud, Vec2 at, double haul, double balance,
                Color color = kWhite) {
  const bool counting = haul > 0;
  const std::string figure = counting ? "+" + ShownNumber(haul) : ShownNumber(balance);
  // A long figure is made smaller, or it would run into the next button or off the screen.
  const double widest = 0.95 * hud.layout.iconDiameter / MeasureText(figure, {.font = font_NormalBig}).x;
  const double usual = kFigureScale * ReducedScale(hud) * font_Normal.size / font_NormalBig.size;
  const TextLook look{
      .color = counting ? kGreen : color, .scale = std::min(usual, widest), .font = font_NormalBig};
  DrawTextBorder(canvas, at, figure, look);
}

void DrawHintMark(Canvas& canvas, const HudState& hud, Vec2 button, double side) {
  if (!hud.tips) return;
  DrawTextBorder(canvas, button + Polar(hud.layout.tipDist, side), "!",
                 {.color = kRed, .scale = 2 * hud.layout.mainScale});
}

void DrawData(Canvas& canvas, const HudState& hud, double haul) {
  const GameState& state = TheState();
  const Vec2 at = hud.layout.ulvarinIcon;
  const double scale = ReducedScale(hud);
  const double cost = GetRespawnCost();
  canvas.Draw(spr_CrystalIcon, at, {.frame = ShimmerFrame(), .scale = scale, .alpha = 0.8});
  DrawTextBorder(canvas, at - Vec2{0, 60 * scale}, ShownNumber(Round(cost)),
                 {.color = kRed, .scale = 1.25 * scale, .font = font_Normal});
  DrawFigure(canvas, hud, at - Vec2{0, 30 * scale}, Round(haul), Round(state.Crystal),
             state.Crystal > cost ? kWhite : kRed);
  DrawLabel(canvas, hud, at, "Data");

  const bool hasFindings =
      state.UnprocessedProtoplasm > 1 || state.PointsLeft > 1 || ScrapTotal() > kScrapWorthAVisit;
  if (hasFindings && !state.ResearchChecked) DrawHintMark(canvas, hud, at, 0);
}

void DrawArmory(Canvas& canvas, const HudState& hud, double haul, double angle) {
  const Vec2 at = hud.layout.armoryIcon;
  canvas.Draw(spr_TechButton, at, {.scale = ReducedScale(hud), .angle = angle});
  DrawFigure(canvas, hud, at - LabelOffset(hud), Round(haul * kScrapPerPiece), ScrapTotal());
  DrawLabel(canvas, hud, at + LabelOffset(hud), "Armory");
  if (!TheState().ScrapChecked && ScrapTotal() > kScrapWorthAVisit) DrawHintMark(canvas, hud, at, 90);
}

void DrawProtoplasmGUI(Canvas& canvas, const HudState& hud, double haul) {
  const GameState& state = TheState();
  const Vec2 at = hud.layout.skillsIcon;
  DrawEssenceDisc(canvas, at, Round(110 * ReducedScale(hud)));
  DrawFigure(canvas, hud, at - LabelOffset(hud), haul,
             state.PointsLeft + std::floor(state.UnprocessedProtoplasm));
  DrawLabel(canvas, hud, at + LabelOffset(hud), "Skills");
  if (!state.EssenceChecked && state.CheckSkills) DrawHintMark(canvas, hud, at, 90);
}

void DrawRelics(Canvas& canvas, const HudState& hud, double haul) {
  if (haul <= 0) return;
  const Vec2 at = hud.layout.lootIcon - Vec2{0, 1.1 * hud.layout.iconDiameter};
  const double scale = ReducedScale(hud);
  const Vec2 apart{0, 15 * scale};
  canvas.Draw(spr_ChestIcon, at, {.frame = ShimmerFrame(), .scale = scale});
  DrawTextBorder(canvas, at - apart, "+" + ShownNumber(Round(haul)),
                 {.scale = kFigureScale * scale, .font = font_Hud});
  DrawTextBorder(canvas, at + apart, "Relic", {.scale = scale, .font = font_Hud});
}

}  // namespace

void HomeButtons::Draw(Canvas& canvas, const HudState& hud, const LootCounter& loot) {
  techButtonAngle += techButtonAngleMod;
  DrawData(canvas, hud, loot.Total(Loot::Crystal));
  DrawArmory(canvas, hud, loot.Total(Loot::Scrap), techButtonAngle);
  DrawProtoplasmGUI(canvas, hud, loot.Total(Loot::Essence));
  DrawRelics(canvas, hud, loot.Total(Loot::Relics));
}

double ReducedScale(const HudState& hud) { return hud.layout.iconScale / 1.3; }

}  // namespace kelvoran
