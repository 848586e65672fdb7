#pragma once

#include <string_view>

#include "core/game_object.h"
#include "core/palette.h"

namespace kelvoran {

// Of the bang.
inline constexpr int kExplosionPriority = 75;

// A fireball that plays once. It harms nothing.
class obj_Explosion : public GameObject {
 public:
  obj_Explosion();

  void OnCreate() override;
  void OnStep() override;
  void OnAnimationEnd() override;

  // A ghost's blast flickers in the crystal colours.
  bool haunted = false;
};

// The bang and the fireball of a blast, and with a text a word that trembles over it.
obj_Explosion& Explosion(Vec2 at, double radius, Color blend = kWhite, double alpha = 1,
                         std::string_view text = {});

}  // namespace kelvoran
