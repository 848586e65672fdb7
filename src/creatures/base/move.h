#pragma once

#include <optional>

#include "actors/combat/attack_slot.h"

namespace kelvoran {

class obj_AliveParent;

// A length that is fixed, or follows from the width of the body.
struct Reach {
  double pixels = 0;
  double widths = 0;
};

constexpr Reach Pixels(double pixels) { return {.pixels = pixels}; }
constexpr Reach Widths(double widths) { return {.widths = widths}; }

// One of a creature's attacks, in terms that hold for a body of any size.
struct Move {
  // The first three hit an area on the spot. A charge runs down its column, a jump lands in a circle.
  enum class Kind { Column, Cone, Circle, Charge, Jump, Shot };

  Kind kind = Kind::Column;
  // The gap at which it starts. Left out, it is the usual reach of teeth and claws.
  std::optional<Reach> range;
  // In frames.
  double windUp = 0;
  double cooldown = 0;
  Harm harm;
  double assasin = 0;

  // Of the area. Left out, a jump's is the body's width, and any other's a little more than the range.
  std::optional<Reach> length;
  // A cone's, in degrees.
  double opening = 90;
  // A column's, as a share of the body's height.
  double breadth = 0.8;

  Sprite sprite;
  // Delivered from the left or the right, by chance.
  bool mirror = false;
  Sprite shot;
};

// The slot for that move, at the body's present size and speed.
AttackSlot SlotFor(const Move& move, const obj_AliveParent& body);

// The body plays the sprite once during the slot's wind-up.
void SetAttackAnimation(AttackSlot& slot, Sprite sprite);

}  // namespace kelvoran
