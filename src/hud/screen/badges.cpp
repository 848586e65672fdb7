/*
 * Draws the player's crystal, scrap, essence, Chronian and respawn figures, and explains each when
 * it is pressed. Each Draw method tests the pointer itself, through Press, and builds the long
 * text only on a press. The place passed in must be in the units of the pass given to the
 * constructor, because Press returns the pointer in those units. Scrolling and rotation move on
 * with each draw and not with the clock, so how fast they run depends on how often the badges are
 * drawn.
 */
#include "hud/screen/badges.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/respawn.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "hud/help/tips.h"

namespace kelvoran {
namespace {

constexpr double kPressRadius = 40;
constexpr double kFigureScale = 1.25;
// The essence symbol repeats after this many units.
constexpr double kEssencePeriod = 188;

// Turns a caller's size into the final scale: size 0.5 with a GlobalScale of 2 gives 1. The
// private helpers expect this result, so it must be applied just once.
double ScaleOf(double size) { return size * TheSettings().GlobalScale; }
// Rounded for show only; the comparisons with the player's crystal use the exact cost.
std::string RespawnCostText() { return ShownNumber(Round(GetRespawnCost())); }

void Explain(std::string_view title, const std::string& text) {
  ClickSound();
  ShowInfo(title, text);
}

std::string CrystalText() {
  return "Crystal: " + ShownNumber(TheState().Crystal) + ".##Respawn Cost: " + RespawnCostText() +
         " (10 base plus 10 per minute) crystal.##When you are about to die, your rUrivo makes an emergency "
         "warp to the home dimension, which consumes " +
         RespawnCostText() +
         " crystal. Without enough crystal, your death is permanent. Crystal also resets your psychic "
         "skills, "
         "and fuels the warp-jump from the map room.##" +
         WarpSpeedExplained() + std::string(PermadeathOffText());
}

std::string ScrapText() {
  return "Scrap: " + ShownNumber(TheState().RefinedScrap) +
         ". ##Scrap crafts new gear and ship parts. Destroy different ships and machine enemies: the scrap "
         "of "
         "each makes different gear and parts craftable.";
}

std::string EssenceText() {
  return "Avalible Essence: " + ShownNumber(TheState().PointsLeft) +
         "##Spent Essence: " + ShownNumber(TheState().PlayerPower) +
         "##Essence activates your skills and raises them. Each new level of a skill costs one more essence "
         "than the one before. Your essence grows as you gather monster parts, and the parts of different "
         "monsters unlock different powers.";
}

std::string ChronianText() {
  const int rescued = TheState().ChroniansInShip;
  const std::string opening =
      rescued > 0 ? "You have rescued " + std::to_string(rescued) + " Chronian."
                  : "You have not rescued any Chronian yet. To rescue one, follow an S.O.S signal, hack the "
                    "escape pod that you find there and escort the Chronian to your ship.";
  return opening +
         "##When you enter combat mode, up to 10 Chronian ships appear and fight for you. With more than 10 "
         "rescued, they come back much sooner. They are weak, but faster and more agile than you, and they "
         "benefit from your Shield, Pyro, Cryo and Shock skills.";
}

std::string RespawnText() {
  return "Respawn Cost: " + RespawnCostText() +
         " crystal.##When you are about to die, the Ulvarin device pulls you back to the home dimension, as "
         "long as you have the crystal to pay for it." +
         std::string(PermadeathOffText());
}

}  // namespace

void ResourceBadges::DrawCrystal(Canvas& canvas, Vec2 at, double size) const {
  const double scale = ScaleOf(size);
  if (IsPressed(at, scale)) Explain("Crystal", CrystalText());
  // Has to come before ShimmerFrame, which takes its number from the generator seeded here.
  SeedFromClock();
  canvas.Draw(spr_CrystalIcon, at, {.frame = ShimmerFrame(), .scale = scale / 2, .alpha = 0.8});
  const double crystal = TheState().Crystal;
  // Once the cost too would take the big font, which would lay the two on each other, both keep to the
  // usual one and so to the proportions that they have at smaller scales.
  const std::optional<Font> font = scale >= kBigFontFrom ? std::optional(font_Normal) : std::nullopt;
  DrawTextBorder(
      canvas, at + Vec2{0, 5 * scale}, ShownNumber(crystal),
      {.color = crystal > GetRespawnCost() ? kWhite : kRed, .scale = kFigureScale * scale, .font = font});
  DrawTextBorder(canvas, at - Vec2{0, 20 * scale}, RespawnCostText(),
                 {.color = kRed, .scale = scale, .font = font});
}

double ResourceBadges::Reach(double figure, double size) {
  const double scale = ScaleOf(size);
  // The figure is centred on the badge, so half its width counts. At scale 1 a figure 100 wide
  // reaches 50, while one 60 wide reaches 30 and the icon's 40 wins.
  return std::max(kPressRadius * scale,
                  MeasureText(ShownNumber(figure), {.scale = kFigureScale * scale}).x / 2);
}

void ResourceBadges::DrawTech(Canvas& canvas, Vec2 at, double size) {
  const double scale = ScaleOf(size);
  // One degree-like step per draw, kept between frames, which is why this method is not const.
  techRotation += 1;
  if (IsPressed(at, scale)) Explain("Refined Scrap", ScrapText());
  // Called once for the shadow and once for the icon, so each picks its own random frame while
  // they share scale and rotation.
  const auto style = [&] { return SpriteStyle{TheRandom().Real(7), scale / 2, techRotation}; };
  DrawSilhouette(canvas, spr_TechIcon, at + Vec2{3, 3}, style());
  canvas.Draw(spr_TechIcon, at, style());
  DrawTextBorder(canvas, at, ShownNumber(TheState().RefinedScrap), {.scale = kFigureScale * scale});
}

void ResourceBadges::DrawPower(Canvas& canvas, Vec2 at, double size) const {
  const double scale = ScaleOf(size);
  if (IsPressed(at, scale)) Explain("Essence", EssenceText());
  // At scale 1 this is 90, and DrawEssenceDisc draws its disc with a radius of 0.4 * 90 = 36. The
  // shadow uses the same 0.4 so that it matches the disc.
  const double discSize = Round(90 * scale);
  canvas.Circle(at + Vec2{5, 5}, 0.4 * discSize, {kBlack, ShadowA});
  DrawEssenceDisc(canvas, at, discSize);
  DrawTextBorder(canvas, at, ShownNumber(TheState().PointsLeft), {.scale = kFigureScale * scale});
}

void ResourceBadges::DrawChronian(Canvas& canvas, Vec2 at, double size) const {
  const double scale = ScaleOf(size);
  if (IsPressed(at, scale)) Explain("Chronian", ChronianText());
  // The shadow's offset grows with the scale, so it keeps its proportion to the icon.
  canvas.Draw(spr_ChronianIcon, at + Vec2{5, 5} * scale, {.scale = scale, .tint = kBlack});
  canvas.Draw(spr_ChronianIcon, at, {.scale = scale});
  DrawTextBorder(canvas, at + Vec2{0, 5 * scale}, std::to_string(TheState().ChroniansInShip),
                 {.scale = kFigureScale * scale});
}

// Takes the scale as final: unlike the badges with an icon, it does not multiply it by
// GlobalScale.
void ResourceBadges::DrawRespawnCost(Canvas& canvas, Vec2 at, double scale) const {
  if (const auto press = Press(); press && Rect::Around(at, 160, 40).Surrounds(*press)) {
    Explain("Respawn Cost", RespawnText());
  }
  const std::string cost = "Respawn cost: " + RespawnCostText() + " Crystal";
  if (TheState().Crystal >= GetRespawnCost()) {
    DrawTextBorder(canvas, at, cost, {.color = kRed, .scale = scale});
    return;
  }
  constexpr double kGap = 25;
  // The message starts 25 to the right of the place and the cost ends 25 to its left, which leaves
  // a gap of 50 between them. The skull is scaled to a width of 1.8 * 25 = 45 and so fits in it.
  DrawTextBorder(canvas, at + Vec2{kGap, 0}, "Not enough crystals for respawn...",
                 {.color = kRed, .scale = scale, .align = kMiddleLeft});
  // Drawn anew on each call, up to 3 units either way on both axes, which makes the skull tremble.
  const Vec2 tremble{TheRandom().Real(-3, 3), TheRandom().Real(-3, 3)};
  canvas.Draw(spr_Skull, at + tremble,
              {.scale = 1.8 * kGap / spr_Skull.width, .angle = TheRandom().Real(-5, 1)});
  DrawTextBorder(canvas, at - Vec2{kGap, 0}, cost, {.color = kRed, .scale = scale, .align = kMiddleRight});
}

std::optional<Vec2> ResourceBadges::Press() const {
  const engine::Pointer& pointer = TheInput().PointerAt();
  // An open panel swallows the press, so a badge beneath it cannot open another.
  if (TheStage().OnPanel || !pointer.pressed) return std::nullopt;
  return pass_ == BadgePass::Screen ? pointer.at : TheWorld().PointerInRoom();
}

// Takes a size and applies the GUI scale itself, whereas IsPressed expects a scale that already
// includes it. Both must use kPressRadius, or the radius told to callers would differ from the one
// tested.
double ResourceBadges::PressRadius(double size) { return kPressRadius * ScaleOf(size); }

bool ResourceBadges::IsPressed(Vec2 at, double scale) const {
  const std::optional<Vec2> press = Press();
  return press && Distance(*press, at) < kPressRadius * scale;
}

void DrawEssenceDisc(Canvas& canvas, Vec2 at, double size) {
  double& scroll = TheStage().EssenceY;
  // The scroll is kept in the stage and shared by all discs, so two discs drawn in a frame move it
  // by two. At 188 the second copy of the symbol stands where the first stands at 0, so the return
  // to 0 does not show.
  if (++scroll > kEssencePeriod) scroll = 0;

  canvas.Circle(at, 0.4 * size, kBlack, kCyan);
  const double window = 0.35 * size;
  // The symbol is drawn on a surface of its own so that the cut-out ring trims only the symbol.
  // For size 100 the window is 35, and the ring covers distances from 35 to 70, enough for the
  // square's corners at about 50.
  canvas.OnSurface(Rect::Around(at, 2 * window, 2 * window).Grown(1), 1, [&] {
    for (const double shift : {0.0, kEssencePeriod})
      canvas.Draw(spr_EssenceSymbol, at + Vec2{0, shift - scroll});
    // A ring as broad as the window's radius takes the corners away.
    canvas.CircleOutline(at, 1.5 * window, window, {kBlack, 1, Blend::CutOut});
  });
}

double ShimmerFrame() { return TheRandom().Whole(7); }

}  // namespace kelvoran
