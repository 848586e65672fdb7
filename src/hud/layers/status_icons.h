#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

class obj_AliveParent;

// The marks over actors: what ails them, and every few seconds a swelling sign over a scanned enemy that is
// afraid, or too strong for the player.
class StatusIcons {
 public:
  void Step();
  void Draw(Canvas& canvas) const;

 private:
  static constexpr double kAlertRest = 2 * kSecond;

  void DrawAlert(Canvas& canvas, const obj_AliveParent& actor) const;
  void DrawEffects(Canvas& canvas, obj_AliveParent& actor) const;

  // Frames until the signs show again, and how far they have swollen.
  double alertCount = kAlertRest;
  double alertScaleMod = 0;
  // Of the icons that loop.
  double frame = 0;
};

}  // namespace kelvoran
