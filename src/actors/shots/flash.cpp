/*
 * Shows a brief spark that is set up whole in its constructor and removes itself when its one
 * timer runs out.
 */
#include "actors/shots/flash.h"

#include "actors/shots/depths.h"
#include "assets/sprites.h"

namespace kelvoran {
namespace {

constexpr int kLifeTimer = 0;
constexpr double kLife = 3;

}  // namespace

obj_Flash::obj_Flash(Color color, double size) {
  sprite = spr_Flash;
  depth = kFlashDepth;
  tint = Mix(color, kWhite, 0.25);
  alpha = 0.5;
  SetScale(size);
  timer[kLifeTimer].Set(kLife);
}

void obj_Flash::OnTimer(int /*index*/) { Remove(); }

}  // namespace kelvoran
