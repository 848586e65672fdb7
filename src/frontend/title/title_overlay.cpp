/*
 * Runs a page through its fades: Step moves the veil by one a frame and changes the stage once it
 * covers the screen, Close picks the way back, and Draw puts the page under the veil.
 */
#include "frontend/title/title_overlay.h"

#include <algorithm>

#include "frontend/title/pages.h"

namespace kelvoran {
namespace {

constexpr double kCreditsSpeed = 100 / kSecond;

}  // namespace

void TitleOverlay::Step(const TitleLayout& layout) {
  const bool rising = stage == Stage::Opening || stage == Stage::Returning;
  // Opening counts from 0 to 24; the step to 25 is cut back to 24 and changes the stage. The veil
  // then falls to -1 and rests there.
  if (veil >= 0) veil += rising ? 1 : -1;
  if (veil > kFadeFrames) {
    veil = kFadeFrames;
    stage = stage == Stage::Opening ? Stage::Shown : Stage::Closing;
  }

  if (page != TitlePage::Credits || !HidesMenu()) return;
  creditsY += kCreditsSpeed * layout.s;
  if (creditsY > CreditsLength(layout)) Close();
}

void TitleOverlay::Close() {
  if (stage == Stage::Opening) {
    stage = Stage::Closing;
  } else if (stage == Stage::Shown) {
    stage = Stage::Returning;
    // Step would not move a veil resting at -1, so it is lifted to 0. One that is still falling
    // rises again from where it is.
    veil = std::max(veil, 0);
  }
}

void TitleOverlay::Draw(Canvas& canvas, const TitleLayout& layout) const {
  if (HidesMenu() && page == TitlePage::Credits) DrawCredits(canvas, layout, creditsY);
  if (HidesMenu() && page == TitlePage::Leaderboard) DrawLeaderboard(canvas, layout, scores);
  DrawVeil(canvas, static_cast<double>(veil) / kFadeFrames);
}

}  // namespace kelvoran
