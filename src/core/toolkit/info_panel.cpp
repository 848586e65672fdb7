/*
 * Shows a long text in a column under its title and lets it scroll. The wheel and the drag both
 * end in ScrollBy, which keeps one offset, textHeight, in range, and the title and the body are
 * drawn moved by it. OnCreate has to come first, since it measures the text for that range and
 * settles whether the first release counts.
 */
#include "core/toolkit/info_panel.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kWheelStep = 50;
constexpr double kLineSeparation = 50;
constexpr double kBodyScale = 0.75;

// The top is -5, so a point at height 0 lies inside, which Drag relies on when it tests the x
// alone.
Rect Column() {
  const Vec2 display = DisplaySize();
  return {display.x / 4, -5, display.x * 0.75, display.y};
}

bool IsBesideColumn(Vec2 point) { return point.x <= Column().left || point.x >= Column().right; }

double BodyWidth() { return Column().Width() - 100; }

TextLook BodyLook(double mainScale) {
  return {.scale = kBodyScale * mainScale, .font = font_Label, .align = kTopLeft};
}

// At a small GUI scale the lines would otherwise run into each other.
double Separation(double wanted, const Font& font) { return std::max(wanted, 1.15 * font.size); }

}  // namespace

obj_InfoPanel::obj_InfoPanel(std::string_view title, std::string_view text,
                             std::optional<bool> swallowRelease)
    : title(title), text(text), negateRelease(swallowRelease) {}

void obj_InfoPanel::OnCreate() {
  ModalPanel::OnCreate();
  mainScale = TheSettings().GlobalScale;
  const double separation = Separation(kLineSeparation * mainScale, font_Label);
  // The added quarter lets the text scroll past its measured height: 800 gives offsets down to
  // -1000.
  maxTextHeight = 1.25 * MeasureLongText(text, BodyWidth(), separation, BodyLook(mainScale)).y;

  const engine::Pointer& pointer = TheInput().PointerAt();
  if (!negateRelease) negateRelease = pointer.held && !pointer.released && IsBesideColumn(pointer.at);
}

void obj_InfoPanel::OnPointer(const PointerEvent& event) {
  if (!IsListening()) return;
  if (event.kind == PointerEvent::Kind::Held) Drag(event.at);
  if (event.kind == PointerEvent::Kind::Released) Release(event.at);
}

void obj_InfoPanel::OnStep() { ScrollBy(kWheelStep * TheInput().Wheel()); }

void obj_InfoPanel::OnDrawScreen(Canvas& canvas) {
  const Rect column = Column();
  DimScreen(canvas);
  canvas.Rectangle(column, kDarkGrey);
  for (const double edge : {column.left, column.right}) {
    // The white bar, 10 wide, covers the middle of the black one, 14 wide, and leaves a rim of 2
    // on each side.
    canvas.Rectangle({edge - 7, column.top, edge + 7, column.bottom}, kBlack);
    canvas.Rectangle({edge - 5, column.top, edge + 5, column.bottom}, kWhite);
  }

  const double separation = kLineSeparation * kBodyScale * mainScale;
  canvas.MarkScrolling(true);
  DrawLongTextShadow(canvas, {column.Centre().x, 150 * mainScale + textHeight}, title, column.Width() / 1.5,
                     Separation(separation, mainScale >= 1 ? font_NormalBig : font_Normal),
                     {.scale = 1.5 * mainScale});
  DrawLongTextShadow(canvas, {column.left + 52, 275 * mainScale + textHeight}, text, BodyWidth(),
                     Separation(separation, font_Label), BodyLook(mainScale));
  canvas.MarkScrolling(false);
}

void obj_InfoPanel::Drag(Vec2 pointer) {
  if (!Column().Covers({pointer.x, 0})) {
    // Without this the text would jump by the whole gap when the pointer comes back into the
    // column at another height.
    prevMouseY.reset();
    return;
  }
  if (prevMouseY) ScrollBy(pointer.y - *prevMouseY);
  prevMouseY = pointer.y;
}

void obj_InfoPanel::Release(Vec2 pointer) {
  prevMouseY.reset();
  // The exchange leaves false behind, so at most one release is swallowed and the next one beside
  // the column closes the panel.
  const bool swallowed = std::exchange(negateRelease, false).value_or(false);
  if (!swallowed && IsBesideColumn(pointer)) Remove();
}

void obj_InfoPanel::ScrollBy(double amount) {
  // From -30 a wheel step of 50 would give 20, which is held at 0.
  textHeight = std::clamp(textHeight + amount, -maxTextHeight, 0.0);
}

obj_InfoPanel& ShowInfo(std::string_view title, std::string_view text, std::optional<bool> swallowRelease) {
  return TheWorld().Create<obj_InfoPanel>({}, title, text, swallowRelease);
}

}  // namespace kelvoran
