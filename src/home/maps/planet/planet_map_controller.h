#pragma once

#include <vector>

#include "home/maps/map_drawing.h"
#include "home/maps/map_screen.h"
#include "home/maps/planet/map_objects.h"
#include "home/maps/planet/torus.h"
#include "hud/screen/badges.h"
#include "worldgen/square_contents.h"

namespace kelvoran {

// The whole surface of the planet that the ship stands on. A tap sets the goal for the level's arrow, and
// crystal buys a warp back to the ship. The view stays on the middle of the room, and the planet turns under
// it.
class obj_PlanetMapController : public MapScreen {
 public:
  // A rock or a bush, where the level has it. There are many thousands, so they are no instances.
  struct Feature {
    Vec2 position;
    SceneryLook look;
  };

  obj_PlanetMapController();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawOverWorld(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

  // Where a point of the level lies on the map at present.
  Vec2 OnMap(Vec2 point) const { return torus.Wrap(point + panned); }

  std::vector<Feature> rocks;
  std::vector<Feature> bushes;

 private:
  // planet_map_controller.cpp
  void ChartSquare(const PlanetLayout& layout, Square square);
  void MarkSites(const PlanetLayout& layout, Square square, const SquareContents& contents) const;
  void OnGesture(const Gesture& gesture) override;
  void Tap(Vec2 point);
  void TapWarp();
  void SetGoal(Vec2 onMap);
  void ZoomOn(Vec2 onMap);
  void Pan(Vec2 by);

  // planet_map_drawing.cpp
  void DrawFeatures(Canvas& canvas, const std::vector<Feature>& features) const;
  void DrawGoal(Canvas& canvas) const;
  void DrawLabels(Canvas& canvas) const;
  void DrawWarpArea(Canvas& canvas) const;

  static constexpr double kBarHeight = 50;

  Torus torus;
  Vec2 panned;
  bool movingScreen = false;
  Handle<obj_PlayerPlanetMap> player;
  Pulse goalPulse;
  // 1 or -1: whether the shadows grow or shrink.
  double shadowSign = 1;

  double warpJumpCost = 0;
  bool warpJumpNotEnoughCrystal = false;
  bool warpJumpConfirm = false;
  ResourceBadges badges;
};

}  // namespace kelvoran
