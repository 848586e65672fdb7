#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/change_lists.h"
#include "core/respawn.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/texts.h"
#include "driver/layout_check.h"
#include "home/maps/gestures.h"
#include "home/maps/sector/sector_map_controller.h"
#include "home/maps/sector/travellers.h"
#include "hud/layers/planet_info.h"
#include "space/bodies/planet.h"
#include "space/level/markers.h"
#include "support/maps.h"
#include "worldgen/sector.h"

namespace kelvoran {
namespace {

// Enough for the map to have opened, and for a room just entered or left to have settled.
constexpr int kOpened = 2;
constexpr int kSettled = 6;

constexpr Vec2 kMiddle{960, 540};
constexpr Vec2 kBackArrow{1845, 75};
constexpr Vec2 kWarpButton{125, 35};
constexpr Vec2 kBesidePanel{100, 700};

obj_SectorMapController& Map() { return *TheWorld().First<obj_SectorMapController>(); }
Sector Viewed() { return {TheState().SectorTempX, TheState().SectorTempY}; }
Sector RouteSector() { return {TheState().SectorRouteX, TheState().SectorRouteY}; }
Vec2 RoutePoint() { return {TheState().RouteX, TheState().RouteY}; }

StartOptions Exploring(Sector sector, const std::function<void(GameState&)>& prepare = {}) {
  return OnStarMap(rm_SectorMap, PlayMode::Exploration, sector, prepare);
}

SectorDescription WithWormhole() {
  return FindSector([](const SectorDescription& each) { return each.wormhole.has_value(); });
}

bool Says(Play& play, std::string_view text) {
  return play.StepUntil([&] { return play.Sees(text); });
}

// With a black hole and both kinds of field, so that its names are many.
SectorDescription CrowdedSystem() {
  return FindSector([](const SectorDescription& each) {
    return each.wormhole && each.asteroidDensity > 0 && each.mineDensity > 0;
  });
}

// Its satellite hacked, and a convoy on its way.
std::function<void(GameState&)> HackedWithConvoy(const SectorDescription& system) {
  return [=](GameState&) {
    const SaveOpen save;
    save->WriteText("map", kSatelliteStateKey + system.coordenates, "hacked");
    save->WriteText("map", kConvoyStateKey + system.coordenates, "visible");
    save->WriteNumber("map", kConvoyXKey + system.coordenates, 55000);
  };
}

TEST(SectorMap, ARouteToAPlanetIsFollowedInSpace) {
  Play play(Exploring({5, 3}));
  play.Step(kOpened);
  const auto& planet = *TheWorld().First<obj_SectorMapPlanet>();
  TapInRoom(play, planet.Position());
  const obj_SectorMapAstralParent& picked = *Map().selectedPlanet.Get();
  const int planetIndex = picked.planetIndex;
  ASSERT_EQ(planetIndex, planet.planetIndex);

  // The tap that closes the panel leaves the selection alone.
  ASSERT_TRUE(play.TapText("INFO"));
  EXPECT_TRUE(play.Sees(picked.astralType == MarkerType::Moon ? "Moon" : "Planet"));
  play.Tap(kBesidePanel);
  EXPECT_EQ(Map().selectedPlanet, &picked);

  ASSERT_TRUE(play.TapText("MARK ROUTE"));
  EXPECT_TRUE(Says(play, "Optimal route traced boss."));
  EXPECT_EQ(Map().route.position, picked.Position());
  EXPECT_EQ(TheState().Quest, 1);
  EXPECT_EQ(SaveOpen()->ReadWhole("map", "PlanetRoute"), planetIndex);

  play.Tap(kBackArrow);
  ASSERT_TRUE(InRoom(rm_Space));
  EXPECT_TRUE(Says(play, "Goal"));
  ASSERT_TRUE(TheSpaceMarkers().markedPlanet.IsInPlay());
  EXPECT_EQ(TheSpaceMarkers().markedPlanet.Get()->As<obj_Planet>()->planetIndex, planetIndex);
}

TEST(SectorMap, PointRoutesLieInTheSectorThatHoldsThem) {
  Play play(Exploring({5, 3}, [](GameState& state) { state.SectorTempX = 6; }));
  play.Step(kOpened);
  EXPECT_EQ(TheWorld().First<obj_SectorMapPlayer>()->Position(), (kOpenSpace - Vec2{80000, 0}));
  ASSERT_TRUE(play.TapText("MARK ROUTE"));
  EXPECT_EQ(RouteSector(), (Sector{5, 3}));
  EXPECT_EQ(RoutePoint(), kOpenSpace);

  TapInRoom(play, {80030, 50000});
  ASSERT_TRUE(play.TapText("MARK ROUTE"));
  EXPECT_EQ(RouteSector(), (Sector{7, 3}));
  EXPECT_NEAR(TheState().RouteX, 30, 0.01);
  EXPECT_NEAR(Map().route.position.x, 80030, 0.01);
  EXPECT_EQ(TheState().PlanetRoute, kNoRoute);
}

TEST(SectorMap, ARouteKeepsItsBodyWhenTheMapOpensAgain) {
  const SectorDescription system = FindSector(
      [](const SectorDescription& each) { return each.wormhole && each.satelliteState == SignalState::Ok; });
  for (const MarkerType type : {MarkerType::Sun, MarkerType::Satellite, MarkerType::WormHole}) {
    Play play(Exploring(system.sector));
    play.Step(kOpened);
    for (const auto& marker : TheWorld().All<obj_SectorMapAstralParent>()) {
      if (marker.astralType == type) TapInRoom(play, marker.Position());
    }
    ASSERT_TRUE(play.TapText("MARK ROUTE"));
    TheWorld().GoTo(rm_SectorMap);
    constexpr int kBack = 3;
    play.Step(kBack);
    ASSERT_TRUE(Map().route.routePlanet.IsInPlay());
    EXPECT_EQ(Map().route.routePlanet.Get()->astralType, type);
  }
}

TEST(SectorMap, TellsTapsDragsAndPinchesApart) {
  Play play(Exploring({5, 3}));
  play.Step(kOpened);
  play.Drag({400, 800}, {440, 800});
  EXPECT_NEAR(play.OnDisplay(Map().selection).x, 440, 0.01);
  const Vec2 selection = Map().selection;
  play.Drag({400, 300}, {460, 300});
  EXPECT_LT(TheView().Centre().x, 40000);
  EXPECT_EQ(Map().selection, selection);

  // Taps too far apart for a double tap, and near enough.
  constexpr int kApart = MapGestures::kDoubleTapFrames + 6;
  constexpr int kNear = MapGestures::kDoubleTapFrames - 6;
  for (const auto& [pause, height] : {std::pair{kApart, 80000}, {kNear, 40000}}) {
    play.Step(kApart);
    play.Tap({700, 700});
    play.Step(pause);
    play.Tap({700, 700});
    EXPECT_EQ(TheView().height, height);
  }

  const Vec2 zoomedOn = Map().selection;
  play.Press({500, 500});
  play.Press({1000, 500}, 1);
  play.Step();
  play.MovePointer({880, 500}, 1);
  play.Step();
  EXPECT_NEAR(TheView().height, 40000 * 1.4, 0.01);
  play.MovePointer({850, 500}, 1);
  play.Step();
  EXPECT_NEAR(TheView().height, 40000 * 1.4 * 1.2, 0.01);
  play.Release(1);
  play.Step();
  play.Release();
  play.Step();
  EXPECT_EQ(Map().selection, zoomedOn);

  for (int turn = 0; turn < 5; ++turn) play.Wheel(9);
  EXPECT_NEAR(TheView().width, 500, 0.01);
}

TEST(SectorMap, PansIntoTheNeighboursAtTheSameZoom) {
  Play play(Exploring({5, 3}));
  play.Wheel(1);
  play.Drag({1700, 540}, {1000, 540}, 20);
  EXPECT_EQ(Viewed(), (Sector{6, 3}));
  EXPECT_EQ(TheView().height, 64000);
  EXPECT_LT(TheView().Centre().x, 10000);
  EXPECT_EQ(Map().selection, (kOpenSpace - Vec2{80000, 0}));
  EXPECT_TRUE(Says(play, "Progress Saved!"));

  play.SetKey(Key::Up, true);
  EXPECT_TRUE(play.StepUntil([] { return Viewed() == Sector{6, 4}; }));
}

TEST(SectorMap, ADeathIsChargedOnceAndEndsAtTheWormhole) {
  Play play(InSector(PlayMode::Exploration, {0, 0}));
  // Long enough for the player to have beamed in.
  constexpr int kBeamedIn = 80;
  play.Step(kBeamedIn);
  TheState().SectorX = 2;
  TheState().PointUlvarin = false;
  TheState().Crystal = 1000;
  TheStage().MainPlayer.Get()->hp = 0;
  ASSERT_TRUE(play.StepUntil([] { return InRoom(rm_SectorMap); }));
  const double left = 1000 - GetRespawnCost();
  EXPECT_EQ(TheState().Crystal, left);
  EXPECT_TRUE(Says(play, "The respawn has cost us"));
  const Vec2 wormhole = TheWorld().First<obj_SectorWormHole>()->Position();
  EXPECT_EQ(TheWorld().First<obj_SectorMapPlayer>()->Position(), wormhole);

  play.Wheel(-1);
  play.Wheel(-1);
  play.Tap(kMiddle);
  ASSERT_TRUE(InRoom(rm_SectorMap));
  play.TapKey(Key::Escape);
  play.Step(kSettled);
  EXPECT_EQ(TheState().Crystal, left);
  EXPECT_LT(Distance(TheStage().MainPlayer.Get()->Position(), wormhole), 500);
}

TEST(SectorMap, AWarpJumpFromAPlanetIsPaidOnce) {
  const SectorDescription system = WithWormhole();
  Play play(Exploring(system.sector, [&](GameState& state) {
    StandOn(state, system.planets.front());
    SaveOpen()->WriteNumber("map", WormholeKey(system.sector), 1);
    state.Crystal = 1000;
  }));
  play.Step(kOpened);
  const Instance& player = *TheWorld().First<obj_SectorMapPlayer>();
  EXPECT_EQ(player.Position(), TheWorld().First<obj_SectorMapPlanet>()->Position());
  EXPECT_TRUE(play.Sees("No linked wormhole selected"));

  const Vec2 wormhole = system.wormhole->position;
  TapInRoom(play, wormhole);
  ASSERT_TRUE(play.TapText("WARP-JUMP"));
  const double cost = Round(Distance(player.Position(), wormhole) / 100);
  ASSERT_TRUE(play.TapText("CONFIRM"));
  // Enough for the jump to be made.
  constexpr int kJumped = 5;
  play.Step(kJumped);
  play.Tap(kWarpButton);
  EXPECT_NEAR(TheState().Crystal, 1000 - cost, 1);
  EXPECT_EQ(player.Position(), wormhole);
  EXPECT_FALSE(play.Sees("PLANET MAP"));

  play.Tap(kBackArrow);
  play.Step(kSettled);
  ASSERT_TRUE(InRoom(rm_Space));
  EXPECT_LT(Distance(TheStage().MainPlayer.Get()->Position(), wormhole), 500);
}

TEST(SectorMap, AWarpJumpIsRefusedWithoutTheCrystal) {
  const SectorDescription system = WithWormhole();
  const Vec2 wormhole = system.wormhole->position;
  Play play(Exploring(system.sector, [&](GameState& state) {
    SaveOpen()->WriteNumber("map", WormholeKey(system.sector), 1);
    state.SectorX -= 1;
    state.PlayerX = wormhole.x;
    state.PlayerY = wormhole.y;
    state.Crystal = 805;
  }));
  play.Step(kOpened);
  TapInRoom(play, wormhole);
  EXPECT_TRUE(play.Sees("800 Crystal cost."));
  play.Tap(kWarpButton);
  EXPECT_TRUE(Says(play, "you will not have enough crystals for respawn"));

  TheState().Crystal = 300;
  play.Tap(kWarpButton);
  EXPECT_TRUE(play.Sees("Not enough crytal for warp-jump"));
  EXPECT_TRUE(Says(play, "there is not enought Crystal"));
  EXPECT_EQ(TheState().Crystal, 300);

  TheState().Crystal = 805;
  play.Tap(kWarpButton);
  EXPECT_EQ(TheState().Crystal, 5);
  EXPECT_EQ(TheState().CurrentSector(), system.sector);
}

TEST(SectorMap, AConvoyToursOrLeavesABarePoint) {
  for (const bool tours : {true, false}) {
    const SectorDescription system = FindSector([&](const SectorDescription& each) {
      int stops = 0;
      for (const PlanetDescription& planet : each.planets) {
        stops += ConvoyTour::CallsAt(planet.fill);
        for (const PlanetDescription& moon : planet.moons) stops += ConvoyTour::CallsAt(moon.fill);
      }
      return (stops > 1) == tours;
    });
    Play play(Exploring(system.sector, [&](GameState&) {
      SaveOpen()->WriteText("map", "ConvoyState" + system.coordenates, "visible");
    }));
    play.Step();
    TapInRoom(play, kSectorCentre);
    ASSERT_EQ(Map().selectedPlanet, TheWorld().First<obj_SectorMapConvoy>());
    // Long enough for a convoy that tours to have set off.
    play.Step(2 * kSecond);
    EXPECT_EQ(Map().selectedPlanet.IsInPlay(), tours);
    ASSERT_TRUE(play.TapText("MARK ROUTE"));
    EXPECT_EQ(TheState().SolarSystemRoute, kNoRoute);
    EXPECT_EQ(Distance(RoutePoint(), kSectorCentre) > 100, tours);
    play.Wheel(-1);
    play.Wheel(-1);
    EXPECT_EQ(TheState().changes.convoys.size(), tours ? 1U : 0U);
  }
}

// Round a system whose satellite was hacked, with a convoy on its way, the labels of crowded rings stand
// apart from each other and from the names of the fields, the convoy and the black hole: every one readable.
TEST(SectorMap, TheLabelsOfNeighbouringRingsStandApart) {
  const SectorDescription system = CrowdedSystem();
  Play play(Exploring(system.sector, HackedWithConvoy(system)));
  // The notice of the arrival has gone by then, and the labels have stood apart in the second after the tap.
  constexpr int kNoticeGone = 70;
  play.Step(kNoticeGone);
  TapInRoom(play, system.wormhole->position);
  play.Step(kSecond);
  std::vector<SeenText> labels;
  for (const SeenText& seen : play.Texts()) {
    if (seen.world) labels.push_back(seen);
  }
  for (const std::string_view name : {"S.O.S", "CHEST", "Mine Field", "Asteroids", "Convoy", "Black hole"})
    EXPECT_GT(std::ranges::count(labels, name, &SeenText::text), 0) << name;
  for (const LayoutFault& fault : FindLayoutFaults(labels, {}, {.display = DisplaySize()}))
    EXPECT_NE(fault.kind, LayoutFault::Kind::Overlapping) << fault.what;
}

// Where a planet's rings reach across the top of its neighbour's, the label of the neighbour's ring moves out
// of them by the least that does it, rather than stand on their line; and it still stands by its own ring.
TEST(SectorMap, ARingsLabelStandsOutsideTheRingsOfANeighbour) {
  constexpr Sector kCrowded{11, 2};
  const SectorDescription system = DescribeSector(PlayMode::Exploration, kCrowded);
  Play play(Exploring(kCrowded, [&](GameState&) {
    SaveOpen()->WriteText("map", kSatelliteStateKey + system.coordenates, "hacked");
  }));
  play.Step(kSettled);
  const auto info = [](const obj_SectorMapPlanet& planet) {
    return PlanetInfo::Of(planet, planet.satelliteState, planet.empirePlanet);
  };
  const obj_SectorMapPlanet* antenna = nullptr;
  for (const auto& each : TheWorld().All<obj_SectorMapPlanet>()) {
    if (antenna == nullptr && each.astralType == MarkerType::Planet && info(each).antenna) antenna = &each;
  }
  ASSERT_NE(antenna, nullptr);
  // Near enough for the planets' own sizes to set their rings.
  TheView().height = 10000;
  TheView().width = TheView().height * DisplaySize().x / DisplaySize().y;
  TheView().CentreOn(antenna->Position());
  play.Step();

  const LabelRoom::Round ring = OutermostRingMap(*antenna, info(*antenna));
  const Vec2 centre = play.OnDisplay(ring.centre);
  const double radius = ring.radius * DisplaySize().x / TheView().width;
  // The neighbour's, just below.
  const auto crystal = std::ranges::find_if(play.Texts(), [&](const SeenText& seen) {
    return seen.world && seen.text == "CRYSTAL" && Distance(seen.box.Centre(), centre) < 2 * radius;
  });
  ASSERT_NE(crystal, play.Texts().end());
  // Clear of the line, which the planet's drift in the frame may bring a fraction of a unit nearer.
  const Rect& ink = crystal->ink;
  const double across = std::max({ink.left - centre.x, 0.0, centre.x - ink.right});
  EXPECT_GE(std::hypot(across, ink.top - centre.y), radius - 1);
  EXPECT_LT(ink.top - centre.y, radius + 2 * crystal->box.Height());
}

// A tap on the eclipse's banner opens its panel and is no tap on the map beneath as well, which would take
// the selection away from the black hole and disarm the warp-jump to it.
TEST(SectorMap, ATapOnTheEclipseBannerLeavesTheMapAsItWas) {
  Play play({.prepare =
                 [](GameState& state) {
                   state.PointUlvarin = false;
                   state.Crystal = 10000;
                 },
             .room = rm_SectorMap});
  play.Step(kSettled);
  const auto& hole = *TheWorld().First<obj_SectorWormHole>();
  TapInRoom(play, hole.Position());
  ASSERT_TRUE(play.TapText("WARP-JUMP"));
  ASSERT_TRUE(play.Sees("CONFIRM"));

  play.Tap(play.FindText("WARNING: System Eclipsed").value().box.Centre());
  EXPECT_TRUE(Says(play, "System Eclipse"));
  EXPECT_EQ(Map().selectedPlanet.Get(), &hole);
  EXPECT_TRUE(play.Sees("CONFIRM"));
}

// Once a passing eclipse has come, the banner shows nothing, and the map where it stood takes a tap as
// anywhere else.
TEST(SectorMap, ABannerThatShowsNothingLeavesItsPlaceToTheMap) {
  Play play(Exploring({5, 3}));
  play.Step(kOpened);
  TheWorld().First<obj_SectorMapSun>()->timeToEclipse = -kMinute;
  play.Step();
  ASSERT_FALSE(play.FindText("System eclipse"));
  const Vec2 before = Map().selection;
  play.Tap({DisplaySize().x / 2, 100 * TheSettings().GlobalScale});
  EXPECT_FALSE(Says(play, "System Eclipse"));
  EXPECT_NE(Map().selection, before);
}

// A countdown to an eclipse years away runs past the banner's own box: a tap at its far end still opens the
// panel, and the map beneath keeps its selection.
TEST(SectorMap, ALongCountdownTakesTapsToItsEnds) {
  constexpr double kYears = 300 * 365 * 24 * 60 * kMinute;
  Play play(Exploring({5, 3}));
  play.Step(kOpened);
  TheWorld().First<obj_SectorMapSun>()->timeToEclipse = kYears;
  play.Step();
  const std::optional<SeenText> banner = play.FindText("System eclipse");
  ASSERT_TRUE(banner.has_value());
  const double ownHalf = 300 * 1.5 * TheSettings().GlobalScale / 2;
  ASSERT_GT(banner->ink.right - DisplaySize().x / 2, ownHalf + 10);
  const Vec2 before = Map().selection;
  play.Tap({banner->ink.right - 5, banner->ink.Centre().y});
  EXPECT_TRUE(Says(play, "System Eclipse"));
  EXPECT_EQ(Map().selection, before);
}

// A name on the map that would stand under a button of the screen, as round a planet at the top of the view
// under INFO, moves out from under it.
TEST(SectorMap, NoNameStandsUnderAButtonOfTheScreen) {
  const SectorDescription system = CrowdedSystem();
  Play play(Exploring(system.sector, HackedWithConvoy(system)));
  constexpr int kNoticeGone = 70;
  play.Step(kNoticeGone);
  // Zoomed in twice on a planet by the sun, with a planet at the top of the view.
  const Instance& planet = *TheWorld().Nearest<obj_SectorMapPlanet>(kSectorCentre + Vec2{6000, 0});
  TapInRoom(play, planet.Position());
  TapInRoom(play, planet.Position());
  ASSERT_TRUE(play.TapText("MARK ROUTE"));
  play.Wheel(2);
  int under = 0;
  for (int frame = 0; frame < kSecond; ++frame) {
    play.Step();
    for (const SeenText& name : play.Texts()) {
      if (!name.world) continue;
      for (const SeenButton& button : play.Buttons()) {
        const Rect& face = button.box;
        const Rect& ink = name.ink;
        const bool meets =
            ink.left < face.right && face.left < ink.right && ink.top < face.bottom && face.top < ink.bottom;
        if (!button.world && button.press == Canvas::Press::Face && meets) {
          ADD_FAILURE() << name.text << " under a button in frame " << frame;
          ++under;
        }
      }
    }
    if (under > 0) break;
  }
}

// Nor under the countdown to the eclipse, which is pressed as a button is, nor under the notes along the top
// of the screen or the tutorial's arrow to MARK ROUTE: with each planet of the crowded system brought under
// each in turn, the names round that planet stand clear of it.
TEST(SectorMap, NoNameStandsUnderTheCountdownTheNotesOrTheArrow) {
  const SectorDescription system = CrowdedSystem();
  Play play(Exploring(system.sector, HackedWithConvoy(system)));
  constexpr int kNoticeGone = 70;
  play.Step(kNoticeGone);
  ASSERT_TRUE(play.Sees("Mark#Route"));
  std::vector<Vec2> planets;
  for (const auto& planet : TheWorld().All<obj_SectorMapPlanet>()) planets.push_back(planet.Position());
  for (const std::string_view over :
       {"System eclipse", "Warp Speed Cost", "No linked wormhole selected", "Mark#Route"}) {
    for (const Vec2 planet : planets) {
      const std::optional<SeenText> shown = play.FindText(over);
      ASSERT_TRUE(shown) << over;
      TheView().height = 12000;
      TheView().width = TheView().height * DisplaySize().x / DisplaySize().y;
      TheView().CentreOn(planet +
                         (DisplaySize() / 2 - shown->box.Centre()) * TheView().height / DisplaySize().y);
      // Once the view has stood still long enough for names carried under them to come out.
      play.Step(kSettled + 2);
      for (const SeenText& name : play.Texts()) {
        const Rect& ink = name.ink;
        const Rect& face = shown->ink;
        if (name.world && ink.left < face.right && face.left < ink.right && ink.top < face.bottom &&
            face.top < ink.bottom)
          ADD_FAILURE() << name.text << " under " << over << " round " << planet.x << ' ' << planet.y;
      }
    }
  }
}

// Dragged a pixel at a time, the map carries its names along with it: none of them swaps sides with what it
// stands beside, as it would if each frame set them out anew. The views are crowded ones, round a system
// whose satellite was hacked.
TEST(SectorMap, ADragByAPixelCarriesTheNamesAlong) {
  struct View {
    Sector sector;
    double height;
    Vec2 centre;
  };
  const View views[] = {
      {{8, 3}, 12000, {35752, 39072}},
      {{9, 3}, 24000, {42990, 31083}},
  };
  for (const View& view : views) {
    const SectorDescription system = DescribeSector(PlayMode::Exploration, view.sector);
    Play play(Exploring(view.sector, [&](GameState&) {
      SaveOpen()->WriteText("map", kSatelliteStateKey + system.coordenates, "hacked");
    }));
    play.Step(kSettled);
    TheView().height = view.height;
    TheView().width = view.height * DisplaySize().x / DisplaySize().y;
    TheView().CentreOn(view.centre);
    // Past the travel that a drag takes to start.
    play.Press(kMiddle);
    play.Step();
    play.MovePointer(kMiddle + Vec2{60, 0});
    play.Step(2);
    const auto names = [&] {
      std::vector<SeenText> world;
      std::ranges::copy_if(play.Texts(), std::back_inserter(world), &SeenText::world);
      return world;
    };
    std::vector<SeenText> before = names();
    for (int pixel = 1; pixel <= 10; ++pixel) {
      const double from = TheView().left;
      play.MovePointer(kMiddle + Vec2{60.0 + pixel, 0});
      play.Step();
      const double moved = (from - TheView().left) * DisplaySize().x / TheView().width;
      ASSERT_GT(moved, 0);
      for (const SeenText& name : names()) {
        // The same name as near as can be to where it stood, carried along.
        const auto nearest = std::ranges::min_element(before, {}, [&](const SeenText& other) {
          return other.text == name.text ? Distance(other.box.Centre() + Vec2{moved, 0}, name.box.Centre())
                                         : 1e9;
        });
        if (nearest == before.end() || nearest->text != name.text ||
            std::abs(nearest->box.Centre().x + moved - name.box.Centre().x) > 1)
          continue;
        EXPECT_NEAR(name.box.Centre().y, nearest->box.Centre().y, 1)
            << name.text << " in " << view.sector.x << ' ' << view.height << ' ' << view.centre.x << " after "
            << pixel;
      }
      before = names();
    }
    play.Release();
    play.Step();
  }
}

// At the largest GUI scale the notes of the warp-jump stop short of the INFO button, and the eclipse's
// countdown stands clear of the warp speed's cost, whatever the crystal allows.
TEST(SectorMap, AtTheLargestScaleTheNotesKeepClearOfTheInfoButtonAndTheCountdown) {
  const SectorDescription system = WithWormhole();
  for (const auto& [crystal, note] :
       {std::pair{10000, " Crystal cost."}, {0, "Not enough crytal for warp-jump"}}) {
    Play play(Exploring(system.sector, [&](GameState& state) {
      TheSettings().GlobalScale = 2;
      state.Crystal = crystal;
      SaveOpen()->WriteNumber("map", WormholeKey(system.sector), 1);
    }));
    play.Step(kOpened);
    TapInRoom(play, system.wormhole->position);
    play.Step(kSettled);
    const Rect shown = play.FindText(note).value().box;
    const Vec2 info = play.FindText("INFO").value().box.Centre();
    const auto button = std::ranges::find_if(play.Buttons(), [&](const SeenButton& each) {
      return each.box.Surrounds(info) && each.box.Width() < DisplaySize().x / 4;
    });
    ASSERT_NE(button, play.Buttons().end());
    EXPECT_LE(shown.right, button->box.left) << note;
    std::vector<SeenText> notes;
    for (const SeenText& seen : play.Texts()) {
      if (!seen.world) notes.push_back(seen);
    }
    EXPECT_TRUE(play.Sees("System eclipse: "));
    for (const LayoutFault& fault : FindLayoutFaults(notes, {}, {.display = DisplaySize()}))
      EXPECT_NE(fault.kind, LayoutFault::Kind::Overlapping) << fault.what;
  }
}

// Beside the countdown at the largest GUI scale, the line of the warp speed's cost would be set smaller, to a
// third of its size beside a countdown of years: it takes a line of its own under the banner, at its size.
// And the tutorial's arrow to MARK ROUTE keeps its whole pulse below the banner, between it and its words.
TEST(SectorMap, BesideTheCountdownTheWarpSpeedsCostTakesALineOfItsOwn) {
  for (const double frames : {24.0 * 3600, 1e10}) {
    Play play(Exploring({5, 3}, [](GameState&) { TheSettings().GlobalScale = 2; }));
    play.Step(kOpened);
    TheWorld().First<obj_SectorMapSun>()->timeToEclipse = frames;
    play.Step();
    const Rect banner = play.FindText("System eclipse: ").value().box;
    const SeenText cost = play.FindText("Warp Speed Cost: ").value();
    EXPECT_NEAR(cost.box.Height(), MeasureTextBorder(cost.text, {.scale = 2, .font = font_Normal}).y, 0.5)
        << frames;
    EXPECT_NEAR(cost.box.top, banner.bottom, 0.5) << frames;
    EXPECT_EQ(cost.box.left, WarpJumpButton::kNotesLeft * 2) << frames;
    // A countdown of years reaches under the arrow.
    const Rect words = play.FindText("Mark#Route").value().box;
    if (banner.right < words.left) continue;
    EXPECT_GT(frames, 1e9);
    constexpr double kTravel = 50;
    EXPECT_GE(words.top - banner.bottom, (kTravel + spr_Arrow.width) * 2);
  }
}

// A new game in the Darkness mode opens the map on its first sector, whose sun is eclipsed for good. At the
// largest GUI scale the warning keeps its line under the INFO button, and the line of the warp speed's cost
// takes one of its own beneath it, rather than push it down onto the ring of the black hole that the view
// opens on.
TEST(SectorMap, AtTheLargestScaleTheEclipseWarningKeepsItsLineOffTheMap) {
  Play play({.prepare =
                 [](GameState& state) {
                   TheSettings().GlobalScale = 2;
                   state.PointUlvarin = false;
                 },
             .room = rm_SectorMap});
  play.Step(kSettled);
  const Rect banner = play.FindText("WARNING: System Eclipsed").value().box;
  EXPECT_NEAR(banner.Centre().y, 100 * TheSettings().GlobalScale, 1);
  EXPECT_GE(play.FindText("Warp Speed Cost: ").value().box.top, banner.bottom - 0.5);

  const auto& hole = *TheWorld().First<obj_SectorWormHole>();
  const Vec2 centre = play.OnDisplay(hole.Position());
  const double radius = LargeMarkerDiameter() / 2 * DisplaySize().x / TheView().width;
  const double across = std::max({banner.left - centre.x, 0.0, centre.x - banner.right});
  const double down = std::max({banner.top - centre.y, 0.0, centre.y - banner.bottom});
  EXPECT_GT(std::hypot(across, down), radius);
}

}  // namespace
}  // namespace kelvoran
