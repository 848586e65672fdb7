/*
 * Marks the planet that the ship can land on and shows icons of what planets hold. FindPlanetBelow
 * sets playerIn, which stands until its next call. DrawLandingMarks reads it on each draw, to show
 * the prompt and to move the planet's iconScale up or down, and that scale then sizes and places
 * the icons.
 */
#include "hud/layers/landing_marks.h"

#include <algorithm>
#include <array>

#include "actors/ai/targeting.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/tap_prompt.h"
#include "hud/layers/marker_colors.h"
#include "hud/layers/planet_info.h"
#include "space/bodies/planet.h"

namespace kelvoran {
namespace {

// From the planet's rim.
constexpr double kLandingReach = 200;
// The first icon lies straight ahead and the others beside it, this many of their radii to the right.
constexpr std::array kIconSlots{0.0, 2.2, -2.2};

// One scale both sizes the icon and moves it out from the planet's middle, so at scale 1 its white
// disc touches the planet's rim from outside. Neighbours stand 2.2 radii apart, where two rims of
// 1.1 radii just meet. The slot must be 0 to 2, as at() throws beyond that.
void DrawPlanetIcon(Canvas& canvas, const obj_Planet& planet, Vec2 ship, int slot, Sprite icon, Color rim,
                    double frame) {
  const double radius = obj_Planet::iconWidth * planet.iconScale;
  const double ahead = Direction(ship, planet.Position());
  const Vec2 at = planet.Position() + Polar(planet.HalfWidth() * planet.iconScale + radius, ahead) +
                  Polar(kIconSlots.at(slot) * radius, ahead - 90);
  canvas.Circle(at, 1.1 * radius, rim);
  canvas.Circle(at, radius, kWhite);
  canvas.Draw(icon, at, {.frame = frame, .scale = planet.iconScale});
}

void DrawIcons(Canvas& canvas, const obj_Planet& planet, Vec2 ship) {
  int slot = 0;
  const auto draw = [&](Sprite icon, Color rim, double frame = 0) {
    // Only an icon that is drawn uses up a slot: with just a crystal and a chest, the crystal gets
    // slot 0 and the chest slot 1.
    DrawPlanetIcon(canvas, planet, ship, slot++, icon, rim, frame);
  };
  const PlanetInfo info = PlanetInfo::Of(planet, planet.satelliteState);
  if (info.antenna) draw(spr_AntennaIcon, signalColor);
  if (info.crystal) {
    const int shimmer = TheRandom().Whole(spr_CrystalIcon.frames - 1);
    draw(spr_CrystalIcon, CrystalColor(), shimmer);
  }
  if (info.distress) draw(spr_DistressIcon, sosColor);
  if (info.chest) draw(spr_ChestIcon, chestColor);
}

}  // namespace

void FindPlanetBelow(const Instance& ship) {
  const obj_Planet* below = NearestInstance<obj_Planet>(ship, ship.Position(), kLandingReach);
  // Writes every planet, so the one left behind loses its flag; a null result clears them all.
  for (auto& planet : TheWorld().All<obj_Planet>()) planet.playerIn = &planet == below;
}

void DrawLandingMarks(Canvas& canvas, bool eclipse) {
  const obj_Player* ship = TheStage().MainPlayer.InPlay();
  if (ship == nullptr) return;
  for (auto& planet : TheWorld().All<obj_Planet>()) {
    // Once the landing has begun there is no HUD to take the tap.
    if (planet.playerIn && TheStage().GUI.IsInPlay())
      DrawTapPrompt(canvas, planet.Position(), "Tap#To Land", {.scale = 1.5});
    // An eclipse skips the growth as well, so the icons come back at the size they had.
    if (eclipse) continue;
    const double growth = planet.playerIn ? obj_Planet::iconScaleIncrement : -obj_Planet::iconScaleIncrement;
    planet.iconScale = std::clamp(planet.iconScale + growth, 0.0, obj_Planet::maxIconScale);
    if (planet.iconScale > 0) DrawIcons(canvas, planet, ship->Position());
  }
}

}  // namespace kelvoran
