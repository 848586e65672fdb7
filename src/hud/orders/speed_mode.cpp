/*
 * Builds speedMode up and down for the ship's warp and the walker's boost, and plays the warp's
 * sound. LookAhead sets the warnings that RampWarp obeys, so it has to run first in a frame.
 * RunWarpSound follows speedMode as it stands when called. Beyond the speed itself, a warp also
 * puts the ship out of phase, and RampWarp brings it back when speedMode reaches 0.
 */
#include "hud/orders/speed_mode.h"

#include <algorithm>
#include <utility>

#include "actors/ai/army_calls.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "hud/cockpit.h"
#include "hud/orders/personal_modes.h"
#include "space/fields/fields.h"
#include "space/player/ship.h"

namespace kelvoran {
namespace {

constexpr double kWarpCone = 90;
constexpr double kBoostCone = 45;
constexpr double kSwellMs = 100;
constexpr double kFadeInMs = 500;
constexpr double kFadeOutMs = 1000;

// Whether one of the points lies in the ring, or they lie on either side of it.
bool Crosses(const obj_AsteroidField& field, Vec2 from, Vec2 to) {
  // For a ring from 800 to 1000, distances of 1500 and 900 give true, and so do 1500 and 700.
  // Distances of 700 and 600 give false, as both points lie in the hole.
  const auto [nearer, further] =
      std::minmax({Distance(from, field.Position()), Distance(to, field.Position())});
  return nearer < field.radius && further > field.innerRadius;
}

bool WantsSpeed(const obj_Player& player) { return player.move && IsInEffect(player, PersonalMode::Speed); }

void BuildUp(obj_Player& player) {
  player.speedMode = std::min(player.speedMode + player.speedModeMod, player.speedModeMax);
}

void DieDown(obj_Player& player) {
  player.speedMode -= player.speedModeMod;
  // Snaps a small remainder to exactly 0, since other code tests speedMode against 0. RampBoost
  // also calls this at 0, and the negative result is put back here.
  if (player.speedMode <= kTolerance) player.speedMode = 0;
}

void SetOutOfPhase(obj_Ship& ship, bool out) {
  ship.canCollide = !out;
  ship.invulnerable = ship.ethereal = out;
}

}  // namespace

void LookAhead(HudState& hud, const obj_Ship& ship) {
  hud.warnCollision = hud.warnSpeedCrystal = false;
  // The warnings also show while the modes menu is open, before speed mode has been chosen.
  if (hud.playerMode != PersonalMode::Speed && !hud.playerSelected) return;
  if (TheState().Crystal <= 0) {
    hud.warnSpeedCrystal = true;
    return;
  }
  const Vec2 ahead = ship.Position() + Polar(ship.speedCollisionDist, ship.direction);
  for (const auto& field : TheWorld().All<obj_AsteroidField>()) {
    if (Crosses(field, ship.Position(), ahead)) hud.warnCollision = true;
  }
}

void RunWarpSound(obj_Ship& ship) {
  engine::Audio& audio = TheAudio();
  if (ship.speedMode <= 0) {
    if (std::exchange(ship.speedSoundStarted, false)) audio.Fade(ship.speedSound, 0, kFadeOutMs);
    return;
  }

  // The first frame of a warp starts the loop; later frames find the flag set and only adjust the
  // volume.
  if (std::exchange(ship.speedSoundStarted, true)) {
    audio.Fade(ship.speedSound, ship.speedModeMax / ship.speedMode, kSwellMs);
  } else {
    ship.speedSound = audio.PlayOn(ship.speedSoundEmitter, snd_WarpLoop, {.held = true});
    ship.speedSoundCount = ship.speedSoundLength / 2;
  }
  if (ship.speedSoundCount > 0) {
    ship.speedSoundCount -= 1;
    return;
  }
  // A fresh copy takes over before the end of the last is heard.
  ship.speedSoundCount = kSecond;
  // The old copy must start to fade before speedSound is overwritten, as that handle is the one
  // used to reach it. It takes 1000 ms to fall silent while the new one rises in 500, so the two
  // overlap.
  audio.Fade(ship.speedSound, 0, kFadeOutMs);
  ship.speedSound = audio.PlayOn(ship.speedSoundEmitter, snd_WarpLoop, {.held = true, .gain = 0});
  audio.Fade(ship.speedSound, 1, kFadeInMs);
}

void RampWarp(const HudState& hud, obj_Ship& ship, double angleDif) {
  if (WantsSpeed(ship) && angleDif < kWarpCone && !hud.warnCollision && !hud.warnSpeedCrystal) {
    BuildUp(ship);
    SetOutOfPhase(ship, true);
    return;
  }
  // Keeps the steps that end a warp to the single frame in which speedMode falls to 0.
  if (ship.speedMode <= 0) return;
  DieDown(ship);
  if (ship.speedMode > 0) return;
  // The haunted fleet feels where a warp ends.
  CallRodideroz(ship.Position());
  // With the Ether ability active the ship stays out of phase after the warp.
  if (!hud.hotbar.IsActive(AbilityId::Ether)) SetOutOfPhase(ship, false);
}

void RampBoost(obj_Player& character, double angleDif) {
  if (WantsSpeed(character) && angleDif < kBoostCone) {
    BuildUp(character);
  } else {
    DieDown(character);
  }
}

}  // namespace kelvoran
