/*
 * Helpers for angles, ranges and shapes; each works from its arguments alone and, apart from
 * SetSprite, changes nothing.
 */
#include "core/toolkit/geometry.h"

#include <algorithm>
#include <cmath>

namespace kelvoran {

double Rotate(double angle, double target, double step) {
  return angle + std::max(-step, std::min(AngleTo(angle, target), step));
}

double RotateBackUp(double angle, double target, double step) {
  return WrapAngle(Rotate(angle, target, step));
}

double Cycle(double value, double min, double max) {
  const double rest = std::fmod(value - min, max - min);
  // The remainder keeps the sign of value - min, so -30 in the range 0 to 360 leaves -30 and gives
  // 330.
  return min + (rest < 0 ? rest + max - min : rest);
}

bool PointInPolygon(Vec2 point, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return engine::InTriangle(point, a, b, c) || engine::InTriangle(point, a, c, d);
}

double SetSprite(Instance& body, Sprite sprite, double baseWidth) {
  body.sprite = sprite;
  body.SetScale(baseWidth / sprite.width);
  return body.scaleX;
}

}  // namespace kelvoran
