/*
 * Puts words and countdowns over things in the world, going through the actors afresh on each call
 * and keeping nothing between calls. DrawHackPrompts depends on where the player stands and on the
 * droid; DrawNotes asks only about each actor's own state and whether it is in view.
 */
#include "hud/layers/prompts.h"

#include "actors/combat/self_destruct.h"
#include "actors/droid/droid.h"
#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/tap_prompt.h"
#include "planet/sites/auto_turret.h"
#include "planet/sites/chronian.h"
#include "planet/sites/device.h"
#include "space/bodies/satellite.h"
#include "space/fields/asteroid.h"

namespace kelvoran {

void DrawHackPrompts(Canvas& canvas) {
  const obj_Player* player = TheStage().MainPlayer.InPlay();
  const obj_rUrivoParent* droid = TheStage().MainrUrivo.InPlay();
  // Without a player or a droid in play there is nothing to measure by, and a droid already
  // hacking gets no further offers.
  if (player == nullptr || droid == nullptr || droid->mode == DroidMode::Hack) return;

  const auto offer = [&](const obj_AliveParent& device) {
    const bool open = device.hackable && !device.hacked && device.showScan;
    // The reach is the droid's hackDistance, but it is measured from the player, so the droid's
    // own place does not matter.
    if (open && OnView(device) && player->DistanceTo(device) < droid->hackDistance) {
      DrawTapPrompt(canvas, device.Position(), "Tap#To Hack",
                    {.color = kGreen, .scale = 1.5, .font = font_Hud});
    }
  };
  for (const auto& device : TheWorld().All<HackableDevice>()) offer(device);
  for (const auto& satellite : TheWorld().All<obj_Satellite>()) offer(satellite);
}

void DrawNotes(Canvas& canvas) {
  engine::World& world = TheWorld();
  for (const auto& asteroid : world.All<obj_Asteroid>()) {
    if (asteroid.crystal && asteroid.showScan && OnView(asteroid)) {
      DrawTextBorder(canvas, asteroid.Position(), "Crystal#Detected",
                     {.color = CrystalColor(), .font = font_Hud});
    }
  }
  for (const auto& satellite : world.All<obj_Satellite>()) {
    if (satellite.showScan && OnView(satellite)) SelfDestructDraw(canvas, satellite);
  }
  // Devices and turrets are drawn without a showScan test, unlike the satellites above.
  for (const auto& device : world.All<HackableDevice>()) {
    if (OnView(device)) SelfDestructDraw(canvas, device);
  }
  for (const auto& turret : world.All<obj_AutoTurret>()) {
    if (CoorOnView(turret.Position())) SelfDestructDraw(canvas, turret);
  }
  for (const auto& chronian : world.All<obj_Chronian>()) {
    if (chronian.showScan && !chronian.following && OnView(chronian)) {
      DrawTextShadow(canvas, chronian.Position(), "Follow");
    }
  }
}

}  // namespace kelvoran
