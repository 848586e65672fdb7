#include "driver/layout_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace kelvoran {
namespace {

using engine::Rect;

// Boxes that only graze each other go unnoticed: a text's box is as tall as its lines, and its glyphs fill
// no more than this much of that height above or below.
constexpr double kGraze = 2;
constexpr double kLeading = 0.2;
// Text that reaches less than this past the edge loses nothing of its glyphs.
constexpr double kEdgeSlack = 1;

bool Overlap(const Rect& a, const Rect& b, double leading) {
  const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > kGraze && height > std::max(kGraze, leading);
}

// Figures stand on their baseline and none reaches below it, so that a text of figures alone leaves the foot
// of its line blank: a badge's figures under a count, say.
bool Figures(std::string_view text) {
  const auto figure = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return std::ranges::any_of(text, figure) && std::ranges::all_of(text, [&](char c) {
           return figure(c) || std::string_view(" .:+-%").find(c) != std::string_view::npos;
         });
}

bool Overlap(const SeenText& a, const SeenText& b) {
  const auto inked = [](const SeenText& text) {
    Rect box = text.box;
    if (Figures(text.text)) box.bottom -= text.descent;
    return box;
  };
  return Overlap(inked(a), inked(b), kLeading * std::min(a.box.Height(), b.box.Height()));
}

// The same face drawn twice, as a button and its shadow, is one button.
bool SameFace(const Rect& a, const Rect& b) {
  return std::abs(a.left - b.left) < kGraze && std::abs(a.top - b.top) < kGraze &&
         std::abs(a.right - b.right) < kGraze && std::abs(a.bottom - b.bottom) < kGraze;
}

bool CutOff(const Rect& box, engine::Vec2 display) {
  return box.left < -kEdgeSlack || box.top < -kEdgeSlack || box.right > display.x + kEdgeSlack ||
         box.bottom > display.y + kEdgeSlack;
}

// A text that scrolls is brought into sight from below or above by the player: only the sides cut it off.
bool CutOff(const SeenText& text, engine::Vec2 display) {
  if (text.world) return false;
  if (!text.scrolls) return CutOff(text.box, display);
  return CutOff({text.box.left, 0, text.box.right, display.y}, display);
}

// A text that stands in the world moves with it beneath the screen's own, and the view's edge crosses it as
// the camera goes: no layout keeps the two apart, or the world inside the window.
bool SameLayer(const SeenText& a, const SeenText& b) { return a.world == b.world; }

// One line of the text, for the report.
std::string Quoted(const std::string& text) {
  std::string line = text.substr(0, text.find('#'));
  if (line.size() < text.size()) line += "...";
  return '"' + line + '"';
}

}  // namespace

std::vector<LayoutFault> FindLayoutFaults(const std::vector<SeenText>& texts,
                                          const std::vector<SeenButton>& buttons, const LayoutRules& rules) {
  using Kind = LayoutFault::Kind;
  std::vector<LayoutFault> faults;
  for (auto first = texts.begin(); first != texts.end(); ++first) {
    if (first->effect) continue;
    if (CutOff(*first, rules.display))
      faults.push_back({Kind::CutOff, Quoted(first->text) + " is cut off", {first->box}});
    for (auto second = first + 1; second != texts.end(); ++second) {
      if (second->effect || second->cover != first->cover || !Overlap(*first, *second)) continue;
      if (!SameLayer(*first, *second)) continue;
      faults.push_back({Kind::Overlapping,
                        Quoted(second->text) + " lies on " + Quoted(first->text),
                        {second->box, first->box}});
    }
  }
  for (auto first = buttons.begin(); first != buttons.end(); ++first) {
    // A control may reach past the edge, so long as what it draws does not; what scrolls, past the top and
    // the bottom; a button set on the edge, so long as its middle is in sight.
    using Press = engine::Canvas::Press;
    const bool face = first->press == Press::Face;
    const Rect seen =
        first->scrolls ? Rect{first->box.left, 0, first->box.right, rules.display.y} : first->box;
    const bool edgeLost =
        first->press == Press::OnEdge && CutOff(Rect::Around(first->box.Centre(), 0, 0), rules.display);
    if (edgeLost || (face && CutOff(seen, rules.display)))
      faults.push_back({Kind::CutOff, "a button is cut off", {first->box}});
    if (!rules.buttonsCovered) continue;
    const auto over = std::find_if(first + 1, buttons.end(), [&](const SeenButton& later) {
      return later.cover == first->cover && later.box.Surrounds(first->aim) &&
             !SameFace(later.box, first->box);
    });
    if (over != buttons.end())
      faults.push_back({Kind::Covered, "a button is covered", {first->box, over->box}});
  }
  return faults;
}

}  // namespace kelvoran
