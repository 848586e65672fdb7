/*
 * Offers the choice between permanent death on and off, and explains it in info panels. Drawing
 * and tapping walk the same two options and ask the layout about the same centres, so each face
 * answers where it is drawn.
 */
#include "frontend/title/permanent_death.h"

#include <string>

#include "core/toolkit/info_panel.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

struct Option {
  // Centred across, at a share of the height: on a display 900 high the two faces stand at 300 and
  // 600.
  Vec2 At(const TitleLayout& layout) const { return {layout.w / 2, layout.h * y}; }

  bool permadeath;
  double y;
  std::string_view label;
  Color color;
};
constexpr Option kOptions[] = {
    {true, 1.0 / 3, "Permanent death#score boards and achievements#ON", kGreen},
    {false, 2.0 / 3, "Permanent death#score boards and achievements#OFF", kRed},
};

constexpr std::string_view kHowItWorks =
    "Every respawn costs crystal, and the cost grows the longer you play. If you die without enough crystal "
    "to pay for it, the game is over for good.";
constexpr std::string_view kMeantToBe =
    "KELVORAN is meant to be played with permanent death. You may switch it off, but that also deactivates "
    "the score boards and achievements.";
constexpr std::string_view kWhatCounts =
    "Only saves with permanent death on count for the score boards and achievements.";

// Joins two paragraphs and a closing statement common to all these panels, so that a caller
// supplies just the part that differs.
void Explain(std::string_view title, std::string_view first, std::string_view second) {
  ShowInfo(title, std::string(first).append("##").append(second).append(
                      "##NOTHING ABOUT CRYSTAL, PERMANENT DEATH OR ANYTHING ELSE IN KELVORAN IS FOR SALE."));
}

}  // namespace

void DrawDeathChoice(Canvas& canvas, const TitleLayout& layout) {
  for (const Option& option : kOptions) {
    const Vec2 at = option.At(layout);
    layout.DrawFace(canvas, at, kWhite);
    DrawTextShadow(canvas, at, option.label, {.color = option.color, .scale = layout.s});
    layout.DrawInfoDot(canvas, at);
  }
}

std::optional<bool> TapDeathChoice(const TitleLayout& layout, Vec2 point) {
  for (const Option& option : kOptions) {
    if (layout.OnInfoDot(point, option.At(layout))) Explain("Permanent Death", kMeantToBe, kHowItWorks);
    // A false inside the result means that OFF was chosen. Callers must tell it from the empty
    // result, which means that no face was hit.
    if (layout.OnFace(point, option.At(layout))) return option.permadeath;
  }
  return std::nullopt;
}

void ShowSkullInfo() { Explain("Permanent#Death", kHowItWorks, kWhatCounts); }

}  // namespace kelvoran
