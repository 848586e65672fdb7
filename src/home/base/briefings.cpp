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
  if (pointer.released && !TheStage().OnPanel && SystemEclipseHitBox(at, scale).Covers(pointer.at)) {
    ClickSound();
    ShowInfo("System Eclipse", UnfadingReigns() ? kLastingEclipse : kPassingEclipse);
  }
  const std::string text = BannerText(frames);
  if (text.empty()) return;
  TextLook look = BannerLook(scale);
  if (frames <= 0) look.color = kRed;
  DrawTextBorder(canvas, at, text, look);
}

Rect SystemEclipseHitBox(Vec2 at, double scale) {
  const double size = scale * TheSettings().GlobalScale;
  return Rect::Around(at, 300 * size, 50 * size);
}

Vec2 MeasureSystemEclipse(double frames, double scale) {
  // Every figure as wide as a nought, so that the size keeps still as the clock runs.
  std::string text = BannerText(frames);
  if (text.empty()) return {};
  std::ranges::replace_if(
      text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }, '0');
  return MeasureTextBorder(text, BannerLook(scale));
}

}  // namespace kelvoran
