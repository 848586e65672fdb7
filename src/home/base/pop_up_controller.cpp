/*
 * Plays queued notices by means of one timer and one flag. When the timer runs out it raises the
 * flag, and the next OnStep drops the notice on show and takes the front of the queue, if there is
 * one. Show measures the text once and sets the timer. Drawing works out the box's opening and
 * closing from the time left, so closing early only takes a shorter timer.
 */
#include "home/base/pop_up_controller.h"

#include <algorithm>
#include <utility>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

// Over the screen's own drawing, and under a panel.
constexpr double kPopUpDepth = -5000;
constexpr double kScreenMargin = 50;
constexpr Vec2 kPortraitOffset{-55, 2};

double MaxTextWidth() { return 0.75 * DisplaySize().x; }

Sprite PortraitOf(PopUpSpeaker speaker) {
  return speaker == PopUpSpeaker::Chronian ? spr_PortraitChronian : spr_PortraitDroid;
}

TextLook LookOf(PopUpSpeaker speaker, double scale) {
  return {.scale = scale, .font = speaker == PopUpSpeaker::Chronian ? font_Label : font_Bubble};
}

double LineHeight(PopUpSpeaker speaker) { return MeasureText("M", LookOf(speaker, 1)).y; }

void DrawFrame(Canvas& canvas, const Rect& box, Color rim, Color face) {
  // Trims the top and bottom but not the sides, so the rim shows above and below the face.
  const auto inset = [&](double by) { return Rect{box.left, box.top + by, box.right, box.bottom - by}; };
  canvas.RoundRectangle(box, rim);
  canvas.RoundRectangle(inset(2), kBlack);
  canvas.RoundRectangle(inset(5), face);
}

}  // namespace

obj_PopUpController::obj_PopUpController() { depth = kPopUpDepth; }

void obj_PopUpController::OnCreate() { fontScale = 1.5 * TheSettings().GlobalScale; }

void obj_PopUpController::OnTimer(int /*index*/) { next = true; }

void obj_PopUpController::OnPointer(const PointerEvent& event) {
  // With loadTime or less left, the notice is already closing or gone, and setting the timer again
  // would hold it up.
  if (event.kind != PointerEvent::Kind::Pressed || timer[kShowTimer].Left() <= loadTime) return;
  const engine::Pointer& second = TheInput().PointerAt(1);
  if (Box(1).Surrounds(event.at) || (second.held && Box(1).Surrounds(second.at))) {
    timer[kShowTimer].Set(loadTime);
  }
}

void obj_PopUpController::OnStep() {
  if (!std::exchange(next, false)) return;
  shown.reset();
  if (waiting.empty()) return;
  Show(std::move(waiting.front()));
  waiting.pop_front();
}

void obj_PopUpController::OnDrawScreen(Canvas& canvas) {
  if (!shown) return;
  const double left = timer[kShowTimer].Left();
  // Rises from 0 to 1 over the first 4.8 frames and falls back over the last 4.8. With 2.4 frames
  // left the box is at half its size.
  const double share = std::clamp(std::min(left, duration - left) / loadTime, 0.0, 1.0);
  const Rect box = Box(share);
  DrawFrame(canvas, box, shown->color, share < 1 ? kGrey : kDarkGrey);
  // The notice hides whatever it lies on while it lasts.
  canvas.MarkCover();
  if (share < 1) return;
  canvas.Draw(PortraitOf(shown->speaker), Vec2{box.left, box.top} + kPortraitOffset);
  DrawLongTextShadow(canvas, box.Centre(), shown->text, MaxTextWidth(), LineHeight(shown->speaker),
                     LookOf(shown->speaker, fontScale));
}

void obj_PopUpController::Show(PopUpEntry entry) {
  PlayEffect(entry.sound);
  const auto letters = static_cast<double>(entry.text.size());
  // Thirty letters give one second plus two for reading, and 9.6 frames for opening and closing.
  // The size counts bytes, so a letter stored in several bytes adds more time.
  duration = kSecond + Round(letters / kLettersPerSecond * kSecond + 2 * loadTime);
  timer[kShowTimer].Set(duration);

  const TextLook look = LookOf(entry.speaker, fontScale);
  const double fontHeight = LineHeight(entry.speaker);
  const Vec2 size = MeasureLongText(entry.text, MaxTextWidth(), fontHeight, look);
  textWidth = size.x + 2 * look.font->size * fontScale;
  textHeight = size.y + fontHeight * fontScale;
  shown = std::move(entry);
}

Rect obj_PopUpController::Box(double share) const {
  const double width = std::min(textWidth * share, DisplaySize().x - 2 * kScreenMargin);
  // The centre is worked out from the full height, not the present one, so the box opens outward
  // from its middle and reaches yy at the top when full.
  return Rect::Around({DisplaySize().x / 2, yy + textHeight / 2}, width, textHeight * share);
}

}  // namespace kelvoran
