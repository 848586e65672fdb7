#pragma once

#include <optional>

#include "home/maps/map_drawing.h"
#include "home/maps/routes.h"
#include "home/maps/sector/bodies.h"

namespace kelvoran {

// The route to a body of that sector. One to a fleet leads to where the fleet is now.
RouteGoal GoalAt(Sector sector, const obj_SectorMapAstralParent& body);

// The space route as the sector map shows it. It keeps with its body if that is in the sector on view.
class RouteMarker {
 public:
  void Mark(const RouteGoal& goal);
  // Once a frame, after the bodies have moved.
  void Follow(Sector viewed);
  void DrawLine(Canvas& canvas, Vec2 player) const;
  void DrawCircle(Canvas& canvas) const;
  // While a route is set.
  std::optional<MapLabel> Label() const;
  // Hands the game state the place where the body was last seen.
  void RememberBody() const;

  Handle<obj_SectorMapAstralParent> routePlanet;
  Vec2 position;
  Pulse pulse;

 private:
  double Diameter() const;
};

}  // namespace kelvoran
