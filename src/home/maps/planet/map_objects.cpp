/*
 * Gives the markers of the planet map their look: a shadowed circle in the marker's tint, with a
 * picture as well for the ship and the crystal. Circle and label take their size from the same
 * InterestDiameter, so they stay matched while the view is zoomed. Label hands the text out
 * instead of drawing it. The ship's pictures are fetched once, in OnCreate, and reused by each
 * OnDraw.
 */
#include "home/maps/planet/map_objects.h"

#include <algorithm>

#include "actors/items/inventory.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"
#include "home/maps/map_drawing.h"
#include "worldgen/planet_layout.h"

namespace kelvoran {
namespace {

constexpr double kHullWidth = 300;
constexpr double kBigGunScale = 0.7;
// From the hull's middle to either side gun: 46.9 units.
constexpr double kGunOffset = 67 * kBigGunScale;
constexpr double kAmountAtFullSize = 5000;

Sprite TopOf(EquipmentSlot slot, Sprite empty = {}) {
  const std::optional<WornItem> item = TheInventory().Worn(slot);
  return item ? item->TOP : empty;
}

// A tenth of the view's height looks the same size at any zoom. The floor takes over once the view
// is less than ten squares tall.
double InterestDiameter() { return std::max(TheView().height / 10, kSquareSide); }

}  // namespace

void DrawMapInterestPoint(Canvas& canvas, Vec2 at, Color color) {
  const double diameter = InterestDiameter();
  DrawShadowedCircle(canvas, at, diameter, color, diameter / 10);
}

MapLabel MapInterestLabel(Vec2 at, std::string_view text, Color color) {
  // Black letters need a light border to be read at all.
  return {at, text, InterestLabelScale(InterestDiameter()), color, color == kBlack ? kWhite : kBlack};
}

std::optional<MapLabel> obj_PlanetMapObjectParent::Label() const {
  if (label.empty()) return std::nullopt;
  return MapInterestLabel(Position(), label, tint);
}

// Keeps a view of the name, not a copy, so the characters must outlive the marker; the literals
// passed below do.
obj_PlanetMapObjectParent::obj_PlanetMapObjectParent(std::string_view name, Color color) : label(name) {
  tint = color;
}

obj_PlayerPlanetMap::obj_PlayerPlanetMap() : obj_PlanetMapObjectParent("You", kBlack) { depth = -1; }

obj_SignalPlanetMap::obj_SignalPlanetMap() : obj_PlanetMapObjectParent("Antenna", kTeal) {}

obj_DistressSignalPlanetMap::obj_DistressSignalPlanetMap() : obj_PlanetMapObjectParent("SOS", kYellow) {}

obj_ChestPlanetMap::obj_ChestPlanetMap() : obj_PlanetMapObjectParent("Chest", kOrange) {}

obj_LandedShipMap::obj_LandedShipMap() : obj_PlanetMapObjectParent("", kDarkGrey) {}

void obj_LandedShipMap::OnCreate() {
  sprite = TopOf(EquipmentSlot::Hull, spr_DesignDefaultHull);
  leftWeapon = TopOf(EquipmentSlot::ShipLeftWeapon);
  rightWeapon = TopOf(EquipmentSlot::ShipRightWeapon);
  bigWeapon = TopOf(EquipmentSlot::ShipBigWeapon);
  angle = TheState().LandedShipImageAngle;
}

void obj_LandedShipMap::OnDraw(Canvas& canvas) {
  obj_PlanetMapObjectParent::OnDraw(canvas);
  const double scale = kHullWidth / sprite.width;
  DrawWithShadow(canvas, sprite, Position(), ShadowOffset(2), {.scale = scale, .angle = angle});
  const auto drawGun = [&](Sprite gun, double toTheLeft, engine::Scale size) {
    // The direction is square to the hull's, so a negative `toTheLeft` lands on the other side.
    DrawWithShadow(canvas, gun, Position() + Polar(toTheLeft, angle + 90), ShadowOffset(),
                   {.scale = size, .angle = angle - 90});
  };
  drawGun(bigWeapon, 0, kBigGunScale);
  // The negative x scale mirrors the picture for this side; the right gun takes it unmirrored.
  drawGun(leftWeapon, kGunOffset, {-scale, scale});
  drawGun(rightWeapon, -kGunOffset, scale);
}

obj_CrystalConcentrationMap::obj_CrystalConcentrationMap() : obj_PlanetMapObjectParent("Crystal", kWhite) {
  sprite = spr_CrystalConcentration;
  frameSpeed = 1;
}

void obj_CrystalConcentrationMap::OnDraw(Canvas& canvas) {
  SpriteStyle style{.frame = frame, .scale = scaleX, .angle = angle, .tint = kBlack, .alpha = 0.3};
  canvas.Draw(sprite, Position() + ShadowOffset(), style);
  style.tint = kWhite;
  style.alpha = 1;
  canvas.Draw(sprite, Position(), style);
  // Set before the parent's OnDraw, which paints the circle in this tint over the crystal. Label
  // takes its colour from the same field.
  tint = CrystalColor();
  obj_PlanetMapObjectParent::OnDraw(canvas);
}

obj_CrystalConcentrationMap& CreateCrystalMap(Vec2 at, double amount) {
  auto& marker = TheWorld().Create<obj_CrystalConcentrationMap>(at);
  // An amount of 5000 is drawn at full size and 2500 at half; larger deposits go beyond full size.
  marker.SetScale(amount / kAmountAtFullSize);
  return marker;
}

}  // namespace kelvoran
