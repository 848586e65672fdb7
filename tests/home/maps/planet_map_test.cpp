/*
 * Plays through the planet map: setting a goal, warping to the ship for crystal, leaving by the
 * back arrow, and keeping labels and buttons readable. Most tests start from Landed, which puts
 * the player on the first planet of one fixed sector, and then act by taps on the display. Goals
 * are given in planet coordinates and turned into map positions by OnMap, so they hold however the
 * map has been panned or zoomed. The last test needs no game and checks the route geometry of
 * Torus alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "actors/player/player.h"
#include "driver/layout_check.h"
#include "home/maps/planet/map_objects.h"
#include "home/maps/planet/planet_map_controller.h"
#include "support/maps.h"

namespace kelvoran {
namespace {

constexpr Vec2 kWarpButton{75, 25};
// Of the bar along the top, in display units at any GUI scale.
constexpr double kBarHeight = 50;

obj_PlanetMapController& Map() { return *TheWorld().First<obj_PlanetMapController>(); }

StartOptions Landed(const Room& map, double crystal = 400) {
  // Captured by value, because the lambda is kept in the options and runs after this function has
  // returned.
  return OnStarMap(map, PlayMode::Exploration, {5, 3}, [=](GameState& state) {
    StandOn(state, DescribeSector(PlayMode::Exploration, {5, 3}).planets.front());
    state.Crystal = crystal;
  });
}

TEST(PlanetMap, AGoalSetAfterPanningRoundThePlanetIsSeenOnFoot) {
  Play play(Landed(rm_SectorMap));
  play.Step();
  ASSERT_TRUE(play.TapText("PLANET MAP"));
  ASSERT_TRUE(InRoom(rm_PlanetMap));
  play.Drag({300, 500}, {1400, 600});
  // A drag pans without counting as a tap, so no goal is set.
  EXPECT_FALSE(TheState().PlanetRouteActive);
  EXPECT_LT(Distance(TheWorld().First<obj_LandedShipMap>()->Position(), Map().OnMap(kPlanetCentre)), 0.01);

  const Vec2 goal = kPlanetCentre + Vec2{-2000, 3000};
  const double height = TheView().height;
  TapInRoom(play, Map().OnMap(goal));
  // The second tap makes a double tap, which halves the view's height and centres it on the goal.
  // OnMap is asked anew for each tap, as the view may have changed in between.
  TapInRoom(play, Map().OnMap(goal));
  EXPECT_EQ(TheView().height, height / 2);
  EXPECT_LT(Distance(Map().OnMap(goal), TheView().Centre()), 0.01);
  play.RightClick({900, 500});
  EXPECT_EQ(TheView().height, height / 4);

  play.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Planet));
  // The right click zoomed at another point but left the goal alone, and the goal is stored in
  // planet coordinates, not in those of the map.
  EXPECT_LT(Distance({TheState().PlanetRouteX, TheState().PlanetRouteY}, goal), 0.01);
  EXPECT_TRUE(play.StepUntil([&] { return play.Sees("Goal"); }));
}

TEST(PlanetMap, WarpsToTheShipForCrystal) {
  Play play(Landed(rm_PlanetMap));
  play.Step();
  // The button's point stays inside the left edge, armed or not.
  const auto inside = [&] {
    for (const SeenButton& button : play.Buttons()) {
      if (button.box.Centre().x < 400) {
        EXPECT_GE(button.box.left, 0);
      }
    }
  };
  inside();
  // The first tap only arms the button and shows the cost; crystal is spent on CONFIRM.
  play.Tap(kWarpButton);
  inside();
  EXPECT_TRUE(play.Sees("12.34 Crystal cost."));
  ASSERT_TRUE(play.TapText("CONFIRM"));
  ASSERT_TRUE(InRoom(rm_Planet));
  EXPECT_DOUBLE_EQ(TheState().Crystal, 400 - 12.34);
  EXPECT_EQ(TheStage().MainPlayer.Get()->Position(), kPlanetCentre);
}

TEST(PlanetMap, RefusesThePoorAndLeadsToTheHub) {
  // 12 crystal is just short of the cost of 12.34, and even the second tap must take nothing.
  Play play(Landed(rm_PlanetMap, 12));
  play.Tap(kWarpButton);
  play.Tap(kWarpButton);
  EXPECT_TRUE(play.Sees("Not enough crytal for teleport"));
  play.Tap({1870, 25});
  EXPECT_TRUE(InRoom(rm_Admin));
  EXPECT_EQ(TheState().Crystal, 12);
}

// The bar along the top is as tall at any GUI scale, and its back arrow keeps inside it and the display,
// where a tap takes it.
TEST(PlanetMap, TheBarHoldsItsBackArrowAtAnyGuiScale) {
  // The empty optional leaves the GUI scale as the game sets it.
  for (const std::optional<double> scale : {std::optional<double>{}, {0.5}, {2.0}}) {
    StartOptions options = Landed(rm_PlanetMap);
    // The copy is needed because the new function replaces options.prepare: calling that member
    // from inside it would recurse without end.
    const auto prepare = options.prepare;
    options.prepare = [&](GameState& state) {
      prepare(state);
      if (scale) TheSettings().GlobalScale = *scale;
    };
    Play play(options);
    play.Step();
    // On a display 1920 wide this is x = 1870, the point tapped in the test before.
    const Vec2 arrow{DisplaySize().x - 50, 25};
    const auto button = std::ranges::find_if(
        play.Buttons(), [&](const SeenButton& each) { return each.box.Surrounds(arrow); });
    ASSERT_NE(button, play.Buttons().end());
    EXPECT_GE(button->box.top, 0);
    EXPECT_LE(button->box.bottom, kBarHeight);
    EXPECT_LE(button->box.right, DisplaySize().x);
    play.Tap(arrow);
    EXPECT_TRUE(InRoom(rm_Admin));
  }
}

// A goal set on a distress signal, where a player sets one, keeps its label off the signal's, and so does the
// player's own name.
TEST(PlanetMap, AGoalSetOnAFindIsLabelledBesideIt) {
  // A planet with a signal of its own would show that alone, so the search asks for one without
  // it.
  const SectorDescription system = FindSector([](const SectorDescription& each) {
    const PlanetFill& fill = each.planets.front().fill;
    return fill.signal == SignalState::None && fill.distressSignal > 0;
  });
  Play play(OnStarMap(rm_PlanetMap, PlayMode::Exploration, system.sector,
                      [&](GameState& state) { StandOn(state, system.planets.front()); }));
  play.Step();
  const auto* signal = TheWorld().First<obj_DistressSignalPlanetMap>();
  ASSERT_NE(signal, nullptr);
  const Vec2 at = signal->Position();
  TapInRoom(play, at);
  // The goal's throb is over by then.
  play.Step(kSecond);
  // Puts the third label on the same spot, so that SOS, Goal and You all compete for room.
  TheWorld().First<obj_PlayerPlanetMap>()->MoveTo(at);
  play.Step();
  std::vector<SeenText> labels;
  for (const SeenText& seen : play.Texts()) {
    if (seen.world) labels.push_back(seen);
  }
  // Without this check, a label that was not drawn at all would pass the overlap test below.
  for (const std::string_view label : {"SOS", "Goal", "You"})
    EXPECT_GT(std::ranges::count(labels, label, &SeenText::text), 0) << label;
  for (const LayoutFault& fault : FindLayoutFaults(labels, {}, {.display = DisplaySize()}))
    EXPECT_NE(fault.kind, LayoutFault::Kind::Overlapping) << fault.what;
}

TEST(PlanetMap, ARouteOverAnEdgeComesInAtTheOpposite) {
  // The edges lie 5000 from the centre on each side, so a full turn is 10000.
  const Torus torus{5000};
  const auto at = [](double x, double y) { return kPlanetCentre + Vec2{x, y}; };
  EXPECT_EQ(torus.TraceRoute(at(0, 0), at(4000, 100)).size(), 1U);
  // Both axes are shorter over an edge. The route leaves at y = 5000 when x is 4500, then at x =
  // 5000 when y is -4500, which makes three legs.
  EXPECT_EQ(torus.TraceRoute(at(4000, 4500), at(-4000, -3500)).size(), 3U);
  // Straight across is 8000, over the edge only 2000. The edge comes halfway, so half of the rise
  // of 1000 is done there, at y = 500.
  const auto route = torus.TraceRoute(at(4000, 0), at(-4000, 1000));
  ASSERT_EQ(route.size(), 2U);
  EXPECT_EQ(route[0].to, at(5000, 500));
  EXPECT_EQ(route[1].from, at(-5000, 500));
  EXPECT_EQ(route[1].to, at(-4000, 1000));
}

}  // namespace
}  // namespace kelvoran
