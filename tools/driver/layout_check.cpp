#include "driver/layout_check.h"

#include <algorithm>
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

// Two boxes that meet by more than a graze, both ways.
bool Meet(const Rect& a, const Rect& b) { return Overlap(a, b, 0); }

// Where either text has more than one line, the leading that their whole boxes are allowed grows with the
// lines: two labels of two lines each could lie 0.4 of a line in each other unnoticed. So their lines are
// compared one by one, each as far as its font's letters reach.
bool LinesMeet(const SeenText& a, const SeenText& b) {
  if (a.lines.size() < 2 && b.lines.size() < 2) return false;
  return std::ranges::any_of(a.lines, [&](const Rect& line) {
    return std::ranges::any_of(b.lines, [&](const Rect& other) { return Meet(line, other); });
  });
}

bool Overlap(const SeenText& a, const SeenText& b) {
  const auto inked = [](const SeenText& text) {
    Rect box = text.box;
    if (FiguresAlone(text.text)) box.bottom -= text.descent;
    return box;
  };
  return Overlap(inked(a), inked(b), kLeading * std::min(a.box.Height(), b.box.Height())) || LinesMeet(a, b);
}

bool Drawn(const SeenButton& button) { return button.press != engine::Canvas::Press::Reach; }

// A face fills its box no further into the corners than the ellipse that the box holds: discs, romboids and
// rounded boxes alike leave them blank, and a badge or a neighbour's mark may stand there.
bool InFace(const Rect& face, engine::Vec2 point) {
  const engine::Vec2 from = point - face.Centre();
  const double x = 2 * from.x / face.Width();
  const double y = 2 * from.y / face.Height();
  return x * x + y * y < 1;
}

// Whether any point of the part that two boxes share, less a graze, passes the test: tried on a grid.
template <typename Test>
bool Anywhere(const Rect& a, const Rect& b, const Test& test) {
  constexpr int kSteps = 8;
  if (!Meet(a, b)) return false;
  const Rect shared{std::max(a.left, b.left) + kGraze / 2, std::max(a.top, b.top) + kGraze / 2,
                    std::min(a.right, b.right) - kGraze / 2, std::min(a.bottom, b.bottom) - kGraze / 2};
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      if (test(engine::Vec2{shared.left + shared.Width() * i / kSteps,
                            shared.top + shared.Height() * j / kSteps}))
        return true;
    }
  }
  return false;
}

bool OnFace(const Rect& face, const Rect& box) {
  return Anywhere(face, box, [&](engine::Vec2 point) { return InFace(face, point); });
}

// Whether a face covers a text's ink by more than a graze: its lines, as far as its glyphs reach.
bool Meets(const SeenText& text, const Rect& face) {
  if (text.lines.empty()) return OnFace(face, text.box);
  const Rect& ink = text.ink;
  return std::ranges::any_of(text.lines, [&](const Rect& line) {
    return OnFace(face,
                  {line.left, std::max(line.top, ink.top), line.right, std::min(line.bottom, ink.bottom)});
  });
}

// Whether the face holds the text's glyphs whole.
bool Holds(const Rect& face, const SeenText& text) {
  const Rect& ink = text.ink;
  return face.left - kGraze <= ink.left && face.top - kGraze <= ink.top && face.right + kGraze >= ink.right &&
         face.bottom + kGraze >= ink.bottom;
}

std::vector<SeenButton>::const_iterator MarkedBefore(const SeenText& text,
                                                     const std::vector<SeenButton>& buttons) {
  return buttons.begin() + static_cast<std::ptrdiff_t>(std::min(text.buttonsBefore, buttons.size()));
}

// A button's face hides whatever text was drawn before it beneath, unless that text is its own label, which
// it holds whole: a button may mark its face once its label is on it.
const SeenButton* FaceOver(const SeenText& text, const std::vector<SeenButton>& buttons) {
  const auto hides = [&](const SeenButton& button) {
    return button.cover == text.cover && button.world == text.world && Drawn(button) &&
           !Holds(button.box, text) && Meets(text, button.box);
  };
  const auto over = std::find_if(MarkedBefore(text, buttons), buttons.end(), hides);
  return over == buttons.end() ? nullptr : &*over;
}

// A text laid across a button drawn before it, from one side of its face past the other, is neither its label
// nor a badge on its corner, which a screen sets on the face. The world lies beneath the screen.
const SeenButton* FaceUnder(const SeenText& text, const std::vector<SeenButton>& buttons) {
  const Rect& ink = text.ink;
  const auto across = [&](const SeenButton& button) {
    const Rect& face = button.box;
    const bool wider = ink.left < face.left - kGraze && ink.right > face.right + kGraze;
    const bool higher = ink.top < face.top - kGraze && ink.bottom > face.bottom + kGraze;
    return button.cover == text.cover && (button.world || !text.world) && Drawn(button) &&
           (wider || higher) && Meets(text, face);
  };
  const auto before = MarkedBefore(text, buttons);
  const auto under = std::find_if(buttons.begin(), before, across);
  return under == before ? nullptr : &*under;
}

// The same face drawn twice, as a button and its shadow, is one button.
bool SameFace(const Rect& a, const Rect& b) {
  return std::abs(a.left - b.left) < kGraze && std::abs(a.top - b.top) < kGraze &&
         std::abs(a.right - b.right) < kGraze && std::abs(a.bottom - b.bottom) < kGraze;
}

// A picture that acts as a button, or a face set on the edge, and the reach marked about it are one button,
// whichever is the larger: they share the point that a player presses.
bool OneButton(const SeenButton& a, const SeenButton& b) {
  using Press = engine::Canvas::Press;
  const auto ownReach = [](const SeenButton& picture, const SeenButton& reach) {
    return (picture.press == Press::Picture || picture.press == Press::OnEdge) &&
           reach.press == Press::Reach && Distance(picture.aim, reach.aim) < kGraze;
  };
  return SameFace(a.box, b.box) || ownReach(a, b) || ownReach(b, a);
}

// Two faces of buttons alike in size on each other, as discs of a column set closer than they have grown. A
// smaller face on a larger one, at its corner, is a badge, which a screen sets there.
bool Crowded(const SeenButton& a, const SeenButton& b) {
  const auto alike = [](double one, double other) { return one <= 2 * other && other <= 2 * one; };
  const auto onBoth = [&](engine::Vec2 point) { return InFace(a.box, point) && InFace(b.box, point); };
  return Drawn(a) && Drawn(b) && a.cover == b.cover && a.world == b.world && !SameFace(a.box, b.box) &&
         alike(a.box.Width(), b.box.Width()) && alike(a.box.Height(), b.box.Height()) &&
         Anywhere(a.box, b.box, onBoth);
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
    if (!rules.textsClearOfFaces) continue;
    if (const SeenButton* face = FaceOver(*first, buttons))
      faults.push_back({Kind::Hidden,
                        Quoted(first->text) + " lies under a button, or runs out of its own",
                        {first->box, face->box}});
    else if (const SeenButton* under = FaceUnder(*first, buttons))
      faults.push_back(
          {Kind::Hidden, Quoted(first->text) + " lies across a button", {first->box, under->box}});
  }
  for (auto first = buttons.begin(); first != buttons.end(); ++first) {
    // A control may reach past the edge, so long as what it draws does not; what scrolls, past the top and
    // the bottom; a button set on the edge, so long as its middle is in sight.
    using Press = engine::Canvas::Press;
    const bool face = first->press == Press::Face || first->press == Press::Picture;
    const Rect seen =
        first->scrolls ? Rect{first->box.left, 0, first->box.right, rules.display.y} : first->box;
    const bool edgeLost =
        first->press == Press::OnEdge && CutOff(Rect::Around(first->box.Centre(), 0, 0), rules.display);
    if (edgeLost || (face && CutOff(seen, rules.display)))
      faults.push_back({Kind::CutOff, "a button is cut off", {first->box}});
    if (rules.facesApart) {
      for (auto second = first + 1; second != buttons.end(); ++second) {
        if (Crowded(*first, *second))
          faults.push_back({Kind::Crowded, "two buttons lie on each other", {second->box, first->box}});
      }
    }
    if (!rules.buttonsCovered) continue;
    const auto over = std::find_if(first + 1, buttons.end(), [&](const SeenButton& later) {
      return later.cover == first->cover && later.box.Surrounds(first->aim) && !OneButton(later, *first);
    });
    if (over != buttons.end())
      faults.push_back({Kind::Covered, "a button is covered", {first->box, over->box}});
  }
  return faults;
}

}  // namespace kelvoran
