#include <algorithm>

#include "actors/player/figure.h"
#include "assets/sprites.h"
#include "space/player/ship.h"
#include "space/player/space_droid.h"

namespace kelvoran {
namespace {

// At the parts' scale.
constexpr double kFlameScale = 6.5;
constexpr double kGunOffset = 63;
constexpr double kGunTravel = 33;
// At the flames' scale.
constexpr double kJetOffset = 20;
constexpr double kWarpFlameScale = 5;

constexpr double kDockedDroidScale = 0.5;

// The flames hold their first frame while the engines light.
constexpr int sprCountMAX = 8;
// Of the hull's width: where the flames start, and how far the big gun draws the ship forward.
constexpr double kNozzleShare = 0.2;
constexpr double kKickShare = 0.2;
// A relic is as wide as a gun's mount, whatever the size of its picture.
constexpr double kRelicScale = 2.5;

// From 0 when the slot's timer starts to 1 at the shot; 0 while it is off.
double WindUp(const obj_AliveParent& body, int slotIndex) {
  const engine::Timer& timer = body.timer.at(slotIndex);
  return timer.IsRunning() ? std::max(0.0, 1 - timer.Left() / body.slot.at(slotIndex).fireRate) : 0;
}

}  // namespace

void obj_Ship::OnDraw(Canvas& canvas) {
  ChooseLook();
  RunEngineEffects();
  DrawBodyAndDecoy(canvas, /*withShadow=*/false);
}

void obj_Ship::RunEngineEffects() {
  ++sprCount;
  if (speedMode > 0) speedShieldIndex += speedMode / speedModeMax;
  if (speedShieldIndex >= 1) {
    speedShieldIndex = 0;
    FlashShield(direction);
  }

  const Vec2 nozzle = Position() + Nozzle();
  if (drawReflex && propulsionSide == PropulsionSide::Back) {
    const Vec2 aside = Polar(kJetOffset * kFlameScale * PartsScale(), angle + 90);
    EmitJet(nozzle + aside, angle + 180);
    EmitJet(nozzle - aside, angle + 180);
  }
  if (charge) EmitJet(nozzle, angle + 180);
}

void obj_Ship::DrawFigure(const Figure& figure) const {
  DrawFlames(figure);
  const Vec2 centre = Kick();
  figure.Draw(sprite, centre, {.scale = scaleX, .angle = angle, .tint = tint});
  if (const auto& hull = equipment.hull) {
    figure.Draw(hull->addonSprite, centre,
                {.frame = hull->addonIndex, .scale = kRelicScale * PartsScale(), .angle = addonAngle});
  }

  const obj_rUrivoParent* companion = rUrivo.InPlay();
  if (const auto* droid = companion != nullptr ? companion->As<obj_SpacerUrivo>() : nullptr) {
    // It shrinks and grows with the ship's passages, but does not pulse.
    const double rUrivoScale = kDockedDroidScale * scaleX / (BASESCALE * scaleFloatingFactor);
    droid->DrawDocked(figure, centre + DockOffset(), angle, rUrivoScale, PartsScale());
  }

  const auto mount = [&](int slotIndex, double side) {
    return centre + Polar(kGunOffset * PartsScale(), angle + side) +
           Polar(kGunTravel * PartsScale() * WindUp(*this, slotIndex), angle);
  };
  DrawGun(figure, kBigSlot, equipment.bigWeapon, centre);
  DrawGun(figure, kRightSlot, equipment.rightWeapon, mount(kRightSlot, -90));
  DrawGun(figure, kLeftSlot, equipment.leftWeapon, mount(kLeftSlot, 90));
}

void obj_Ship::DrawFlames(const Figure& figure) const {
  using enum PropulsionSide;
  const double size = kFlameScale * PartsScale();
  const double spriteFrame = std::max(0, sprCount - sprCountMAX - 1);
  const auto burn = [&](Sprite flame, Vec2 at, double flameFrame, double flameScale, double heading) {
    figure.Draw(flame, at, {.frame = flameFrame, .scale = flameScale, .angle = heading, .tint = tint});
  };

  if (speedMode > 0) {
    burn(spr_PropulsionSide, Nozzle(), spriteFrame, kWarpFlameScale * size * speedMode / speedModeMax,
         direction);
  }
  if (propulsionSide == Back) burn(spr_Propulsion, Nozzle(), spriteFrame, size, angle);
  if (propulsionSide == Side) burn(spr_Propulsion, Nozzle(), spriteFrame - 1, size, angle);
  if (propulsionSide == Side || propulsionSide == Front) {
    burn(spr_PropulsionSide, Kick() - Polar(kJetOffset * size, direction), spriteFrame, size, direction);
  }
  if (charge) burn(spr_PropulsionSide, Nozzle(), spriteFrame, 2 * size, angle);
}

void obj_Ship::DrawGun(const Figure& figure, int slotIndex, const std::optional<WornItem>& gun,
                       Vec2 mount) const {
  if (!gun) return;
  const double size = PartsScale();
  const double mirror = slotIndex == kLeftSlot ? -1 : 1;
  figure.Draw(gun->SPR, mount,
              {.scale = {mirror * size, size}, .angle = angle - 90, .tint = berserk ? kRed : tint});
  figure.Draw(gun->addonSprite, mount,
              {.frame = gun->addonIndex,
               .scale = {mirror * kRelicScale * size, kRelicScale * size},
               .angle = addonAngle});
}

// The ship creeps forward as the big gun's shot nears, and jumps back when it fires.
Vec2 obj_Ship::Kick() const {
  return Wields(kBigSlot) ? Polar(kKickShare * Width() * WindUp(*this, kBigSlot), angle) : Vec2{};
}

Vec2 obj_Ship::Nozzle() const { return Kick() - Polar(kNozzleShare * Width(), angle); }

}  // namespace kelvoran
