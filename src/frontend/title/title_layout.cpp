/*
 * Works out the title's measures and draws and tests the shapes that its parts share. The
 * constructor derives the measures from the display's size and the GUI scale. Drawing and hit
 * tests then use the same sizes and centres, so that taps match what is seen.
 */
#include "frontend/title/title_layout.h"

#include <algorithm>
#include <array>

#include "assets/sprites.h"
#include "core/palette.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/shapes.h"

namespace kelvoran {
namespace {

constexpr double kRingWidth = 10;
constexpr Vec2 kShadow{3, 3};
// A sun or a snowfield may lie right behind the lettering.
constexpr Paint kSmokedGlass{kBlack, 0.78};

// The corners of the button shape, round and back to the first.
std::array<Vec2, 7> Outline(double w, double h) {
  // The sides slant at 45 degrees: 160 by 60 gives a = 50, so the top edge runs from -50 to 50 and
  // the tips lie at -80 and 80. With a width below the height, a would turn negative and the
  // outline would cross itself.
  const double a = (w - h) / 2;
  return {{{-w / 2, 0}, {-a, -h / 2}, {a, -h / 2}, {w / 2, 0}, {a, h / 2}, {-a, h / 2}, {-w / 2, 0}}};
}

void DrawRing(Canvas& canvas, Vec2 centre, double w, double h, Color color) {
  const auto outer = Outline(w, h);
  // Taking the same amount off both sizes leaves a unchanged, so the inner edges run parallel to
  // the outer ones.
  const auto inner = Outline(w - 2 * kRingWidth, h - 2 * kRingWidth);
  std::array<Vertex, 2 * outer.size()> strip;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    strip[2 * i] = {centre + outer[i], color};
    strip[2 * i + 1] = {centre + inner[i], color};
  }
  canvas.Strip(strip);
}

Vec2 InfoDotAt(Vec2 faceCentre, double faceWidth) { return faceCentre + Vec2{faceWidth / 2 + 50, 0}; }

}  // namespace

TitleLayout::TitleLayout(Vec2 display, double scale)
    : w(display.x), h(display.y), s(scale), bH(h * s / 7), bW(bH * 8 / 3), yStep(h * s / 5) {
  // The list's column reaches from a slot's skull, beyond its number, to its delete cross.
  const double left = bW / 2 + 100 * s + spr_Skull.width * s / 2;
  const double right = 0.6 * bW + bH / 4;
  const double room = w / 2 - std::max(left, right);
  // At scale 1, a room of 280 gives 280 / 350 = 0.8, and 350 or more gives 1. The lower bound
  // keeps the icons from vanishing when the column leaves no room and the quotient is zero or
  // negative.
  side = std::clamp(room / kSideColumnWidth, s / 4, s);
}

void TitleLayout::DrawFace(Canvas& canvas, Vec2 centre, Color color) const {
  DrawRomboid(canvas, centre, bW, bH, kSmokedGlass);
  DrawRing(canvas, centre + kShadow, bW, bH, kBlack);
  DrawRing(canvas, centre, bW, bH, color);
  canvas.MarkButton(Rect::Around(centre, bW, bH));
}

bool TitleLayout::OnFace(Vec2 point, Vec2 centre) const { return PointInRomboid(point, centre, bW, bH); }

void TitleLayout::DrawInfoDot(Canvas& canvas, Vec2 faceCentre) const {
  DrawWithShadow(canvas, spr_SmallInfo, InfoDotAt(faceCentre, bW), kShadow, {.scale = 0.6 * s});
}

bool TitleLayout::OnInfoDot(Vec2 point, Vec2 faceCentre) const {
  return Distance(point, InfoDotAt(faceCentre, bW)) < 30 * s;
}

double TitleLayout::GearFoot() const { return GearAt().y + spr_Options.height * s / 2; }

void DrawVeil(Canvas& canvas, double opacity) {
  // The overlay's veil rests at -1 between fades, which arrives here as a negative opacity.
  if (opacity > 0) canvas.Fill({kWhite, opacity});
}

}  // namespace kelvoran
