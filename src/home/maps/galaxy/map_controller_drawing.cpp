// How the galaxy map looks.

#include <cmath>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "home/maps/galaxy/map_controller.h"
#include "home/maps/map_drawing.h"
#include "worldgen/galaxy.h"

namespace kelvoran {
namespace {

constexpr double kCrystalPerSector = 72.5;
constexpr double kNotesLeft = 140;
constexpr int kPulseRiseFrames = 48;
// As shares of a tile's side.
constexpr double kSunWidth = 1.0 / 5;
// A thirtieth of a side less than kIconStep; that is the gap left between neighbours in the
// column.
constexpr double kIconWidth = 1.0 / 6;
constexpr double kIconStep = 1.0 / 5;

// The enemy whom the mission is about still waits in sector 0,0.
bool HasMissionGoal(const GameState& state) {
  return Galaxy::Of(state).EclipsesLast() || IsEmpirePlanet(state, {}, 1, std::nullopt);
}

}  // namespace

// Paints from back to front. The star backdrops get a loop of their own, since one painted in the
// same pass as the tiles' contents could cover what a neighbour has already drawn.
void obj_MapController::OnDraw(Canvas& canvas) {
  const double side = grid.TileSide();
  for (const SectorTile& tile : grid.tiles) {
    canvas.Draw(spr_MapStars, grid.CoordPos(tile.sector), {.scale = side / spr_MapStars.width});
  }
  DrawCrossHairs(canvas, grid.size * LinePulse(), kRed);
  const Color crystal = CrystalColor();
  for (const SectorTile& tile : grid.tiles) DrawTile(canvas, tile, crystal);
  // The shadows of all the lines go down first, so that none falls across a coloured line.
  DrawLines(canvas, true);
  DrawLines(canvas, false);
  DrawPlayerFigure(canvas, figure, grid.CoordPos(TheState().CurrentSector()), 1.5 * kSunWidth * side);
  // Comes after DrawTile has framed this tile in white, so that the pulsing red frame stays on
  // top.
  DrawMapSquare(canvas, grid.CoordPos(grid.mainCoord), LinePulse(), kRed);
}

void obj_MapController::OnDrawScreen(Canvas& canvas) {
  // Measured straight across, not tile by tile: a selection 3 sectors over and 4 up is 5 away and
  // costs 5 * 72.5 = 362.5 crystal.
  const double sectors = std::hypot(selected.x - TheState().SectorX, selected.y - TheState().SectorY);
  controls->DrawNoWormhole(canvas, kNotesLeft);
  controls->Draw(
      canvas,
      {.warpSpeedCost = sectors * kCrystalPerSector, .notesLeft = kNotesLeft, .tips = tips, .arrowDrop = 2});
}

void obj_MapController::DrawTile(Canvas& canvas, const SectorTile& tile, Color crystal) const {
  const double side = grid.TileSide();
  const Vec2 centre = grid.CoordPos(tile.sector);
  const double sunScale = kSunWidth * side / spr_MapSun.width;
  const double turn = -framesShown;
  canvas.Draw(tile.eclipse ? spr_MapDarkSun : spr_MapSun, centre, {.scale = sunScale, .angle = turn});

  // The icons stand in a column down the right side, each in the next free place.
  Vec2 place = centre + Vec2{0.5 - kIconStep, -0.5} * side;
  // Moves on before it returns, which is why the start lies one step above the first icon. The
  // icons come at 0.3 of a side above the centre, then 0.1 above, then 0.1 below.
  const auto nextPlace = [&] { return place += Vec2{0, kIconStep * side}; };
  const auto icon = [&](Sprite picture, Vec2 at, Color color = kWhite) {
    canvas.Draw(picture, at, {.scale = kIconWidth * side / picture.width, .angle = turn, .tint = color});
  };
  if (tile.unfading) {
    icon(spr_MapUnfadingHull, nextPlace(), crystal);
    // Uses `place` again without moving on, as the two pictures make up one icon.
    icon(spr_MapUnfadingFront, place, crystal);
  }
  if (tile.empire) DrawMapLabel(canvas, nextPlace(), "Empire#Weapon", 1.75 * sunScale, kRed);
  // Asked first, because a linked wormhole has `wormHole` set as well and would otherwise get the
  // plain icon.
  if (tile.inverted) {
    icon(spr_MapLinkedWormHole, nextPlace(), crystal);
  } else if (tile.wormHole) {
    icon(spr_MapWormHole, nextPlace());
  }
  if (!tile.eclipse) {
    if (tile.satellite) icon(spr_MapSatellite, nextPlace());
    if (tile.asteroids) icon(spr_MapAsteroids, nextPlace());
    if (tile.convoy) icon(spr_MapChest, nextPlace());
  }
  DrawMapLabel(canvas, centre - Vec2{0.3, 0.4} * side, SectorKey(tile.sector), 2 * sunScale);
  DrawMapSquare(canvas, centre, 1, kWhite);
}

// From the player to the mission's goal, the selection and the route, each of which is framed.
void obj_MapController::DrawLines(Canvas& canvas, bool shadows) const {
  const GameState& state = TheState();
  const Vec2 offset = shadows ? Vec2{1, 1} * grid.size : Vec2{};
  const auto DrawMapLine = [&](Sector to, double widthFactor, Color color) {
    const Paint paint = shadows ? Paint{kBlack, 0.3} : Paint{color};
    const Vec2 end = grid.CoordPos(to) + offset;
    canvas.Line(grid.CoordPos(state.CurrentSector()) + offset, end, grid.size * widthFactor, paint);
    DrawMapSquare(canvas, end, widthFactor, paint);
  };
  if (HasMissionGoal(state)) DrawMapLine({0, 0}, LinePulse(), kRed);
  // Three times as wide as the others and drawn before the route: if both lead to one sector, the
  // green line still shows along the middle of the white one.
  if (tileSelected) DrawMapLine(selected, 3 * LinePulse(), kWhite);
  DrawMapLine({state.SectorRouteX, state.SectorRouteY}, LinePulse(), kGreen);
}

void obj_MapController::DrawMapSquare(Canvas& canvas, Vec2 centre, double widthFactor, Paint paint) const {
  canvas.RectangleOutline(Rect::Around(centre, grid.TileSide(), grid.TileSide()), grid.size * widthFactor,
                          paint);
}

// A triangle wave between 1 and 1.5. Frame 0 is 48 from the peak and gives 1, frame 48 gives 1.5,
// frame 72 gives 1.25 and frame 96 starts over at 1.
double obj_MapController::LinePulse() const {
  const int fromPeak = std::abs(framesShown % (2 * kPulseRiseFrames) - kPulseRiseFrames);
  return 1.5 - 0.5 * fromPeak / kPulseRiseFrames;
}

}  // namespace kelvoran
