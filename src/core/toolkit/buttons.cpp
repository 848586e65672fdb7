/*
 * Draws the buttons that the screens share, layer by layer from the shadow up, and marks on the
 * canvas where they can be pressed. Most functions leave the input to their caller; the info and
 * alert signs and the options gear also read the pointer and act within the same call, after
 * drawing. The back arrow exists twice, as a picture to draw and as an outline to measure, and the
 * two must agree. ArrowShapes places that outline for the functions that tell how near a point or
 * a box comes to the arrow.
 */
#include "core/toolkit/buttons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/pause.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr Vec2 kIconShadow{3, 3};
constexpr Paint kGloss{kWhite, 0.25};
// Of the info and alert signs, at GUI scale 1.
constexpr double kSignScale = 0.4;
constexpr double kArrowShadow = 1.05;
constexpr Vec2 kArrowShadowOffset{2, 2};
// The back arrow's outline about its middle, at a scale of 1: the head to the left, then the shaft with its
// notched tail; and half the width of the line drawn round it.
constexpr std::array<Vec2, 8> kArrowOutline{
    {{-37, 0}, {-5, -28}, {-5, -12}, {36, -12}, {28, 0}, {36, 12}, {-5, 12}, {-5, 28}}};
// It scales with the arrow: at scale 2 the line reaches 3 to either side of the outline.
constexpr double kArrowRim = 1.5;
// The same, in triangles.
constexpr std::array<std::array<int, 3>, 4> kArrowPieces{{{0, 1, 7}, {2, 3, 4}, {2, 4, 6}, {4, 5, 6}}};

// The arrow and its shadow, each as its outline at that place and scale and the width of its rim.
struct ArrowShape {
  std::array<Vec2, kArrowOutline.size()> outline;
  double rim;
};
// With `at` (100, 50) and scale 2, the arrow's tip lies at (26, 50) with a rim of 3. The shadow's
// middle is (102, 52) and its scale 2.1, which puts its tip at (24.3, 52) with a rim of 3.15.
std::array<ArrowShape, 2> ArrowShapes(Vec2 at, double scale) {
  std::array<ArrowShape, 2> shapes{};
  const std::pair<Vec2, double> layers[] = {{at, scale}, {at + kArrowShadowOffset, kArrowShadow * scale}};
  for (std::size_t layer = 0; layer < shapes.size(); ++layer) {
    const auto [middle, by] = layers[layer];
    for (std::size_t corner = 0; corner < kArrowOutline.size(); ++corner)
      shapes[layer].outline[corner] = middle + (kArrowOutline[corner] * by);
    shapes[layer].rim = kArrowRim * by;
  }
  return shapes;
}

// The outline is not convex, so it is tested triangle by triangle. The rim is left out here: GapTo
// subtracts it from the distance, and Meets adds it to the box.
bool Inside(const ArrowShape& shape, Vec2 point) {
  return std::ranges::any_of(kArrowPieces, [&](const std::array<int, 3>& piece) {
    return engine::InTriangle(point, shape.outline[piece[0]], shape.outline[piece[1]],
                              shape.outline[piece[2]]);
  });
}

// How far a point lies from the shape's rim, 0 within it.
double GapTo(const ArrowShape& shape, Vec2 point) {
  if (Inside(shape, point)) return 0;
  double gap = std::numeric_limits<double>::infinity();
  for (std::size_t corner = 0; corner < shape.outline.size(); ++corner) {
    // The remainder closes the outline, joining corner 7 to corner 0.
    const Vec2 next = shape.outline[(corner + 1) % shape.outline.size()];
    gap = std::min(gap, engine::DistanceToSegment(point, shape.outline[corner], next));
  }
  // A point 1 away from the outline with a rim of 1.5 gives -0.5, which counts as 0.
  return std::max(0.0, gap - shape.rim);
}

// Whether a line from one point to another enters a box. The ends are tested first, since a line
// wholly within the box crosses none of its edges.
bool Crosses(Vec2 from, Vec2 to, const Rect& box) {
  if (box.Surrounds(from) || box.Surrounds(to)) return true;
  const Vec2 corners[] = {
      {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  const auto side = [](Vec2 a, Vec2 b, Vec2 point) {
    return ((b.x - a.x) * (point.y - a.y)) - ((b.y - a.y) * (point.x - a.x));
  };
  for (int edge = 0; edge < 4; ++edge) {
    const Vec2 a = corners[edge];
    const Vec2 b = corners[(edge + 1) % 4];
    // `side` changes sign across a line, so a product below 0 puts two points on opposite sides.
    // Both must hold: the edge's ends lie on either side of the line, and the line's ends on
    // either side of the edge.
    if (side(from, to, a) * side(from, to, b) < 0 && side(a, b, from) * side(a, b, to) < 0) return true;
  }
  return false;
}

bool Meets(const ArrowShape& shape, const Rect& box) {
  // Growing the box by the rim stands in for thickening the outline.
  const Rect grown{box.left - shape.rim, box.top - shape.rim, box.right + shape.rim, box.bottom + shape.rim};
  // A box wholly within the arrow meets no edge of the outline, so its centre is tested. An arrow
  // wholly within the box is found by Crosses, through the ends of its edges.
  if (Inside(shape, grown.Centre())) return true;
  for (std::size_t corner = 0; corner < shape.outline.size(); ++corner) {
    if (Crosses(shape.outline[corner], shape.outline[(corner + 1) % shape.outline.size()], grown))
      return true;
  }
  return false;
}

// What is left of a face once its top and left edges are in shade.
Rect LitPart(Rect face, double shade) {
  face.left += shade;
  face.top += shade;
  return face;
}

// True when it is pressed.
bool DrawSign(Canvas& canvas, Sprite sign, Vec2 at, double scale) {
  // The reach is in display units and does not follow the scale, so a sign drawn small is still as
  // easy to hit.
  constexpr double kReach = 20;
  DrawWithShadow(canvas, sign, at, kIconShadow, {.scale = kSignScale * scale});
  MarkPicture(canvas, sign, at, kSignScale * scale);
  canvas.MarkButton(Rect::Around(at, 2 * kReach, 2 * kReach), Canvas::Press::Reach);
  return PressedNear(at, kReach);
}

}  // namespace

void DrawButton(Canvas& canvas, Vec2 centre, double w, double h, Color rim, Canvas::Press press) {
  const double shade = 3 * TheSettings().GlobalScale;
  const Vec2 shifted = centre + Vec2{shade, shade};
  DrawRomboid(canvas, shifted, w, h, {kBlack, ShadowA});
  DrawRomboid(canvas, centre, w, h, rim);
  DrawRomboid(canvas, centre, 0.9 * w, 0.9 * h, kDarkGrey);
  // Moved by `shade` and smaller by twice that, the gloss keeps its right and bottom edges on the
  // face's and leaves a dark strip at the left and top.
  DrawRomboid(canvas, shifted, 0.9 * w - 2 * shade, 0.9 * h - 2 * shade, kGloss);
  canvas.MarkButton(Rect::Around(centre, w, h), press);
}

void DrawRoundRect(Canvas& canvas, Vec2 centre, double w, double h, Color rim) {
  const double shade = 5 * TheSettings().GlobalScale;
  const Rect box = Rect::Around(centre, w, h);
  // The rim's thickness comes from the width alone, 2 for a width of 100, whatever the height.
  const Rect face = box.Grown(-0.02 * w);
  canvas.RoundRectangle(box.Moved({shade, shade}), kDarkGrey);
  canvas.RoundRectangle(box, rim);
  canvas.RoundRectangle(face, kDarkGrey);
  canvas.RoundRectangle(LitPart(face, shade), kGrey);
  canvas.MarkButton(box);
}

void DrawButtonRectangle(Canvas& canvas, Vec2 centre, double w, double h, Color background) {
  // Both sizes follow the key's height, not the GUI scale, in whole units: a height of 50 gives a
  // shade of 2 and a rim of 3. Below 24 the shade is 0, and below 16 the rim is too.
  const double shade = std::floor(h / 2 / 12);
  const Rect box = Rect::Around(centre, w, h);
  const Rect face = box.Grown(-std::floor(h / 2 / 8));
  canvas.RoundRectangle(box.Moved({shade, shade}), kBlack);
  canvas.RoundRectangle(box, kWhite);
  canvas.RoundRectangle(face, background);
  canvas.RoundRectangle(LitPart(face, shade), kGloss);
  canvas.MarkButton(box);
}

void MarkPicture(Canvas& canvas, Sprite picture, Vec2 at, engine::Scale scale) {
  // A mirrored picture has its origin mirrored too.
  const auto span = [](double from, int origin, int size, double by) {
    // With the origin at 10 in a picture 40 wide, placed at 100, scale 1 spans 90 to 130. Scale -1
    // gives 110 and 70, which the sorting below turns into 70 to 110.
    const double one = from - origin * by;
    const double other = from + (size - origin) * by;
    return std::pair{std::min(one, other), std::max(one, other)};
  };
  const auto [left, right] = span(at.x, picture.originX, picture.width, scale.x);
  const auto [top, bottom] = span(at.y, picture.originY, picture.height, scale.y);
  canvas.MarkButton({left, top, right, bottom}, Canvas::Press::Picture, at);
}

void DrawArrowBack(Canvas& canvas, Vec2 at) { DrawArrowBack(canvas, at, TheSettings().GlobalScale); }

void DrawArrowBack(Canvas& canvas, Vec2 at, double scale) {
  DrawSilhouette(canvas, spr_ArrowBack, at + kArrowShadowOffset, {.scale = kArrowShadow * scale});
  canvas.Draw(spr_ArrowBack, at, {.scale = scale, .tint = kRed});
  // Its face as two, the head and the shaft, since the box of the whole reaches into blank corners below and
  // above the shaft, where a neighbour may stand.
  const auto face = [&](std::initializer_list<std::size_t> corners) {
    // The box starts inside out, so the first corner sets all four sides.
    Rect box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const std::size_t corner : corners) {
      const Vec2 point = at + (kArrowOutline[corner] * scale);
      box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
             std::max(box.bottom, point.y)};
    }
    const double rim = kArrowRim * scale;
    canvas.MarkButton({box.left - rim, box.top - rim, box.right + rim, box.bottom + rim});
  };
  // Corner 4, the notch, lies within the others and adds nothing. At scale 1 the shaft's box runs
  // from -6.5 to 37.5 across and 13.5 up and down, with the rim.
  face({2, 3, 5, 6});
  face({0, 1, 7});
}

void DrawTextArrow(Canvas& canvas, Vec2 tip, std::string_view text, Color textColor, Color boxColor,
                   CalloutSide side, std::optional<double> edge) {
  // The box reaches a little into the triangle, which hides its rounded corners.
  constexpr double kOverlap = 5;
  // Multiplying each horizontal step by this mirrors the whole label for the left side.
  const double outward = side == CalloutSide::Left ? -1 : 1;
  const Vec2 textSize = MeasureText(text);
  // At a large GUI scale it is set smaller rather than run past the display's edge.
  const double room =
      side == CalloutSide::Left ? tip.x - edge.value_or(0) : edge.value_or(DisplaySize().x) - tip.x;
  // The length from the tip to the box's far end at scale 1, before the overlap: the triangle is
  // 0.75 of a height of two text heights, hence 1.5.
  const double reach = 1.5 * textSize.y + textSize.x + 2 * font_Bubble.size;
  // The overlap is taken off here and again when the box is placed. With a room of 205 and a reach
  // of 400 the scale is at most 0.5, and the label ends 195 from the tip, leaving 10 for the
  // shadow.
  const double scale = std::min(TheSettings().GlobalScale, (room - kOverlap) / reach);
  const double height = 2 * textSize.y * scale;
  const double length = (textSize.x + 2 * font_Bubble.size) * scale;
  const Vec2 base = tip + Vec2{outward * 0.75 * height, 0};
  const Rect box = Rect::Around(base + Vec2{outward * (length / 2 - kOverlap), 0}, length, height);

  const auto drawShape = [&](Vec2 offset, Paint paint) {
    const Vec2 half{0, height / 2};
    canvas.Triangle(tip + offset, base - half + offset, base + half + offset, paint);
    canvas.RoundRectangle(box.Moved(offset), paint);
  };
  drawShape(kIconShadow, {kBlack, ShadowA});
  drawShape({}, boxColor);
  DrawTextShadow(canvas, base + Vec2{outward * length / 2, 0}, text,
                 {.color = textColor, .scale = 0.75 * scale, .font = font_Label});
}

void DrawOptions(Canvas& canvas, Vec2 at, double mainScale, double scale) {
  DrawWithShadow(canvas, spr_Options, at, kIconShadow, {.scale = scale * mainScale});
  MarkPicture(canvas, spr_Options, at, scale * mainScale);
  // `scale` changes the picture only. The reach follows the GUI scale: at 2, a release counts less
  // than 100 away.
  const double reach = 50 * mainScale;
  canvas.MarkButton(Rect::Around(at, 2 * reach, 2 * reach), Canvas::Press::Reach);
  const engine::Pointer& pointer = TheInput().PointerAt();
  // The gear acts when the pointer is released, whereas the signs act when it goes down.
  if (TheStage().OnPanel || !pointer.released || Distance(pointer.at, at) >= reach) return;
  // After the pause has begun, or the click would be held with the room's sounds.
  GoToOptions();
  ClickSound();
}

void DrawInfoButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text) {
  DrawInfoButton(canvas, at, title, text, TheSettings().GlobalScale);
}

void DrawInfoButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text, double scale) {
  // The sign is drawn in any case; while a panel is open it just does not answer.
  if (!DrawSign(canvas, spr_SmallInfo, at, scale)) return;
  QuestionSound();
  ShowInfo(title, text);
}

void DrawAlertButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text) {
  DrawAlertButton(canvas, at, title, text, TheSettings().GlobalScale);
}

void DrawAlertButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text, double scale) {
  if (!DrawSign(canvas, spr_SmallExclamation, at, scale)) return;
  ClickSound();
  ShowInfo(title, text);
}

Rect InfoButtonBox(Vec2 at, double scale) {
  const double drawn = kSignScale * scale;
  return Rect::Around(at, spr_SmallInfo.width * drawn, spr_SmallInfo.height * drawn);
}

double ArrowBackScaleWithin(double height) {
  // The shadow is the taller of the two and is set 2 lower, so it decides the limit. For a picture
  // 60 tall, a height of 65 would allow (65 - 2) / (1.05 * 60) = 1.
  return std::min(TheSettings().GlobalScale, (height - 2) / (kArrowShadow * spr_ArrowBack.height));
}

double ArrowBackReach(double scale) { return spr_ArrowBack.width * scale / 2 + kArrowShadowOffset.x; }

double ArrowBackGap(Vec2 at, double scale, Vec2 point) {
  const auto shapes = ArrowShapes(at, scale);
  return std::min(GapTo(shapes[0], point), GapTo(shapes[1], point));
}

bool ArrowBackMeets(Vec2 at, double scale, const Rect& box) {
  return std::ranges::any_of(ArrowShapes(at, scale),
                             [&](const ArrowShape& shape) { return Meets(shape, box); });
}

double InfoButtonScaleWithin(double height) {
  // Unlike the arrow's, this shadow is not enlarged, so only its offset is taken off.
  return std::min(TheSettings().GlobalScale, (height - kIconShadow.y) / (kSignScale * spr_SmallInfo.height));
}

bool PressedNear(Vec2 at, double radius) {
  const engine::Pointer& pointer = TheInput().PointerAt();
  // `pressed` holds for the frame in which the pointer goes down, so holding it does not repeat
  // the press. A point exactly at the radius is outside.
  return !TheStage().OnPanel && pointer.pressed && Distance(pointer.at, at) < radius;
}

}  // namespace kelvoran
