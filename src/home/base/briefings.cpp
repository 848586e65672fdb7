/*
 * Opens the mission briefing, and draws the eclipse banner with its explanatory panel. Drawing,
 * measuring and hit testing all start from one banner text, so an empty text means nothing drawn,
 * a size of zero and nowhere to tap. The tap is handled inside the draw call, so the banner
 * answers only on frames in which a screen draws it.
 */
#include "home/base/briefings.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/mode_texts.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr std::string_view kLastingEclipse =
    "A being known as the 'Unfading' is forcing every sun into an artificial eclipse, to siphon its energy "
    "through its planets.##An eclipsed system stays locked in the dark. It feeds his influence, and the "
    "Rodideroz start warping in.##Any being destroyed in an eclipsed system becomes a Rodideroz spawn.";
constexpr std::string_view kPassingEclipse =
    "Now and then a system falls into eclipse for a short while.##For as long as it lasts, the Rodideroz "
    "warp to that system.##Any being destroyed during the eclipse becomes a Rodideroz.";

TextLook BannerLook(double scale) { return {.scale = scale * TheSettings().GlobalScale, .font = font_Hud}; }

// Chooses both the panel's text and what the banner says at zero, so that the two agree.
bool UnfadingReigns() { return TheState().GameMode == PlayMode::Darkness && !TheState().UnfadingDead; }

// Empty once the eclipse has come, unless it lasts.
std::string BannerText(double frames) {
  if (frames > 0) return "System eclipse: " + TimeString(frames);
  return UnfadingReigns() ? "WARNING: System Eclipsed" : "";
}

}  // namespace

void ShowMissionInfo() {
  const PlayMode mode = TheState().GameMode;
  TheState().PointUlvarin = false;
  ShowInfo("Mission Briefing#" + ModeTitleString(mode), ModeString(mode), false);
}

void DrawSystemEclipse(Canvas& canvas, Vec2 at, double frames, double scale) {
  const engine::Pointer& pointer = TheInput().PointerAt();
  const std::optional<Rect> hit = SystemEclipseHitBox(at, frames, scale);
  // The tap counts on release, and an open panel blocks it, so a tap meant for the panel does not
  // open another from beneath it.
  if (pointer.released && !TheStage().OnPanel && hit && hit->Covers(pointer.at)) {
    ClickSound();
    ShowInfo("System Eclipse", UnfadingReigns() ? kLastingEclipse : kPassingEclipse);
  }
  const std::string text = BannerText(frames);
  if (text.empty()) return;
  TextLook look = BannerLook(scale);
  if (frames <= 0) look.color = kRed;
  DrawTextBorder(canvas, at, text, look);
}

// The banner's own box, and as much more as a long countdown reaches past it.
std::optional<Rect> SystemEclipseHitBox(Vec2 at, double frames, double scale) {
  const Vec2 shown = MeasureSystemEclipse(frames, scale);
  if (shown.x <= 0) return std::nullopt;
  // At GUI scale 1 and the usual scale of 1.5 the box is at least 450 by 75, centred on the
  // banner. A wider or taller text stretches it.
  const double size = scale * TheSettings().GlobalScale;
  return Rect::Around(at, std::max(300 * size, shown.x), std::max(50 * size, shown.y));
}

Vec2 MeasureSystemEclipse(double frames, double scale) {
  // Every figure as wide as a nought, so that the size keeps still as the clock runs.
  std::string text = BannerText(frames);
  // SystemEclipseHitBox takes this zero width as the sign that there is no banner to tap.
  if (text.empty()) return {};
  std::ranges::replace_if(
      text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }, '0');
  return MeasureTextBorder(text, BannerLook(scale));
}

}  // namespace kelvoran
