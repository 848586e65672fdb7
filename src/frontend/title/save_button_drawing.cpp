/*
 * Draws a slot according to its state, placed relative to the face and scaled by the layout.
 * OnDrawScreen picks a helper by status, then adds the links over the first slot and the slot's
 * number. The helpers only read confirm and reConfirm, which the taps set, so colours and wording
 * follow from them on the next draw.
 */
#include <algorithm>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/mode_texts.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"
#include "frontend/title/links.h"
#include "frontend/title/save_button.h"

namespace kelvoran {
namespace {

constexpr double kBigText = 1.2;
constexpr double kSmallText = 0.6;
// From one line of a face to the next, in face heights.
constexpr double kLine = 0.25;

std::string ScoreAndTime(const SlotCaption& caption) {
  return "Score: " + caption.points + "#Time: " + caption.time;
}

}  // namespace

void obj_SaveButton::OnDrawScreen(Canvas& canvas) {
  // Stays on for all that is drawn here, links and number included, and is switched off at the
  // end. A return from one of the branches would leave it on.
  canvas.MarkScrolling(true);
  const SlotSummary summary = Summary();
  if (summary.status == SlotStatus::Empty) {
    DrawEmpty(canvas);
  } else if (summary.status == SlotStatus::Running) {
    DrawRunning(canvas, summary);
  } else if (summary.status == SlotStatus::Finished) {
    DrawFinished(canvas, summary.caption);
  } else {
    layout.DrawFace(canvas, Position(), kDarkGrey);
    DrawBig(canvas, Position(), "UNAVAILABLE", kGrey);
  }

  if (index == kTrainingSlot) {
    DrawBig(canvas, AboveFace(kTrailerLift), "Trailer", LinkColor(kTrailerLink));
    DrawBig(canvas, AboveFace(kTutorialLift), "Video Tutorial", LinkColor(kTutorialLink));
    for (const double lift : {kTrailerLift, kTutorialLift})
      canvas.MarkButton(Rect::Around(AboveFace(lift), layout.bW, layout.bH / 2), Canvas::Press::Reach);
  }
  const std::string number = std::to_string(index + 1);
  const bool skull = summary.status == SlotStatus::Running && summary.death;
  DrawBig(canvas, NumberPlace(number, skull), number);
  canvas.MarkScrolling(false);
}

void obj_SaveButton::DrawEmpty(Canvas& canvas) const {
  if (!confirm) {
    layout.DrawFace(canvas, Position(), kWhite);
    DrawBig(canvas, Position(), index == kTrainingSlot ? "TRAINING" : "NEW GAME");
  }
  // ModeFaces() is empty until the slot is armed, so this loop and the plain face above never draw
  // together.
  for (const auto& [mode, at] : ModeFaces()) {
    // An empty reConfirm equals no mode, so right after unfolding nothing is red except training,
    // which is picked in advance.
    const bool armed = mode == reConfirm;
    // The exact comparison holds because the middle face is given Position() itself as its place.
    layout.DrawFace(canvas, at, at == Position() ? kGreen : kDarkGrey);
    DrawBig(canvas, at, (armed ? "Confirm#" : "") + ModeTitleString(mode), armed ? kRed : kWhite);
    layout.DrawInfoDot(canvas, at);
  }
}

void obj_SaveButton::DrawRunning(Canvas& canvas, const SlotSummary& summary) const {
  const SlotCaption& caption = summary.caption;
  layout.DrawFace(canvas, Position(), confirm ? kGreen : kWhite);
  DrawBig(canvas, AboveFace(kLine), caption.name);
  DrawData(canvas, 0, confirm ? "CONFIRM" : caption.mode, confirm ? kRed : kWhite);
  DrawData(canvas, 1, index == kTrainingSlot ? "Time: " + caption.time : ScoreAndTime(caption));
  if (!summary.death) return;
  // A new angle for each draw makes the skull shake, between -5 and 1, so it leans further one way
  // than the other.
  const double tremble = TheRandom().Real(-5, 1);
  DrawWithShadow(canvas, spr_Skull, SkullPlace(), {3, 3}, {.scale = layout.s, .angle = tremble});
}

void obj_SaveButton::DrawFinished(Canvas& canvas, const SlotCaption& caption) const {
  layout.DrawFace(canvas, Position(), kWhite);
  DrawTextShadow(canvas, AboveFace(kLine), caption.name, {.scale = kBigText * layout.s, .font = font_Label});
  DrawTextShadow(canvas, Position(), "GAME OVER", {.scale = kSmallText * layout.s});
  DrawData(canvas, 1, caption.mode + " " + ScoreAndTime(caption));
}

Vec2 obj_SaveButton::NumberPlace(std::string_view number, bool skull) const {
  const Vec2 beside{x - layout.bW / 2 - 50 * layout.s, y};
  if (!skull) return beside;
  // A one-figure number just clears the skull. From the tenth slot on, the number grows towards the face from
  // where a single figure begins, rather than both ways onto the skull.
  const TextLook big{.scale = kBigText * layout.s};
  const double grown = MeasureText(number, big).x - MeasureText("0", big).x;
  // Say "0" is 20 wide and "10" is 40: the centre moves 10 to the right, which leaves the left
  // edge where a single figure has it. The lower bound keeps a figure narrower than "0" from
  // moving towards the skull.
  return {beside.x + std::max(0.0, grown / 2), y};
}

void obj_SaveButton::DrawBig(Canvas& canvas, Vec2 at, std::string_view text, Color color) const {
  DrawTextShadow(canvas, at, text, {.color = color, .scale = kBigText * layout.s});
}

void obj_SaveButton::DrawData(Canvas& canvas, double line, std::string_view text, Color color) const {
  DrawTextShadow(canvas, AboveFace(-line * kLine), text,
                 {.color = color, .scale = kSmallText * layout.s, .font = font_Label});
}

}  // namespace kelvoran
