/*
 * Waits for go, notes whether the point is in range and hands over to the ability's own Act.
 * ClampedAim relies on that note, so it belongs inside Act.
 */
#include "progression/active/fired_ability.h"

#include "actors/player/player.h"

namespace kelvoran {
namespace {

constexpr double kCircleAlpha = 0.25;
constexpr double kRimGap = 2;

}  // namespace

obj_FiredAblitityParent::obj_FiredAblitityParent(AbilityId ability, Color circle)
    : obj_ActiveAbilityParent(ability), color(circle) {
  firedAbility = true;
  depth = kDepth;
}

void obj_FiredAblitityParent::OnStep() {
  if (!go) return;
  obj_Player* body = player.Get();
  if (body == nullptr) {
    go = false;
    return;
  }
  inRange = Distance({X, Y}, body->Position()) < range;
  // Nothing here clears go afterwards: an Act that left it set would run again on the next step.
  Act(*body);
}

void obj_FiredAblitityParent::OnDraw(Canvas& canvas) {
  const obj_Player* body = player.Get();
  if (!selected || body == nullptr) return;
  const Vec2 at = body->Position();
  canvas.Circle(at, range, Paint(color, kCircleAlpha));
  for (int rim = 0; rim < 3; ++rim)
    canvas.CircleOutline(at, range + rim * kRimGap, 1, Paint(kBlack, kCircleAlpha));
}

Vec2 obj_FiredAblitityParent::ClampedAim(const obj_Player& body) const {
  const Vec2 aim{X, Y};
  if (inRange) return aim;
  // With a range of 400 and a point 1000 away, this gives the spot 400 along the line to it.
  return body.Position() + Polar(range, Direction(body.Position(), aim));
}

}  // namespace kelvoran
