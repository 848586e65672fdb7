/*
 * Draws the shapes, labels and figures that the maps have in common, and works out the throb of a
 * circle. Circles and figures are asked for by width, which is divided by the sprite's own width
 * to get a scale. A label either goes where it is told or first asks a LabelRoom for its place.
 */
#include "home/maps/map_drawing.h"

#include <algorithm>
#include <cmath>

#include "actors/items/inventory.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/label_room.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"

namespace kelvoran {

void Pulse::Step() { count_ = std::max(0, count_ - 1); }

// The swing has a ten-frame beat and is weighted by the frames left, so it dies away: a count of
// 20 gives 1 + 0.5 * 20 / 24 = 1.42, a count of 10 gives 1.21, and 0 gives 1, the plain size.
double Pulse::Factor() const { return 1 + std::abs(count_ % 10 - 5) / 10.0 * count_ / kFrames; }

void DrawMapCircle(Canvas& canvas, Vec2 at, double diameter, Color color) {
  canvas.Draw(spr_Circle, at, {.scale = diameter / spr_Circle.width, .tint = color});
}

void DrawShadowedCircle(Canvas& canvas, Vec2 at, double diameter, Color color, double shadow) {
  DrawWithShadow(canvas, spr_Circle, at, {shadow, shadow},
                 {.scale = diameter / spr_Circle.width, .tint = color});
}

void DrawMapLabel(Canvas& canvas, Vec2 at, std::string_view text, double scale, Color color, Color border) {
  DrawTextBorder(canvas, at, text, {.color = color, .shadow = border, .scale = scale, .font = font_Normal});
}

void DrawMapLabel(Canvas& canvas, const MapLabel& label, LabelRoom& room, const void* owner) {
  const TextLook look{.scale = label.scale, .font = font_Normal};
  // With the border, which reaches as far out as the text is scaled, and a little apart from a neighbour on
  // the same line, so that two names do not read as one.
  const Vec2 border{2 * label.scale + 1, 2 * label.scale + 1};
  const Vec2 apart{0.5 * MeasureText(" ", look).x, 0};
  // The answer may differ from the spot asked for, and the label must be drawn there: drawing at
  // label.at would undo the spacing.
  const Vec2 at = room.Place(label.at, MeasureTextBorder(label.text, look) + border + apart, owner);
  DrawMapLabel(canvas, at, label.text, label.scale, label.color, label.border);
}

void DrawCrossHairs(Canvas& canvas, double width, Color color) {
  const Rect view = TheView().Bounds();
  const Vec2 centre = view.Centre();
  canvas.Line({view.left, centre.y}, {view.right, centre.y}, width, color);
  canvas.Line({centre.x, view.top}, {centre.x, view.bottom}, width, color);
}

void DrawButtonLabel(Canvas& canvas, Vec2 at, std::string_view text, double scale, double room, Color color) {
  // The ratio is the largest scale at which the text fits: 120 wide in a room of 90 gives 0.75. A
  // `scale` below that stands, so text is never enlarged to fill the room.
  const double fitted = std::min(scale, room / MeasureText(text, {.font = font_Normal}).x);
  DrawTextShadow(canvas, at, text, {.color = color, .scale = fitted, .font = font_Normal});
}

void DrawPlayerFigure(Canvas& canvas, Sprite figure, Vec2 at, double width) {
  // The character is drawn upright as it is, while a hull picture is turned by a quarter.
  const double angle = figure == spr_UlvarinFrontSmall ? 0 : 90;
  DrawWithShadow(canvas, figure, at, {5, 5}, {.scale = width / figure.width, .angle = angle});
}

Sprite PlayerFigure() {
  if (TheState().PlayerRoom == Level::Planet) return spr_UlvarinFrontSmall;
  const std::optional<WornItem> hull = TheInventory().Worn(EquipmentSlot::Hull);
  return hull ? hull->SPR : spr_ShipZero;
}

}  // namespace kelvoran
