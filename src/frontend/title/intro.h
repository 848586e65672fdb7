#pragma once

#include "frontend/title/title_layout.h"

namespace kelvoran {

// The maker's banner, then the logo as a window on the level behind. The last picture stays, and asks those
// who have played for a while to rate the game.
class Intro {
 public:
  void OfferRating();
  void Step();
  // The press that ends the intro. It answers the rating prompt even before that is drawn.
  void Press(const TitleLayout& layout, Vec2 point);
  void Draw(Canvas& canvas, const TitleLayout& layout) const;

 private:
  void DrawPrompt(Canvas& canvas, const TitleLayout& layout) const;

  // Runs down to 0, by two a frame.
  int count = 216;
  bool askRating = false;
};

}  // namespace kelvoran
