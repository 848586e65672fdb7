/*
 * Turns a Move, described in terms of body size, into the AttackSlot that a creature fights with.
 * Lengths are worked out from the body once, at the call, so its size and speed must be set
 * beforehand, and later changes do not reach the slot.
 */
#include "creatures/base/move.h"

#include "actors/ai/targeting.h"
#include "actors/bases/alive_parent.h"

namespace kelvoran {
namespace {

// Charges and jumps are this many times as fast as the walk.
constexpr double kRushPace = 5;
// An area reaches past the range, so that one step back is not enough.
constexpr double kOverreach = 1.2;

double Measure(Reach reach, const Instance& body) { return reach.pixels + reach.widths * body.Width(); }

// Without a length of its own, a move of range 100 by a body 50 wide covers 100 * 1.2 + 25 = 145.
double AreaLength(const Move& move, double range, const Instance& body) {
  if (move.length) return Measure(*move.length, body);
  return move.kind == Move::Kind::Jump ? body.Width() : range * kOverreach + body.HalfWidth();
}

}  // namespace

AttackSlot SlotFor(const Move& move, const obj_AliveParent& body) {
  AttackSlot slot;
  // Assigns the Harm part alone and leaves the slot's other fields at their defaults.
  static_cast<Harm&>(slot) = move.harm;
  slot.assasin = move.assasin;
  slot.type = AttackType::Mele;
  slot.range = move.range ? Measure(*move.range, body) : NormalMonsterRange(body);
  slot.fireRate = move.windUp;
  slot.attackCln = move.cooldown;
  slot.attackTelegLength = AreaLength(move, slot.range, body);
  slot.animationMirror = move.mirror;
  SetAttackAnimation(slot, move.sprite);

  // A charge is a column with speed and a jump a circle with speed, hence the cases that fall
  // through.
  switch (move.kind) {
    case Move::Kind::Charge:
      slot.attackCharge = kRushPace * body.spd;
      [[fallthrough]];
    case Move::Kind::Column:
      slot.attackTelegWidth = move.breadth * body.Height();
      break;
    case Move::Kind::Cone:
      slot.attackTelegArea = TelegraphArea::Cone;
      slot.attackTelegWidth = move.opening;
      break;
    case Move::Kind::Jump:
      slot.attackJump = kRushPace * body.spd;
      [[fallthrough]];
    case Move::Kind::Circle:
      slot.attackTelegArea = TelegraphArea::Circle;
      break;
    case Move::Kind::Shot:
      slot.type = AttackType::Ranged;
      slot.attackTeleg = false;
      slot.proyectileSprite = move.shot;
      slot.proyectileCasings = false;
      break;
  }
  return slot;
}

// Needs fireRate set already, since the ratio divides by it: 9 pictures over 24 frames advance by
// 8 / 24 a frame.
void SetAttackAnimation(AttackSlot& slot, Sprite sprite) {
  slot.attackAnimationSprite = sprite;
  slot.attackAnimationSpriteNumber = sprite.frames - 1;
  slot.attackAnimationLength = slot.fireRate;
  slot.attackAnimationRatio = slot.attackAnimationSpriteNumber / slot.attackAnimationLength;
}

}  // namespace kelvoran
