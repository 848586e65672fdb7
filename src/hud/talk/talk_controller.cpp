#include "hud/talk/talk_controller.h"

#include <algorithm>

#include "core/game.h"
#include "core/toolkit/texts.h"
#include "hud/cockpit.h"
#include "hud/layers/depths.h"
#include "hud/layers/eclipse_clock.h"

namespace kelvoran {
namespace {

constexpr double kTop = 50;
// Between the eclipse clock's letters and the bubble, where the clock has come down onto the bubble's place.
constexpr double kBelowClock = 2;
constexpr double kSideMargin = 50;
// From the bubble's top left corner.
constexpr Vec2 kPortraitOffset{-55, 2};
// However little room the HUD leaves, a line wraps no narrower.
constexpr double kNarrowest = 300;

// Three quarters of the screen, but no wider than leaves the radar and the droid's buttons beside the bubble,
// which at a large GUI scale would otherwise lie under it. `margins` are the bubble's own, beside its text.
double MaxTextWidth(double margins) {
  double width = 0.75 * DisplaySize().x;
  if (const HudState* hud = TheWorld().First<HudState>()) {
    const HudLayout& layout = hud->layout;
    const double middle = layout.width / 2;
    const double left = layout.mapIcon.x + layout.mapIconRadius - kPortraitOffset.x;
    const double right = layout.rurivoAsk.x - layout.iconRadius;
    width = std::min(width, 2 * std::min(middle - left, right - middle) - margins);
  }
  return std::max(width, kNarrowest);
}

// At a small GUI scale the eclipse clock stands lower than its own place, under the zoom buttons, which keep
// their size, and would be covered: there the bubble comes down by as little as leaves its letters clear.
double TopBelowTheClock(double mainScale) {
  const double top = kTop * mainScale;
  const OverlayBase* overlay = TheStage().OverDrawer.Get();
  if (overlay == nullptr || TheStage().OnTitleScreen) return top;
  const std::optional<double> clock = EclipseLettersFoot(overlay->sunEclipseTime);
  return clock ? std::max(top, *clock + kBelowClock) : top;
}

Rect Flattened(const Rect& box, double by) {
  by = std::min(by, box.Height() / 2);
  return {box.left, box.top + by, box.right, box.bottom - by};
}

}  // namespace

obj_TalkController::obj_TalkController() { depth = kBubbleDepth; }

void obj_TalkController::OnStep() {
  if (IsTapped()) CutShort();
  TalkQueue::OnStep();
}

void obj_TalkController::OnDrawOverScreen(Canvas& canvas) {
  if (!Shown()) return;
  const double fromEitherEnd = std::min(Duration() - FramesLeft(), FramesLeft());
  if (fromEitherEnd < loadTime) {
    if (fromEitherEnd > 0) DrawBox(canvas, BoxAt(fromEitherEnd / loadTime), kGrey);
    return;
  }
  const Rect box = BoxAt(1);
  DrawBox(canvas, box, kDarkGrey);
  // A tap on it cuts the line short.
  canvas.MarkButton(box);
  canvas.Draw(look.portrait, Vec2{box.left, box.top} + kPortraitOffset);
  DrawLongTextShadow(canvas, {box.Centre().x, box.top + fontHeight * fontScale / 2}, Shown()->text, wrapWidth,
                     fontHeight, {.scale = fontScale, .font = look.font, .align = kTopCentre});
}

void obj_TalkController::OnLineStart() {
  const double mainScale = TheSettings().GlobalScale;
  look = LookOf(Shown()->talkIndex);
  fontScale = 1.5 * mainScale;
  fontHeight = MeasureText("A", {.font = look.font}).y;
  const double margins = 2 * look.font.size * fontScale;
  wrapWidth = MaxTextWidth(margins);
  const Vec2 text =
      MeasureLongText(Shown()->text, wrapWidth, fontHeight, {.scale = fontScale, .font = look.font});
  const double textWidth = text.x + margins;
  const double textHeight = text.y + fontHeight * fontScale;
  fullBox = Rect::Around({DisplaySize().x / 2, TopBelowTheClock(mainScale) + textHeight / 2}, textWidth,
                         textHeight);
}

std::optional<Rect> obj_TalkController::Area() const {
  if (!Shown()) return std::nullopt;
  Rect area = BoxAt(1);
  const Vec2 portrait = Vec2{area.left, area.top} + kPortraitOffset;
  area.left = std::min(area.left, portrait.x);
  area.bottom = std::max(area.bottom, portrait.y + look.portrait.height);
  return area;
}

// The second finger counts too, since the first is often on a stick.
bool obj_TalkController::IsTapped() const {
  return std::ranges::any_of(std::array{0, 1}, [&](int finger) {
    const engine::Pointer& pointer = TheInput().PointerAt(finger);
    return pointer.pressed && fullBox.Surrounds(pointer.at);
  });
}

Rect obj_TalkController::BoxAt(double share) const {
  const double width = std::min(fullBox.Width() * share, DisplaySize().x - 2 * kSideMargin);
  return Rect::Around(fullBox.Centre(), width, fullBox.Height() * share);
}

void obj_TalkController::DrawBox(Canvas& canvas, const Rect& box, Color inside) const {
  canvas.RoundRectangle(box, look.color);
  canvas.RoundRectangle(Flattened(box, 2), kBlack);
  canvas.RoundRectangle(Flattened(box, 5), inside);
}

}  // namespace kelvoran
