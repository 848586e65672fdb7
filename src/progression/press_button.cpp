/*
 * Routes a press to one of two hooks, OnPress or OnPressBeside, and draws the face and the red
 * mark for buttons. DrawFace takes its label's size from LabelScale, and the mark is drawn and
 * measured through one shared look.
 */
#include "progression/press_button.h"

#include <algorithm>

#include "core/game.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"

namespace kelvoran {

void PressButton::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed) return;
  if (!TheStage().OnPanel && Covers(event.inRoom)) {
    OnPress();
  } else {
    OnPressBeside();
  }
}

void PressButton::DrawFace(Canvas& canvas, Color rim, std::string_view label, Color labelColor,
                           double labelScale) const {
  // The outline keeps a white rim apart from a white sheet, and the smoked face lets a coloured label be
  // read.
  DrawRomboid(canvas, Position(), width + 6, height + 4, kBlack);
  DrawButton(canvas, Position(), width, height, rim);
  if (labelColor != kWhite) DrawRomboid(canvas, Position(), 0.9 * width, 0.9 * height, {kBlack, 0.7});
  // A dark grey label is lightened to grey, while the rim keeps the colour it was given.
  DrawTextShadow(canvas, Position(), label,
                 {.color = labelColor == kDarkGrey ? kGrey : labelColor,
                  .scale = LabelScale(label, labelScale),
                  .font = font_Normal});
}

double PressButton::LabelScale(std::string_view label, double labelScale) const {
  // At width 200 and height 50 the room is 180 - 20 = 160, so a label measuring 320 is held to
  // 0.5. The floor of 1 keeps an empty label from dividing by zero.
  const double room = 0.9 * width - 0.4 * height;
  const double fitting = room / std::max(MeasureText(label).x, 1.0);
  return std::min(labelScale * mainScale, fitting);
}

namespace {

TextLook NewMarkLook(double shrink = 1) {
  return {.color = kRed, .scale = shrink * TheSettings().GlobalScale, .font = font_NormalBig};
}

}  // namespace

void DrawNewMark(Canvas& canvas, Vec2 at, double shrink) {
  DrawTextBorder(canvas, at, "!", NewMarkLook(shrink));
}

Rect NewMarkAround(Vec2 at) {
  const Vec2 size = MeasureText("!", NewMarkLook());
  return Rect::Around(at, size.x, size.y);
}

}  // namespace kelvoran
