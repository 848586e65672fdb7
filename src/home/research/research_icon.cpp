/*
 * Draws one researched kind as a gently floating icon in the grid, with its level and a mark while
 * it is unread. The controller creates it, moves it to scroll and calls Select, which starts the
 * ring's pulse and marks the entry as read in both the game state and the save.
 */
#include "home/research/research_icon.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kCellShare = 0.8;
// Smaller pictures are enlarged to this.
constexpr double kSmallestPicture = 150;
constexpr double kDriftRadius = 5;
constexpr double kBreathedOut = 0.9;
constexpr double kBreathedIn = 1.1;
constexpr double kBreath = 1.0 / 480;
constexpr double kHoverHeight = 0.3;
constexpr int kPulseFrames = 24;

}  // namespace

obj_ResearchIcon::obj_ResearchIcon(ResearchType type, const ResearchEntry& entry, double iconWidth)
    : entry(entry), type(type), iconWidth(iconWidth) {
  sprite = entry.icon;
  frameSpeed = entry.animated ? 1 : 0;
  if (!entry.upright) angle = type == ResearchType::Bio ? -90 : 90;
  const double size = std::max(sprite.width, sprite.height);
  // In a cell 320 wide the limit is 256: a picture of 100 grows to 150, one of 200 keeps its size,
  // and one of 400 shrinks to 256. The picture's size must not be zero.
  SetScale(std::min(kCellShare * iconWidth, std::max(size, kSmallestPicture)) / size);
}

// A random start keeps the icons from all breathing in step.
void obj_ResearchIcon::OnCreate() { StartBreathing(TheRandom().Real(kBreathedOut, kBreathedIn), kBreath); }

void obj_ResearchIcon::OnStep() {
  Drift(kDriftRadius);
  Breathe(kBreathedOut, kBreathedIn, kBreath);
  if (ownPointerCount > 0) --ownPointerCount;
}

void obj_ResearchIcon::OnDraw(Canvas& canvas) {
  if (selected) DrawRing(canvas);
  SpriteStyle style = Style();
  style.scale = scaleX * floatingScaleFactor;
  // Only the picture floats. Ring and labels use the plain position and so stay still in the cell.
  DrawWithShadow(canvas, sprite, Position() + floatingOffset,
                 ShadowOffset(kHoverHeight * floatingScaleFactor), style);
  // The grid scrolls up and down.
  canvas.MarkScrolling(true);
  DrawLabels(canvas);
  canvas.MarkScrolling(false);
}

void obj_ResearchIcon::Select() {
  selected = true;
  ownPointerCount = kPulseFrames;
  MarkRead();
}

ResearchProgress& obj_ResearchIcon::Progress() const { return TheState().ResearchOf(entry.kind); }

void obj_ResearchIcon::MarkRead() const {
  // The total falls only when the flag was still set, so selecting an icon again does not count it
  // twice.
  if (std::exchange(Progress().unchecked, false)) --TheState().ResearchUncheckedTotal;
  const std::string_view key =
      type == ResearchType::Bio ? kBioResearchUncheckedKey : kTechResearchUncheckedKey;
  SaveOpen()->WriteNumber("research", Numbered(key, entry.kind.index), 0);
}

void obj_ResearchIcon::DrawRing(Canvas& canvas) const {
  // The swing runs between 0 and 0.5 every ten frames, and the frames left damp it. At 20 frames
  // left the ring is 1 + 0.5 * 20 / 24, about 1.42 times its size; at 0 it rests at exactly 1.
  const double swing = std::abs(ownPointerCount % 10 - 5) / 10.0;
  const double pulse = 1 + swing * ownPointerCount / kPulseFrames;
  DrawWithShadow(canvas, spr_Circle, Position(), ShadowOffset(kHoverHeight),
                 {.scale = iconWidth / spr_Circle.width * pulse, .tint = kGreen});
}

void obj_ResearchIcon::DrawLabels(Canvas& canvas) const {
  const double mainScale = TheSettings().GlobalScale;
  // Far enough into the cell that they cannot be taken for a neighbour's.
  const Vec2 corner = Position() + Vec2{0.46, -0.36} * iconWidth;
  DrawTextBorder(canvas, corner, "L: " + std::to_string(Progress().level),
                 {.scale = 0.75 * mainScale, .align = kBottomRight});
  if (Progress().unchecked) {
    DrawTextBorder(canvas, corner, "!", {.color = kRed, .scale = 1.5 * mainScale, .align = kTopRight});
  }
}

}  // namespace kelvoran
