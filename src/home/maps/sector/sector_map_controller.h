#pragma once

#include <optional>
#include <vector>

#include "core/toolkit/label_room.h"
#include "home/maps/map_screen.h"
#include "home/maps/sector/markers.h"
#include "home/maps/sector/route_marker.h"
#include "home/maps/sector/warp_jump.h"
#include "home/maps/star_map_controls.h"
#include "hud/screen/badges.h"

namespace kelvoran {

// The map of one sector, to which a beam-out, a death or a wormhole dive brings the player. On it they look
// round, mark a route or buy a warp-jump. Panned over an edge it opens anew on the neighbour, and zoomed all
// the way out it gives way to the galaxy map.
class obj_SectorMapController : public MapScreen {
 public:
  // The view's greatest height.
  static constexpr double maxZoom = 1.2 * rm_SectorMap.height;

  obj_SectorMapController();

  void OnCreate() override;
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawOverWorld(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;
  void OnRoomEnd() override { route.RememberBody(); }

  Handle<obj_SectorMapAstralParent> selectedPlanet;
  // It keeps with the selected body, and with the player until the first tap.
  Vec2 selection;
  RouteMarker route;

 private:
  struct Controls {
    StarMapControls shared;
    WarpJumpButton warpJump;
    MapButton planetMap;
  };

  // sector_map_controller.cpp
  void OpenView() const;
  void BuildSector();
  void FollowPlayer();
  void OnGesture(const Gesture& gesture) override;
  Vec2 KeyPan() const;
  bool TapControls(Vec2 point);
  void TapMap(Vec2 point);
  void Select(Vec2 point);
  void CheckChangeSectorMap() const;
  RouteGoal SelectedGoal() const;
  std::optional<WarpOffer> Offer() const;
  Vec2 PlayerPosition() const { return player.Get()->Position(); }
  static bool IsPlayerOnPlanet();

  // sector_map_drawing.cpp
  void PlaceStars() const;
  void DrawBorders(Canvas& canvas) const;
  void DrawOrbits(Canvas& canvas) const;
  double SelectionDiameter() const;
  Vec2 BannerAt() const;
  Vec2 CrystalAt() const { return Vec2{50, 200} * mainScale; }
  StarMapControls::Look ControlsLook() const;
  // The buttons that the screen pass lays over the map, on the display.
  std::vector<Rect> ScreenFaces() const;

  Sector viewed;
  Handle<obj_SectorMapPlayer> player;
  Handle<obj_SectorMapSun> sun;
  bool tapped = false;
  Pulse selectionPulse;
  std::optional<Controls> controls;
  ResourceBadges badges;
  // The names on the map, which keep their places from frame to frame.
  LabelRoom labels{{}};
};

}  // namespace kelvoran
