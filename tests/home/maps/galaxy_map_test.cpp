/*
 * Drives the galaxy map with wheel, taps and drags, and checks how it passes to and from the
 * sector map. Zooming out far enough leads here; a second tap on a selected tile, or zooming in
 * far enough, opens that sector. Selection and centre tile are separate, so scrolling moves one
 * without the other.
 */
#include <gtest/gtest.h>

#include "core/saves/save_texts.h"
#include "home/maps/galaxy/map_controller.h"
#include "support/maps.h"

namespace kelvoran {
namespace {

constexpr Vec2 kMiddle{960, 540};
constexpr Vec2 kRightTile{1600, 540};

obj_MapController& Map() { return *TheWorld().First<obj_MapController>(); }
Sector Viewed() { return {TheState().SectorTempX, TheState().SectorTempY}; }

TEST(GalaxyMap, IsReachedByTheWheelAndOpensANeighbour) {
  Play play(OnStarMap(rm_SectorMap, PlayMode::Darkness, {4, -2}));
  play.Wheel(-1);
  ASSERT_TRUE(InRoom(rm_SectorMap));
  play.Wheel(-1);
  ASSERT_TRUE(InRoom(rm_Map));
  EXPECT_EQ(Map().grid.tiles.size(), 25U);

  // A slow click is still a click.
  constexpr int kSlow = 10;
  play.Press(kRightTile);
  play.Step(kSlow);
  play.Release();
  play.Step();
  // The first tap only selects; the sector opens on the second, further down.
  EXPECT_EQ(Map().selected, (Sector{5, -2}));
  EXPECT_TRUE(play.Sees("Warp Speed Cost: 72 Crystal."));
  ASSERT_TRUE(play.TapText("MARK ROUTE"));
  EXPECT_EQ(SaveOpen()->ReadWhole("map", "SectorRouteX"), 5);
  EXPECT_EQ(SaveOpen()->ReadWhole("map", "RouteY"), 40000);

  play.Tap(kRightTile);
  EXPECT_TRUE(InRoom(rm_SectorMap));
  EXPECT_EQ(Viewed(), (Sector{5, -2}));
}

TEST(GalaxyMap, DragsZoomsAndRemembersATileThatHasScrolledAway) {
  Play play(OnStarMap(rm_Map, PlayMode::Darkness, {0, 0}));
  for (int drag = 0; drag < 2; ++drag) play.Drag({1600, 900}, {400, 600});
  // Each drag goes 1200 left and 300 up; the two together bring sector {4, -1} to the middle.
  EXPECT_EQ(Map().grid.mainCoord, (Sector{4, -1}));
  EXPECT_EQ(Map().selected, Sector{});
  ASSERT_TRUE(play.TapText("INFO"));
  EXPECT_TRUE(play.Sees("System 0,0"));
  EXPECT_TRUE(play.Sees("leader of the Rodideroz"));
  play.Tap({100, 700});
  // The tap that closed the panel selected no tile beneath it.
  EXPECT_EQ(Map().selected, Sector{});

  play.Wheel(-7);
  EXPECT_EQ(Map().grid.size, 4);
  EXPECT_EQ(Map().grid.PosCoord(kMiddle), (Sector{4, -1}));
  play.Wheel(5);
  EXPECT_TRUE(InRoom(rm_SectorMap));
  EXPECT_EQ(Viewed(), (Sector{4, -1}));
}

}  // namespace
}  // namespace kelvoran
