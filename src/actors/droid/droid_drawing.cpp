/*
 * Puts the droid's picture together from back to front: antenna, body, relic, head. FreePose
 * supplies measures in proportion to size, and DrawParts combines them with the fidget's frames
 * and the shot timer.
 */
#include <cmath>

#include "actors/droid/droid.h"
#include "actors/droid/droid_fidget.h"
#include "actors/player/figure.h"
#include "assets/sprites.h"

namespace kelvoran {
namespace {

// All at size 1.
constexpr double kRecoil = 5;
constexpr double kHeadTravel = 10;
constexpr double kRelicOffset = 5;

}  // namespace

obj_rUrivoParent::Pose obj_rUrivoParent::FreePose(double size) const {
  return {.size = size, .facing = angle, .recoil = kRecoil * size, .headTravel = kHeadTravel * size};
}

void obj_rUrivoParent::DrawParts(const Figure& figure, const Pose& pose, const DroidFidget& fidget) const {
  SpriteStyle body{.frame = fidget.BodyFrame(), .scale = pose.size, .angle = pose.facing};
  Vec2 bodyAt = pose.offset;
  if (mode == DroidMode::Attack) {
    // The weapon is on its flank, and swings to the front.
    body.angle -= 90;
    if (timer[0].IsRunning()) {
      // The timer counts down, so the frames run backwards: at a weaponRatio of 0.25, 20 frames
      // left show frame 5.
      body.frame = std::floor(timer[0].Left() * weaponRatio);
      // The kick is strongest as the timer starts and fades to nothing as it runs out.
      bodyAt -= Polar(pose.recoil * timer[0].Left() / slot[0].fireRate, pose.facing);
    }
  } else if (pose.antenna) {
    figure.Draw(spr_rUrivoAntenna, pose.offset, {.scale = pose.size, .angle = pose.facing});
  }

  figure.Draw(sprite, bodyAt, body);
  // Hung on bodyAt, the relic recoils with the body, while the head below doesn't.
  figure.Draw(addonSpr, bodyAt + Polar(kRelicOffset * pose.size, pose.facing - 90),
              {.frame = addonIndex, .scale = pose.size, .angle = pose.facing - 90});
  figure.Draw(spr_rUrivoHead, pose.offset + fidget.HeadPosition() * pose.headTravel,
              {.frame = fidget.HeadFrame(), .scale = pose.size, .angle = pose.facing});
}

}  // namespace kelvoran
