#include "hud/screen/home_buttons.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/respawn.h"
#include "core/toolkit/buttons.h"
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

// Of the respawn cost over the Data button, this far above it at the icons' scale.
constexpr double kCostAbove = 60;
TextLook CostLook(double scale) { return {.color = kRed, .scale = 1.25 * scale, .font = font_Normal}; }

TextLook LabelLook(const HudState& hud) { return {.scale = ReducedScale(hud)}; }

double UsualFigureScale(const HudState& hud) {
  return kFigureScale * ReducedScale(hud) * font_Normal.size / font_NormalBig.size;
}

// From a button's centre down to its label, and up to its figure. The icons follow the window and the offset
// the GUI scale, so at a small scale the two are set apart by what they need, so as not to lie on each other.
double LabelOffset(const HudState& hud) {
  const double figure = MeasureText("0", {.scale = UsualFigureScale(hud), .font = font_NormalBig}).y;
  const double label = MeasureText("Armory", LabelLook(hud)).y;
  return std::max(18 * hud.layout.mainScale, (figure + label) / 4);
}

// The figure above a button, at its largest.
Rect FigureBox(const HudState& hud, Vec2 button) {
  const Vec2 figure = MeasureText("0", {.scale = UsualFigureScale(hud), .font = font_NormalBig});
  return Rect::Around(button - Vec2{0, LabelOffset(hud)}, figure.x, figure.y);
}

void DrawLabel(Canvas& canvas, const HudState& hud, Vec2 at, std::string_view label) {
  DrawTextBorder(canvas, at, label, LabelLook(hud));
}

void DrawFigure(Canvas& canvas, const HudState& hud, Vec2 at, double haul, double balance,
                Color color = kWhite) {
  const bool counting = haul > 0;
  const std::string figure = counting ? "+" + ShownNumber(haul) : ShownNumber(balance);
  // A long figure is made smaller, or it would run into the next button or off the screen.
  const double widest = 0.95 * hud.layout.iconDiameter / MeasureText(figure, {.font = font_NormalBig}).x;
  const TextLook look{.color = counting ? kGreen : color,
                      .scale = std::min(UsualFigureScale(hud), widest),
                      .font = font_NormalBig};
  DrawTextBorder(canvas, at, figure, look);
}

// Beside its button, or further out along that side where it would lie on what the button shows there, and
// inside the screen, which a large mark at a large GUI scale would otherwise reach past.
void DrawHintMark(Canvas& canvas, const HudState& hud, Vec2 button, double side, const Rect& shown) {
  if (!hud.tips) return;
  const TextLook look{.color = kRed, .scale = 2 * hud.layout.mainScale};
  const Vec2 half = MeasureTextBorder("!", look) / 2;
  const Vec2 away = Polar(1, side);
  Vec2 at = button + Polar(hud.layout.tipDist, side);
  if (away.x > 0.5) at.x = std::max(at.x, shown.right + half.x);
  if (away.y < -0.5) at.y = std::min(at.y, shown.top - half.y);
  at = {std::min(at.x, hud.layout.width - half.x), std::min(at.y, hud.layout.height - half.y)};
  DrawTextBorder(canvas, at, "!", look);
}

void DrawData(Canvas& canvas, const HudState& hud, double haul) {
  const GameState& state = TheState();
  const Vec2 at = hud.layout.ulvarinIcon;
  const double scale = ReducedScale(hud);
  const double cost = GetRespawnCost();
  canvas.Draw(spr_CrystalIcon, at, {.frame = ShimmerFrame(), .scale = scale, .alpha = 0.8});
  // It stands over the bars at the foot of the screen, which cuts its lower half off.
  const Vec2 picture = Vec2{double(spr_CrystalIcon.width), double(spr_CrystalIcon.height)} * scale;
  canvas.MarkButton(Rect::Around(at, picture.x, picture.y), Canvas::Press::OnEdge);
  DrawTextBorder(canvas, at - Vec2{0, kCostAbove * scale}, ShownNumber(Round(cost)), CostLook(scale));
  DrawFigure(canvas, hud, at - Vec2{0, 30 * scale}, Round(haul), Round(state.Crystal),
             state.Crystal > cost ? kWhite : kRed);
  DrawLabel(canvas, hud, at, "Data");
  const Vec2 label = MeasureText("Data", LabelLook(hud));

  const bool hasFindings =
      state.UnprocessedProtoplasm > 1 || state.PointsLeft > 1 || ScrapTotal() > kScrapWorthAVisit;
  if (hasFindings && !state.ResearchChecked)
    DrawHintMark(canvas, hud, at, 0, Rect::Around(at, label.x, label.y));
}

void DrawArmory(Canvas& canvas, const HudState& hud, double haul, double angle) {
  const Vec2 at = hud.layout.armoryIcon;
  canvas.Draw(spr_TechButton, at, {.scale = ReducedScale(hud), .angle = angle});
  MarkPicture(canvas, spr_TechButton, at, ReducedScale(hud));
  const Vec2 offset{0, LabelOffset(hud)};
  DrawFigure(canvas, hud, at - offset, Round(haul * kScrapPerPiece), ScrapTotal());
  DrawLabel(canvas, hud, at + offset, "Armory");
  if (!TheState().ScrapChecked && ScrapTotal() > kScrapWorthAVisit)
    DrawHintMark(canvas, hud, at, 90, FigureBox(hud, at));
}

void DrawProtoplasmGUI(Canvas& canvas, const HudState& hud, double haul) {
  const GameState& state = TheState();
  const Vec2 at = hud.layout.skillsIcon;
  const double disc = Round(110 * ReducedScale(hud));
  DrawEssenceDisc(canvas, at, disc);
  canvas.MarkButton(Rect::Around(at, 0.8 * disc, 0.8 * disc), Canvas::Press::Picture, at);
  const Vec2 offset{0, LabelOffset(hud)};
  DrawFigure(canvas, hud, at - offset, haul, state.PointsLeft + std::floor(state.UnprocessedProtoplasm));
  DrawLabel(canvas, hud, at + offset, "Skills");
  if (!state.EssenceChecked && state.CheckSkills) DrawHintMark(canvas, hud, at, 90, FigureBox(hud, at));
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

Rect DataButtonArea(const HudState& hud) {
  const Vec2 at = hud.layout.ulvarinIcon;
  const double scale = ReducedScale(hud);
  const double top = at.y - kCostAbove * scale - MeasureText("0", CostLook(scale)).y / 2;
  const double half = hud.layout.iconDiameter / 2;
  return {at.x - half, top, at.x + half, hud.layout.height};
}

}  // namespace kelvoran
