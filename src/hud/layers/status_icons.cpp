/*
 * Draws the marks over living actors from three counters that all actors share, so the warning
 * signs swell in unison. Step moves the counters and Draw reads them, though Draw also runs each
 * sleeper's own snore timer. Warnings need a scanned actor that may be hostile; the icons of
 * ailments also show on an unscanned one that is not stealthed from the player's faction.
 */
#include "hud/layers/status_icons.h"

#include <cmath>

#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/tap_prompt.h"
#include "hud/layers/scan_marks.h"

namespace kelvoran {
namespace {

// What the player's Tech and Power must add up to, for each of an enemy's tiers.
constexpr double kStrengthPerTier = 10;

// A tap shakes a stun off.
void UrgeTap(Canvas& canvas, const obj_AliveParent& player) {
  // The scale climbs with the remainder of the stun over 35, from 1.5 to just under 2.5: a stun of
  // 70 gives 1.5, and one of 52.5 gives 2.
  constexpr double kThrobFrames = 35;
  const double scale = 1.5 + std::fmod(player.stunned, kThrobFrames) / kThrobFrames;
  DrawTapPrompt(canvas, player.Position(), "Tap", {.color = kGreen, .scale = scale, .font = font_Hud});
}

// Counts one step for each call, so a sleeper that is out of view or hidden keeps its count until
// it is drawn again.
void Snore(obj_AliveParent& sleeper) {
  if (sleeper.sleepingCount > 0) {
    --sleeper.sleepingCount;
    return;
  }
  sleeper.sleepingCount = static_cast<int>(kSecond);
  ShowText(sleeper.Position(), "Z", kWhite);
}

}  // namespace

void StatusIcons::Step() {
  frame += 0.3;
  if (alertCount > 0) {
    --alertCount;
    return;
  }
  alertScaleMod += 0.05;
  // Steps of 0.05 do not add up to exactly 1, and the tolerance keeps a sum that is a hair over
  // from cutting off the full-size frame.
  if (alertScaleMod > 1 + kTolerance) {
    alertScaleMod = 0;
    alertCount = kAlertRest;
  }
}

void StatusIcons::Draw(Canvas& canvas) const {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (alertCount <= 0 && actor.showScan && MayBeHostile(actor) && IsSightOnView(actor))
      DrawAlert(canvas, actor);
    if ((actor.showScan || !actor.stealthed[kPlayerFaction]) && OnView(actor)) DrawEffects(canvas, actor);
  }
}

void StatusIcons::DrawAlert(Canvas& canvas, const obj_AliveParent& actor) const {
  if (actor.fleeing) {
    // Fear goes before strength, so a strong enemy that flees shows only this sign. Otherwise a
    // tier of 3 asks for 30: Tech and Power of 29 together bring up the alert, and 30 do not.
    canvas.Draw(spr_Fear, actor.Position(), {.scale = alertScaleMod, .tint = kPurple});
  } else if (actor.tier * kStrengthPerTier > TheState().PlayerTech + TheState().PlayerPower) {
    canvas.Draw(spr_Alert, actor.Position(), {.scale = alertScaleMod, .tint = kRed});
  }
}

void StatusIcons::DrawEffects(Canvas& canvas, obj_AliveParent& actor) const {
  const auto cover = [&](Sprite icon) {
    // Scales the icon to the actor's width: one 64 wide over an actor 128 wide is drawn at 2.
    canvas.Draw(icon, actor.Position(), {.frame = frame, .scale = actor.Width() / icon.width});
  };
  if (actor.viralEffect > 0) cover(spr_ViralEffect);
  if (actor.stunned > 0) {
    cover(spr_Stun);
    if (TheStage().MainPlayer == &actor) UrgeTap(canvas, actor);
  }
  if (actor.confused) {
    canvas.Draw(spr_Confuse, actor.Position(),
                {.scale = actor.Width() / 2 / spr_Confuse.width, .angle = actor.angle});
  }
  if (actor.sleeping) Snore(actor);
}

}  // namespace kelvoran
