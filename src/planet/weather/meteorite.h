#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// A rock that falls near the view, bursts, and after a while falls again somewhere else.
class Meteorite {
 public:
  // It is either waiting or on its way down.
  explicit Meteorite(Vec2 centre);

  void Step();
  void Shift(Vec2 offset) { mDest += offset; }
  // Falling, and where it can be seen.
  bool IsInSight() const;
  void DrawAlert(Canvas& canvas) const;
  void DrawShadow(Canvas& canvas) const;
  void DrawRock(Canvas& canvas) const;

  Vec2 mDest;
  // 0 at the impact, and below it afterwards.
  double mHeight = -1;
  double mSize = 0;
  // Frames of waiting left.
  double mDelay = 0;

 private:
  void Launch(Vec2 centre, double leastRotation);
  void Impact() const;
  // The point of the ground that it is over.
  Vec2 Below() const;
  double DrawnScale() const;
  double Opacity() const;

  // Whence it comes.
  double mDirection = 0;
  double mAngle = 0;
  double mRotation = 0;
  double mImageIndex = 0;
};

}  // namespace kelvoran
