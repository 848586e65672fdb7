/*
 * Gives the option rows two input widgets, a slider and a round check box, over a base that fixes
 * scale and label edge on creation. Pointer events change a widget's own value and drawing shows
 * it; nothing here writes a setting. During a grab the slider also keeps the knob's exact place,
 * so the knob follows the pointer smoothly while the value moves in whole steps.
 */
#include "frontend/options/widgets.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr Paint kShadow{kBlack, ShadowA};
constexpr double kKnobWidth = 10;

}  // namespace

void obj_OptionsButton::OnCreate() {
  mainScale = scale_.value_or(TheSettings().GlobalScale);
  textX = x - 400 * mainScale;
}

// Only the text is rounded here: a slider made at 33.4 shows 33 but keeps 33.4 until it is
// dragged.
obj_Scroller::obj_Scroller(double position, double width, double maxPosition)
    : position(position), text(ShownNumber(Round(position))), width(width), maxPosition(maxPosition) {}

Rect obj_Scroller::Track() const { return Rect::Around(Position(), width, width / 15); }

double obj_Scroller::KnobReach() const { return width / 30 + 20 * mainScale; }

void obj_Scroller::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Held || TheStage().OnPanel) return;
  // A grab has to begin near the track. Once scrollX is set, the pointer may stray from it without
  // losing the knob.
  if (!scrollX && !Rect::Around(Position(), width, KnobReach()).Covers(event.inRoom)) return;
  const Rect track = Track();
  scrollX = std::clamp(event.inRoom.x, track.left, track.right);
  // With a width of 400 and a maximum of 100, a pointer 101 past the left edge gives 25.25, kept
  // as 25. The clamp above holds the result between 0 and maxPosition.
  position = Round((*scrollX - track.left) / width * maxPosition);
  text = ShownNumber(position);
}

void obj_Scroller::OnStep() {
  if (!TheInput().PointerAt().held) scrollX.reset();
}

void obj_Scroller::OnDraw(Canvas& canvas) {
  const Rect track = Track();
  // An ungrabbed knob is placed from the value, clamped so that one out of range still draws on
  // the track. The division needs a maxPosition other than 0.
  const double knobX = scrollX.value_or(track.left + std::clamp(position / maxPosition, 0.0, 1.0) * width);
  const auto drawRaised = [&](const Rect& box) {
    canvas.RoundRectangle(box.Moved(Vec2{3, 3} * mainScale), kShadow);
    canvas.RoundRectangle(box, kWhite);
  };

  drawRaised(track.Grown(10 * mainScale));
  const std::array<Vertex, 4> fill{{{{track.left, track.top}, kWhite},
                                    {{track.left, track.bottom}, kWhite},
                                    {{knobX, track.top}, kGreen},
                                    {{knobX, track.bottom}, kGreen}}};
  canvas.Strip(fill);
  drawRaised(Rect::Around({knobX, y}, kKnobWidth, 2 * KnobReach()));
  DrawTextBorder(canvas, {knobX - kKnobWidth, y}, text,
                 {.scale = 1.5 * mainScale, .font = font_Normal, .align = kMiddleRight});
}

obj_Scroller& CreateScroller(Vec2 at, double position, double width, double maximum) {
  return TheWorld().Create<obj_Scroller>(at, position, width, maximum);
}

obj_CheckBox::obj_CheckBox(bool checked, std::optional<double> scale)
    : obj_OptionsButton(scale), checkBox(checked) {
  clickable = true;
}

void obj_CheckBox::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed || TheStage().OnPanel) return;
  if (Distance(event.inRoom, Position()) < Radius()) checkBox = !checkBox;
}

void obj_CheckBox::OnDraw(Canvas& canvas) {
  canvas.Circle(Position() + Vec2{5, 5} * mainScale, Radius(), kShadow);
  canvas.Circle(Position(), Radius(), kWhite);
  canvas.Circle(Position(), Radius() - 5, checkBox ? kWhite : kBlack, checkBox ? kGreen : kWhite);
  canvas.MarkButton(Bounds());
}

}  // namespace kelvoran
