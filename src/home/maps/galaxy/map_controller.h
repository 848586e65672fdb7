#pragma once

#include <optional>

#include "home/maps/galaxy/tiles.h"
#include "home/maps/map_screen.h"
#include "home/maps/star_map_controls.h"

namespace kelvoran {

// The galaxy map: a tile for each sector, with icons for what it holds. A tap selects a tile, and another
// opens its sector map, as zooming all the way in does for the centre one. Its view is the display.
class obj_MapController : public MapScreen {
 public:
  obj_MapController();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

  TileGrid grid;
  Sector selected;

 private:
  // map_controller.cpp
  void OnGesture(const Gesture& gesture) override;
  void Tap(Vec2 point);
  static void OpenSector(Sector sector);

  // map_controller_drawing.cpp
  void DrawTile(Canvas& canvas, const SectorTile& tile, Color crystal) const;
  void DrawLines(Canvas& canvas, bool shadows) const;
  void DrawMapSquare(Canvas& canvas, Vec2 centre, double widthFactor, Paint paint) const;
  // From 1 up to 1.5 and back.
  double LinePulse() const;

  bool tileSelected = false;
  Sprite figure;
  int framesShown = 0;
  std::optional<StarMapControls> controls;
};

}  // namespace kelvoran
