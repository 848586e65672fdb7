/*
 * Steers and draws the fleets of the sector map. FleetMarker gives them their look and their
 * turning flight, the convoy flies a tour of planets, and the army heads for a last sighting or
 * circles. Both carry their progress over when the room ends: the convoy through ConvoyTour, the
 * army through the game state.
 */
#include "home/maps/sector/travellers.h"

#include <utility>
#include <vector>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/shadows.h"
#include "home/maps/map_drawing.h"
#include "home/maps/sector/markers.h"

namespace kelvoran {
namespace {

constexpr double kFleetDepth = 100;
constexpr double kTurn = 2.5;

constexpr double kArmyRadius = 600;
constexpr double kArmyArrival = 100;
// From further off than this the army warps, and comes out that far short.
constexpr double kArmyWarpFrom = 3 * kArmyRadius;
constexpr double kArmyWarpShort = 1.2 * kArmyRadius;

}  // namespace

FleetMarker::FleetMarker(MarkerType type, Sprite picture, std::string_view name, Color color)
    : obj_SectorMapAstralParent(type), label(name) {
  sprite = picture;
  tint = color;
  depth = kFleetDepth;
}

// Hidden markers are also passed over by the map's picking and labelling, so during an eclipse a
// fleet can be neither selected nor read.
void FleetMarker::OnEndStep() { visible = !IsMapEclipsed(); }

void FleetMarker::OnDraw(Canvas& canvas) {
  const double diameter = LargeMarkerDiameter();
  DrawShadowedCircle(canvas, Position(), diameter, tint);
  // The scale makes the picture as wide as its circle: a sprite of 64 in a circle of 128 is drawn
  // at 2.
  DrawWithShadow(canvas, sprite, Position(), {5, 5}, {.scale = diameter / sprite.width, .angle = direction});
}

MapLabel FleetMarker::Label() const {
  return {Position(), label, MarkerTextScale(LargeMarkerDiameter()), tint};
}

void FleetMarker::FlyToward(Vec2 point) {
  speed = ConvoyTour::kSpeed;
  direction = Rotate(direction, Direction(Position(), point), kTurn);
}

obj_SectorMapConvoy::obj_SectorMapConvoy(PlaceKey system)
    : FleetMarker(MarkerType::Convoy, spr_MapConvoy, "Convoy", kOrange), coordenates(std::move(system)) {}

// It waits out the countdown, spends one step on gathering its stops, and flies from the next step
// on. Without a next stop it keeps its course.
void obj_SectorMapConvoy::OnStep() {
  if (setCount > 0) {
    --setCount;
  } else if (!tour.IsWorthFlying()) {
    SetOut();
  } else if (const Instance* stop = tour.NextStop(Position())) {
    FlyToward(stop->Position());
  }
}

void obj_SectorMapConvoy::OnRoomEnd() {
  // A convoy that has not set out yet has no progress to record.
  if (tour.IsWorthFlying() && !TheWorld().IsRoomKept()) ConvoyTour::Record(coordenates, Position());
}

void obj_SectorMapConvoy::SetOut() {
  for (auto& planet : TheWorld().All<obj_SectorMapPlanet>()) {
    if (ConvoyTour::CallsAt(planet)) tour.AddStop(planet);
  }
  // Too few stops for a tour take the convoy off the map, and the return keeps it from resuming
  // one.
  if (!tour.IsWorthFlying()) {
    Remove();
    return;
  }
  MoveTo(tour.Resume(coordenates, Position()));
  ConvoyTour::KeepInSystem(*this, kSectorCentre, kSystemLimit);
}

obj_MapArmy::obj_MapArmy() : FleetMarker(MarkerType::Army, spr_MapArmy, "Army", kRed) {}

void obj_MapArmy::OnCreate() {
  const SaveOpen save;
  checkLastSeen = save->ReadNumber("map", kArmyCheckLastSeenKey) != 0;
  MoveTo({save->ReadNumber("map", kArmyXKey), save->ReadNumber("map", kArmyYKey)});
  lastSeen = {save->ReadNumber("map", kArmyLastSeenXKey), save->ReadNumber("map", kArmyLastSeenYKey)};
  // A stored place of exactly (0, 0) counts as none, and sends the army to a random planet.
  firstTime = Position() == Vec2{};
}

void obj_MapArmy::OnStep() {
  // A sighting goes before the first flight. As firstTime stays set meanwhile, such an army picks
  // a planet once it has arrived.
  if (checkLastSeen) {
    CheckLastSeen();
  } else if (firstTime) {
    PickAPlanet();
  } else {
    Loiter();
  }
}

void obj_MapArmy::OnRoomEnd() {
  GameState& state = TheState();
  state.ArmyCheckLastSeen = checkLastSeen;
  state.ArmyLastSeenX = lastSeen.x;
  state.ArmyLastSeenY = lastSeen.y;
  state.ArmyX = x;
  state.ArmyY = y;
}

void obj_MapArmy::CheckLastSeen() {
  const double distance = Distance(Position(), lastSeen);
  checkLastSeen = distance >= kArmyArrival;
  if (!checkLastSeen) return;
  FlyToward(lastSeen);
  // From 2500 units away the army lands 720 short of the point, whatever its heading. That is
  // below the 1800 that starts a warp and above the 100 that counts as arrival, so it flies the
  // rest.
  if (distance > kArmyWarpFrom) MoveTo(lastSeen - Polar(kArmyWarpShort, direction));
}

void obj_MapArmy::PickAPlanet() {
  std::vector<Vec2> planets;
  for (const auto& planet : TheWorld().All<obj_SectorMapPlanet>()) planets.push_back(planet.Position());
  // With no planets nothing is changed, so the next step tries again.
  if (planets.empty()) return;
  lastSeen = TheRandom().PickFrom(planets);
  checkLastSeen = true;
  firstTime = false;
}

void obj_MapArmy::Loiter() {
  searchCount -= 1;
  if (searchCount <= 0) {
    // Drawing 10 seconds and 18 degrees a second turns the army by 180 degrees before the next
    // draw. The count starts at zero, so the first call draws at once.
    searchCount = TheRandom().Real(5, 15) * kSecond;
    searchTurn = TheRandom().Real(8, 24) / kSecond;
  }
  speed = ConvoyTour::kSpeed;
  direction += searchTurn;
}

}  // namespace kelvoran
