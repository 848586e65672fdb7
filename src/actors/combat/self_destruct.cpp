/*
 * Runs a device's countdown and the blast that ends it. The optional selfDestructCount is the
 * whole state: StartSelfDestruct fills it, SelfDestructStep takes one off per call, and
 * SelfDestructDraw only reads it.
 */
#include "actors/combat/self_destruct.h"

#include <cmath>
#include <vector>

#include "actors/bases/alive_parent.h"
#include "core/game.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr Vec2 kLineOffset{0, 15};

void Blast(obj_AliveParent& device, int slotIndex) {
  const double radius = device.slot[slotIndex].aoeRange;
  const Rect centre = Rect::Around(device.Position(), 0, 0);
  // Gathered first and hit afterwards, so that whatever a hit does to the world cannot disturb the
  // walk. InPlay then skips those that an earlier hit took out.
  std::vector<Handle<obj_AliveParent>> caught;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (&actor != &device && Gap(actor.Bounds(), centre) <= radius) caught.emplace_back(&actor);
  }
  for (const auto& handle : caught) {
    if (auto* actor = handle.InPlay()) device.DoDamage(*actor, slotIndex);
  }
  Explosion(device.Position(), radius);
}

}  // namespace

void StartSelfDestruct(obj_AliveParent& device) { device.selfDestructCount = kCountdownFrames; }

bool SelfDestructStep(obj_AliveParent& device, int slotIndex) {
  if (!device.selfDestructCount) return false;
  if (--*device.selfDestructCount > 0) return true;

  // Emptied before the blast, so later steps return false and it goes off once per start.
  device.selfDestructCount.reset();
  device.selfDestruct = true;
  Blast(device, slotIndex);
  device.hp = 0;
  return true;
}

void SelfDestructDraw(Canvas& canvas, const obj_AliveParent& device) {
  if (!device.selfDestructCount) return;
  // Rounded down: the 5.5 seconds open with 5, and the last second shows 0.
  const std::string seconds = ShownNumber(std::floor(*device.selfDestructCount / kSecond));
  DrawTextBorder(canvas, device.Position() - kLineOffset, "Self-Destruct", {.color = kRed, .font = font_Hud});
  DrawTextBorder(canvas, device.Position() + kLineOffset, seconds,
                 {.color = kRed, .scale = 1.5, .font = font_Hud});
}

}  // namespace kelvoran
