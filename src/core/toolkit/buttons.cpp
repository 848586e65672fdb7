#include "core/toolkit/buttons.h"

#include <algorithm>
#include <cmath>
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

// What is left of a face once its top and left edges are in shade.
Rect LitPart(Rect face, double shade) {
  face.left += shade;
  face.top += shade;
  return face;
}

// True when it is pressed.
bool DrawSign(Canvas& canvas, Sprite sign, Vec2 at, double scale) {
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
  DrawRomboid(canvas, shifted, 0.9 * w - 2 * shade, 0.9 * h - 2 * shade, kGloss);
  canvas.MarkButton(Rect::Around(centre, w, h), press);
}

void DrawRoundRect(Canvas& canvas, Vec2 centre, double w, double h, Color rim) {
  const double shade = 5 * TheSettings().GlobalScale;
  const Rect box = Rect::Around(centre, w, h);
  const Rect face = box.Grown(-0.02 * w);
  canvas.RoundRectangle(box.Moved({shade, shade}), kDarkGrey);
  canvas.RoundRectangle(box, rim);
  canvas.RoundRectangle(face, kDarkGrey);
  canvas.RoundRectangle(LitPart(face, shade), kGrey);
  canvas.MarkButton(box);
}

void DrawButtonRectangle(Canvas& canvas, Vec2 centre, double w, double h, Color background) {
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
  canvas.MarkButton(Rect::Around(at, spr_ArrowBack.width * scale, spr_ArrowBack.height * scale));
}

void DrawTextArrow(Canvas& canvas, Vec2 tip, std::string_view text, Color textColor, Color boxColor,
                   CalloutSide side, std::optional<double> edge) {
  // The box reaches a little into the triangle, which hides its rounded corners.
  constexpr double kOverlap = 5;
  const double outward = side == CalloutSide::Left ? -1 : 1;
  const Vec2 textSize = MeasureText(text);
  // At a large GUI scale it is set smaller rather than run past the display's edge.
  const double room =
      side == CalloutSide::Left ? tip.x - edge.value_or(0) : edge.value_or(DisplaySize().x) - tip.x;
  const double reach = 1.5 * textSize.y + textSize.x + 2 * font_Bubble.size;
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
  const double reach = 50 * mainScale;
  canvas.MarkButton(Rect::Around(at, 2 * reach, 2 * reach), Canvas::Press::Reach);
  const engine::Pointer& pointer = TheInput().PointerAt();
  if (TheStage().OnPanel || !pointer.released || Distance(pointer.at, at) >= reach) return;
  // After the pause has begun, or the click would be held with the room's sounds.
  GoToOptions();
  ClickSound();
}

void DrawInfoButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text) {
  DrawInfoButton(canvas, at, title, text, TheSettings().GlobalScale);
}

void DrawInfoButton(Canvas& canvas, Vec2 at, std::string_view title, std::string_view text, double scale) {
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
  return std::min(TheSettings().GlobalScale, (height - 2) / (kArrowShadow * spr_ArrowBack.height));
}

double ArrowBackReach(double scale) { return spr_ArrowBack.width * scale / 2 + kArrowShadowOffset.x; }

Rect ArrowBackBox(Vec2 at, double scale) {
  const Vec2 size{spr_ArrowBack.width * scale, spr_ArrowBack.height * scale};
  const Rect arrow = Rect::Around(at, size.x, size.y);
  const Rect shadow = Rect::Around(at + kArrowShadowOffset, kArrowShadow * size.x, kArrowShadow * size.y);
  return {std::min(arrow.left, shadow.left), std::min(arrow.top, shadow.top),
          std::max(arrow.right, shadow.right), std::max(arrow.bottom, shadow.bottom)};
}

double InfoButtonScaleWithin(double height) {
  return std::min(TheSettings().GlobalScale, (height - kIconShadow.y) / (kSignScale * spr_SmallInfo.height));
}

bool PressedNear(Vec2 at, double radius) {
  const engine::Pointer& pointer = TheInput().PointerAt();
  return !TheStage().OnPanel && pointer.pressed && Distance(pointer.at, at) < radius;
}

}  // namespace kelvoran
