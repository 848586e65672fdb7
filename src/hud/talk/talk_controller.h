#pragma once

#include <optional>

#include "actors/talk/talk.h"

namespace kelvoran {

// The speech bubble at the top of a level's screen. It grows from its centre, shows the queue's present line
// with its talker's portrait, font and colour, and shrinks away. A tap on it skips the line.
class obj_TalkController : public TalkQueue {
 public:
  obj_TalkController();

  void OnStep() override;
  void OnDrawOverScreen(Canvas& canvas) override;

  // Where the bubble and its portrait stand at their full size, while a line is shown.
  std::optional<Rect> Area() const;

 private:
  void OnLineStart() override;
  bool IsTapped() const;
  // The bubble at that share of its size, kept off the screen's edges.
  Rect BoxAt(double share) const;
  void DrawBox(Canvas& canvas, const Rect& box, Color inside) const;

  TalkerLook look;
  double fontScale = 1;
  // Of one line, before scaling.
  double fontHeight = 0;
  // Where the shown line wraps.
  double wrapWidth = 0;
  // The text with its margins.
  Rect fullBox;
};

}  // namespace kelvoran
