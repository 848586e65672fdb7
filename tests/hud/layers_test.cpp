#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "actors/droid/droid.h"
#include "actors/talk/talk.h"
#include "core/toolkit/quest.h"
#include "creatures/species/solargon_planet.h"
#include "driver/layout_check.h"
#include "hud/cockpit.h"
#include "hud/layers/gps_markers.h"
#include "hud/layers/over_drawer.h"
#include "hud/layers/planet_info.h"
#include "hud/layout.h"
#include "hud/talk/talk_controller.h"
#include "planet/level/planet_controller.h"
#include "planet/player/landed_ship.h"
#include "space/bodies/planet.h"
#include "space/bodies/satellite.h"
#include "space/bodies/sun.h"
#include "space/bodies/wormhole.h"
#include "space/fields/fields.h"
#include "space/level/space_controller.h"
#include "space/player/ship.h"
#include "support/sectors.h"
#include "worldgen/orrery.h"

namespace kelvoran {
namespace {

// Long enough for the player to have beamed in.
constexpr int kBeamFrames = 80;
// Enough for the overlay to take in a change of the world, and for a start to settle or a ship that has
// crossed the edge to be in the next sector.
constexpr int kSettle = 2;
constexpr int kSettled = 10;
// A planet below the ship offers its landing by the next look; a landing is over well before the second.
constexpr int kPromptFrames = obj_OverDrawer::kPlanetBelowEvery + 1;
constexpr int kLandingFrames = 1000;

obj_OverDrawer& Overlay() { return *TheWorld().First<obj_OverDrawer>(); }
obj_Player& Player() { return *TheStage().MainPlayer.Get(); }

const GpsMarker* Arrow(std::string_view name) {
  const auto& arrows = Overlay().Markers().Arrows();
  const auto found = std::ranges::find(arrows, name, &GpsMarker::name);
  return found == arrows.end() ? nullptr : &*found;
}

StartOptions Exploring() { return InSector(PlayMode::Exploration, {2, 2}); }

StartOptions ExploringAt(double guiScale) {
  StartOptions options = Exploring();
  options.prepare = [prepare = options.prepare, guiScale](GameState& state) {
    prepare(state);
    TheSettings().GlobalScale = guiScale;
  };
  return options;
}

StartOptions OnPlanet(PlayMode mode, double framesToEclipse) {
  return {.mode = mode, .prepare = [=](GameState& state) {
            state.PlayerRoom = Level::Planet;
            state.PlanetSize = 7;
            state.ShipPlanetSeed = 16;
            state.PlanetRotation = -1;
            state.PlanetLightAlpha = 0.1;
            state.PlanetLightAlphaEclipse = 0.4;
            state.Time = 1;
            state.SunTimeToEclipse = 1 + framesToEclipse;
          }};
}

TEST(Daylight, SpaceDarkensWithTheDistanceFromTheSun) {
  Play play(Exploring());
  play.Step(kBeamFrames);
  obj_Sun& sun = *TheWorld().First<obj_Sun>();
  const auto darknessAt = [&](double share) {
    Player().MoveTo(sun.Position() + Polar(share * sun.limit, 45));
    play.Step();
    return Overlay().lightAlpha;
  };
  EXPECT_EQ(darknessAt(0.9), 0);
  EXPECT_NEAR(darknessAt(1.1), 0.3, 0.001);
  EXPECT_EQ(darknessAt(1.3), 0.6);

  sun.timeToEclipse = 0;
  play.Step(kSettle);
  EXPECT_TRUE(Overlay().eclipse);
  EXPECT_NEAR(darknessAt(0.25), 0.525, 0.001);
  EXPECT_EQ(darknessAt(0.6), 0.6);
}

TEST(Daylight, APlanetSwingsBetweenItsDayAndNight) {
  EmptyRoom room(rm_Planet, OnPlanet(PlayMode::Exploration, 100000));
  TheWorld().Create<obj_OverDrawer>({});
  std::vector<double> day;
  for (int frame = 0; frame < 365; ++frame) {
    room.Step();
    day.push_back(Overlay().lightAlpha);
  }
  EXPECT_EQ(std::ranges::min(day), 0.1);
  EXPECT_EQ(std::ranges::max(day), 0.6);
  EXPECT_NEAR(day.front(), day.back(), 0.02);
}

TEST(EclipseClock, APassingEclipseReachesThePlanetAndLeavesIt) {
  Play play(OnPlanet(PlayMode::Exploration, 100000));
  play.Step(kSettle);
  auto& solargon = TheWorld().Create<obj_SolargonPlanet>(Player().Position() + Vec2{900, 0});
  // Its first blink could take it out of sight, where it would fly off for good as the light changes.
  solargon.teleportCount = kMinute;
  // The clock reads 30 seconds in the next frame, and the eclipse begins in the one after.
  Overlay().sunEclipseTime = eclipseDuration + 2;
  play.Step();
  EXPECT_FALSE(Overlay().eclipse);
  EXPECT_TRUE(play.Sees("System eclipse: 00:00:30"));
  play.Step();
  EXPECT_TRUE(FindPlanetController()->eclipse);
  EXPECT_TRUE(solargon.eclipse);
  EXPECT_GE(Overlay().lightAlpha, 0.4);

  Overlay().sunEclipseTime = 1 - eclipseDuration;
  play.Step();
  EXPECT_TRUE(Overlay().eclipse);
  EXPECT_FALSE(play.Sees("ECLIPSED"));
  play.Step();
  EXPECT_FALSE(FindPlanetController()->eclipse);
  EXPECT_FALSE(solargon.eclipse);
}

// The zoom buttons keep their size along the top edge while the clock under them grows with the GUI scale:
// at a small scale it stands as much lower as keeps its letters under them, and elsewhere where it stood.
TEST(EclipseClock, TheClockStaysUnderTheZoomButtonsAtEveryScale) {
  for (const double scale : {0.5, 1.28, 2.0}) {
    SCOPED_TRACE(scale);
    Play play(ExploringAt(scale));
    play.Step(kBeamFrames);
    const std::optional<SeenText> clock = play.FindText("System eclipse: ");
    ASSERT_TRUE(clock.has_value());
    for (const LayoutFault& fault : FindLayoutFaults(play.Texts(), play.Buttons(),
                                                     {.display = DisplaySize(), .textsClearOfFaces = true}))
      EXPECT_EQ(fault.what.find("System eclipse"), std::string::npos) << fault.what;
    if (scale == 0.5) {
      EXPECT_NEAR(clock->ink.top, ZoomButtonsFoot(), 0.5);
    } else {
      EXPECT_NEAR(clock->box.Centre().y, 30 * scale, 0.5);
    }
  }
}

// A tap on the clock's words explains the eclipse, low as they stand at a small scale; once the moment has
// passed, and the clock shows nothing, a tap there does not.
TEST(EclipseClock, ATapExplainsTheClockWhereItsWordsStand) {
  for (const double scale : {0.5, 2.0}) {
    SCOPED_TRACE(scale);
    Play play(ExploringAt(scale));
    play.Step(kBeamFrames);
    const std::optional<SeenText> clock = play.FindText("System eclipse: ");
    ASSERT_TRUE(clock.has_value());
    const Vec2 foot{clock->ink.Centre().x + clock->ink.Width() / 4, clock->ink.bottom - 1};
    play.Tap(foot);
    play.Step(kSettle);
    EXPECT_TRUE(InRoom(rm_Options));
    EXPECT_TRUE(play.Sees("System Eclipses"));

    TheWorld().GoTo(rm_Space);
    play.Step();
    Overlay().sunEclipseTime = -kMinute;
    play.Step(kSettle);
    ASSERT_FALSE(play.FindText("System eclipse: "));
    play.Tap(foot);
    EXPECT_FALSE(InRoom(rm_Options));
  }
}

// At a large GUI scale on a narrow window the clock's band reaches along the top edge as far as the droid's
// button, the save button and the hotbar's top cases, which come after it: each still takes its own press.
TEST(EclipseClock, TheButtonsAlongTheClockTakeTheirOwnPresses) {
  enum class Press { Droid, Save, FirstCase, SixthCase };
  struct Look {
    Vec2 display;
    bool touch;
    double scale;
    std::vector<Press> presses;
  };
  const Look looks[] = {{{1280, 720}, false, 2.0, {Press::Droid}},
                        {{1024, 768}, false, 1.5, {Press::Droid}},
                        {{1024, 768}, false, 2.0, {Press::Droid, Press::Save}},
                        {{1280, 720}, true, 2.0, {Press::Droid, Press::FirstCase, Press::SixthCase}}};
  for (const Look& look : looks) {
    SCOPED_TRACE(testing::Message() << look.display.x << "x" << look.display.y << " at " << look.scale
                                    << (look.touch ? " by touch" : ""));
    StartOptions options = Exploring();
    options.driver.displaySize = look.display;
    options.driver.touchSystem = look.touch;
    options.prepare = [prepare = options.prepare, scale = look.scale](GameState& state) {
      prepare(state);
      TheSettings().GlobalScale = scale;
      state.AbilityCaseIndex[0] = state.AbilityCaseIndex[5] = AbilityId::Bomb;
    };
    Play play(options);
    play.Step(kBeamFrames);
    HudState& hud = *TheWorld().First<HudState>();
    const std::optional<SeenText> clock = play.FindText("System eclipse: ");
    ASSERT_TRUE(clock.has_value());

    for (const Press press : look.presses) {
      switch (press) {
        case Press::Droid:
          play.Tap(hud.layout.rurivoIcon);
          EXPECT_TRUE(TheStage().MainrUrivo.Get()->selected);
          break;
        case Press::Save:
          play.Tap(hud.layout.saveIcon);
          EXPECT_TRUE(TheStage().MainPlayer.Get()->beamSave);
          break;
        case Press::FirstCase:
        case Press::SixthCase: {
          const int number = press == Press::FirstCase ? 0 : 5;
          play.Tap(hud.layout.abilityIcon[number]);
          const auto filled = std::ranges::find(hud.hotbar.Cases(), number, &AbilityCase::number);
          ASSERT_NE(filled, hud.hotbar.Cases().end());
          EXPECT_FALSE(filled->abilityReady) << number;
          break;
        }
      }
      play.Step(kSettle);
      EXPECT_FALSE(InRoom(rm_Options)) << static_cast<int>(press);
      if (InRoom(rm_Options)) {
        TheWorld().GoTo(rm_Space);
        play.Step(kSettle);
      }
    }
    // The words themselves still explain the eclipse.
    play.Tap(clock->ink.Centre());
    play.Step(kSettle);
    EXPECT_TRUE(play.Sees("System Eclipses"));
  }
}

TEST(EclipseClock, AnEndlessEclipseLeavesAllDead) {
  constexpr int kBeforeAllDie = 100;
  constexpr int kLittle = 10;
  Play play(OnPlanet(PlayMode::Darkness, EclipseClock::deadTime + kBeforeAllDie));
  play.Step(kBeforeAllDie - kLittle);
  EXPECT_TRUE(play.Sees("WARNING: SYSTEM IS ECLIPSED"));
  EXPECT_FALSE(FindPlanetController()->allDead);
  EXPECT_FALSE(Arrow("Antenna"));
  play.Step(kLittle + 2);
  EXPECT_TRUE(FindPlanetController()->allDead);
}

TEST(Markers, AStationJamsThePlanetsOtherArrows) {
  Play play(OnPlanet(PlayMode::Exploration, 100000));
  ASSERT_TRUE(play.StepUntil([] { return Arrow("Ship") != nullptr && Player().IsInPlay(); }));
  EXPECT_TRUE(Arrow("Antenna"));
  EXPECT_FALSE(Arrow("Crystal"));
  FindPlanetController()->EndSignal(SignalState::Hacked);
  play.Step();
  EXPECT_FALSE(Arrow("Antenna"));
  for (const char* name : {"Crystal", "Chest", "S.O.S"}) EXPECT_TRUE(Arrow(name)) << name;
}

TEST(Markers, TheEmpiresWeaponIsMeasuredAcrossSectors) {
  Play play(InSector(PlayMode::Assault, {2, 0}, kSectorCentre + Vec2{3000, 0}));
  play.Step(kSettled);
  const auto label = play.FindText("Empire#Weapon");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, "Empire#Weapon#2960");
  EXPECT_LT(label->box.right, DisplaySize().x / 2);
}

TEST(Markers, TheEmpiresPlanetIsFoundAgainOnTheWayBack) {
  Play play(InSector(PlayMode::Assault, {0, 0}));
  play.Step(kBeamFrames);
  const auto weapon = [] {
    for (auto& planet : TheWorld().All<obj_Planet>()) {
      if (planet.planetIndex == 1 && !planet.moonIndex) return &planet;
    }
    return static_cast<obj_Planet*>(nullptr);
  };
  ASSERT_TRUE(weapon() && Arrow("Empire#Weapon"));
  // The planet has gone on round its sun since the markers were made.
  EXPECT_LT(Distance(Arrow("Empire#Weapon")->target, weapon()->Position()), 20);

  Player().y = 0;
  play.Step(kSettled);
  ASSERT_EQ(TheState().SectorY, 1);
  Player().y = rm_Space.height;
  play.Step(kSettled);
  ASSERT_EQ(TheState().SectorY, 0);
  ASSERT_TRUE(weapon() && Arrow("Empire#Weapon"));
  EXPECT_LT(Distance(Arrow("Empire#Weapon")->target, weapon()->Position()), 20);

  Player().MoveTo(weapon()->Position() + Vec2{100, 0});
  ASSERT_TRUE(play.StepUntil([&] { return play.Sees("Tap#To Land"); }, kPromptFrames));
  play.RightClick(play.FindText("Tap#To Land")->box.Centre());
  ASSERT_TRUE(play.StepUntil([] { return InRoom(rm_Planet); }, kLandingFrames));
  EXPECT_TRUE(TheState().EmpireIsOnPlanet);
}

TEST(Markers, AFieldsArrowGoesToItsNearestRim) {
  const SectorDescription system = FindSector([](const SectorDescription& each) {
    return each.asteroidDensity > 0 && std::ranges::none_of(each.planets, [](const auto& planet) {
             return planet.fill.asteroidDensity > 0;
           });
  });
  const Ring& ring = system.asteroidRing;
  Play play(InSector(PlayMode::Exploration, system.sector));
  play.Step(kSettled);
  const auto arrowFrom = [&](double radius) {
    Player().MoveTo(kSectorCentre + Polar(radius, 45));
    play.Step();
    return Arrow("Asteroids") ? std::optional(Round(*Arrow("Asteroids")->distance)) : std::nullopt;
  };
  EXPECT_EQ(arrowFrom(ring.radius + 700), 700);
  EXPECT_EQ(arrowFrom(ring.RadiusMedian()), std::nullopt);
  EXPECT_EQ(arrowFrom(ring.innerRadius - 300), 300);
}

TEST(Route, LeadsAcrossABorderToItsPlanetAndEndsWithIt) {
  Play play(Exploring());
  GameState& state = TheState();
  state.SpaceRouteActive = true;
  state.SectorRouteX = 2;
  state.SectorRouteY = 3;
  state.RouteX = state.RouteY = 30000;
  state.SolarSystemRoute = 0;
  state.PlanetRoute = 1;
  state.MoonRoute = kNoIndex;
  state.Quest = kQuestReachGoal;
  play.Step(kBeamFrames);
  ASSERT_TRUE(Arrow("Goal"));
  EXPECT_EQ(Arrow("Goal")->target, (Vec2{30000, 30000 - kSectorPeriod}));

  Player().y = 0;
  play.Step(kSettled);
  ASSERT_TRUE(Arrow("Goal"));
  obj_Planet& planet = *TheWorld().Nearest<obj_Planet>(Arrow("Goal")->target);
  EXPECT_TRUE(planet.HasIndices(0, 1, std::nullopt));
  EXPECT_EQ(state.Quest, kQuestReachGoal);
  Player().MoveTo(planet.Position() + Vec2{0, 2500});
  play.Step();
  EXPECT_EQ(state.Quest, kQuestReachGoal + 1);

  planet.Remove();
  play.Step();
  EXPECT_FALSE(state.SpaceRouteActive);
  EXPECT_FALSE(Arrow("Goal"));
  // A body that is gone leaves no place behind.
  Player().y = 0;
  play.Step(kSettled);
  EXPECT_EQ(state.SectorY, 4);
  EXPECT_EQ(state.RouteX, 30000);
}

TEST(Prompts, ThePlanetBelowOffersALandingThatARightClickTakes) {
  Play play(Exploring());
  play.Step(kBeamFrames);
  EXPECT_FALSE(play.Sees("Tap#To Land"));
  Player().MoveTo(TheWorld().First<obj_Planet>()->Position() + Vec2{100, 0});
  ASSERT_TRUE(play.StepUntil([&] { return play.Sees("Tap#To Land"); }, kPromptFrames));
  play.RightClick(play.FindText("Tap#To Land")->box.Centre());
  EXPECT_TRUE(play.StepUntil([] { return InRoom(rm_Planet); }, kLandingFrames));
}

TEST(Prompts, EachSchemeLandsWhereItIsToldToTap) {
  enum class Scheme { Keys, Touch, Pad };
  for (const Scheme scheme : {Scheme::Keys, Scheme::Touch, Scheme::Pad}) {
    StartOptions options = Exploring();
    options.driver.touchSystem = scheme == Scheme::Touch;
    options.driver.padConnected = scheme == Scheme::Pad;
    Play play(options);
    play.Step(kBeamFrames);
    Player().MoveTo(TheWorld().First<obj_Planet>()->Position() + Vec2{100, 0});
    ASSERT_TRUE(play.StepUntil([&] { return play.Sees("Tap#To Land"); }, kPromptFrames));
    const Vec2 prompt = play.FindText("Tap#To Land")->box.Centre();
    if (scheme == Scheme::Keys) {
      play.Tap(prompt);
      play.Step();
      EXPECT_NE(FindHud(), nullptr) << "a left click only fires";
      play.RightClick(prompt);
    } else if (scheme == Scheme::Touch) {
      play.Tap(prompt);
    } else {
      play.TapPad(engine::PadControl::LeftShoulder);
    }
    EXPECT_TRUE(play.StepUntil([] { return InRoom(rm_Planet); }, kLandingFrames)) << static_cast<int>(scheme);
  }
}

TEST(Prompts, AStunnedPlayerIsToldToTap) {
  Play play(Exploring());
  play.Step(kBeamFrames);
  Player().stunned = 30;
  play.Step();
  EXPECT_TRUE(play.Sees("Tap"));
}

TEST(Prompts, OnlyAScannedSatelliteOffersAHack) {
  Play play(InSector(PlayMode::Exploration, FindSector([](const auto& each) {
                                              return each.satelliteState == SignalState::Ok;
                                            }).sector));
  play.Step(kBeamFrames);
  EXPECT_TRUE(Arrow("Satellite"));
  obj_Satellite& satellite = *TheWorld().First<obj_Satellite>();
  Player().MoveTo(satellite.Position() + Vec2{0, 250});
  play.Step();
  EXPECT_FALSE(play.Sees("Tap#To Hack"));
  satellite.showScan = true;
  play.Step();
  EXPECT_TRUE(play.Sees("Tap#To Hack"));
  Player().rUrivo.Get()->StartHack(satellite);
  play.Step();
  EXPECT_FALSE(play.Sees("Tap#To Hack"));
}

TEST(Prompts, TheLandedShipTakesOffAtARightClickAndNeverWhenFireCeases) {
  Play play(OnPlanet(PlayMode::Exploration, 100000));
  ASSERT_TRUE(play.StepUntil([] { return Player().IsInPlay(); }));
  play.Step(kSettled);
  obj_LandedShip& ship = *TheWorld().First<obj_LandedShip>();
  Player().MoveTo(ship.Position());
  play.Step();
  ASSERT_TRUE(play.Sees("Tap#To Enter"));
  const Vec2 cabin = play.FindText("Tap#To Enter")->box.Centre();

  // Fire held for a few frames, away from the cabin and then over it.
  constexpr int kHeld = 3;
  play.Tap(cabin);
  play.Press(cabin + Vec2{300, 0});
  play.Step(kHeld);
  play.MovePointer(cabin);
  play.Step(kHeld);
  play.Release();
  play.Step(kSettle);
  EXPECT_FALSE(ship.takingOff);
  play.RightClick(cabin);
  EXPECT_TRUE(ship.takingOff);
}

TEST(GameOver, FadesForFourSecondsAndRestarts) {
  Play play(Exploring());
  play.Step(kSettled);
  Overlay().gameOver = true;
  play.Step(obj_OverDrawer::kFadeFrames);
  EXPECT_TRUE(play.Sees("GAME OVER"));
  EXPECT_FALSE(play.Sees("System eclipse"));
  play.Step();
  EXPECT_TRUE(TheStage().OnTitleScreen);
}

TEST(Bubble, ShowsALineUntilItIsTapped) {
  constexpr auto kLine = "A line that is long enough to stay for quite a while.";
  Play play(Exploring());
  play.Step(kBeamFrames);
  DroidSays(Situation::Remark, kLine);
  ASSERT_TRUE(play.StepUntil([&] { return play.Sees(kLine); }));
  play.Tap(DisplaySize() / 2);
  // A tap elsewhere leaves it, however long it waits.
  constexpr int kAfterTheTap = 6;
  play.Step(kAfterTheTap);
  ASSERT_TRUE(play.TapText(kLine));
  EXPECT_FALSE(play.Sees(kLine));
}

TEST(PlanetInfo, RingsTellOnlyWhatTheSensorsKnow) {
  class MapPlanet : public GameObject {
   public:
    void OnDraw(Canvas& canvas) override { DrawPlanetInfoCirclesMap(canvas, *this, info); }
    PlanetInfo info;
  };
  EmptyRoom room(rm_SectorMap);
  auto& planet = TheWorld().Create<MapPlanet>({900, 600});
  const auto labels = [&](SignalState station, SignalState satellite) {
    planet.info = PlanetInfo::Of(
        {.crystalDeposit = 1, .distressSignal = 1, .chestSignal = 1, .signal = station}, satellite);
    room.Step();
    std::string all;
    for (const SeenText& seen : room.Texts()) all += seen.text + " ";
    return all;
  };
  using enum SignalState;
  EXPECT_EQ(labels(Ok, Hacked), "Antenna ");
  EXPECT_EQ(labels(None, Destroyed), "CRYSTAL S.O.S ");
  EXPECT_EQ(labels(None, Hacked), "CRYSTAL CHEST S.O.S ");
  EXPECT_EQ(labels(Hacked, Destroyed), "CRYSTAL CHEST S.O.S ");
}

// A planet whose rings reach over the top of a smaller one's: no move up or down takes the smaller one's
// label out of them, so it stands further round its own ring, where they do not reach, and stays there.
TEST(PlanetInfo, ALabelInANeighboursRingsStandsFurtherRoundItsOwn) {
  class MapPlanet : public GameObject {
   public:
    PlanetInfo info;
  };
  class Pair : public GameObject {
   public:
    void OnDrawOverWorld(Canvas& canvas) override {
      labels.Begin(TheView().Bounds());
      for (const MapPlanet* each : {a, b}) {
        const MapPlanet* other = each == a ? b : a;
        const std::array neighbour{OutermostRingMap(*other, other->info)};
        DrawPlanetInfoLabelsMap(canvas, *each, each->info, labels, neighbour);
      }
    }
    LabelRoom labels{{}};
    MapPlanet* a = nullptr;
    MapPlanet* b = nullptr;
  };
  EmptyRoom room(rm_SectorMap);
  const Vec2 centre = TheView().Bounds().Centre();
  // A ring is a tenth of the view across for a planet too small to read.
  const double ring = TheView().width / 20;
  auto& below = TheWorld().Create<MapPlanet>(centre);
  below.info = {.crystal = true};
  auto& above = TheWorld().Create<MapPlanet>(centre - Vec2{0, 1.2 * ring});
  above.info = {.distress = true};
  auto& pair = TheWorld().Create<Pair>({});
  pair.a = &below;
  pair.b = &above;
  room.Step();
  const Rect first = room.FindText("CRYSTAL").value().box;
  const LabelRoom::Round theirs = OutermostRingMap(above, above.info);
  const Vec2 theirCentre = room.OnDisplay(theirs.centre);
  const double theirRadius = theirs.radius * DisplaySize().x / TheView().width;
  const double across = std::max({first.left - theirCentre.x, 0.0, theirCentre.x - first.right});
  const double down = std::max({first.top - theirCentre.y, 0.0, theirCentre.y - first.bottom});
  EXPECT_GE(std::hypot(across, down), theirRadius);
  // Still by its own ring, just inside it.
  const double own = OutermostRingMap(below, below.info).radius * DisplaySize().x / TheView().width;
  EXPECT_NEAR(Distance(first.Centre(), room.OnDisplay(below.Position())), 0.9 * own, 0.5 * first.Height());
  for (int frame = 0; frame < 24; ++frame) {
    room.Step();
    EXPECT_EQ(room.FindText("CRYSTAL").value().box.Centre(), first.Centre()) << frame;
  }
}

// Markers that point the same way stack their labels, each straight above or below its pointer, and keep
// them off the radar.
TEST(Markers, LabelsThatPointTheSameWayStackAndKeepOffTheRadar) {
  class Bearings : public GameObject {
   public:
    void OnDrawScreen(Canvas& canvas) override { markers.Draw(canvas, std::array{radar}); }
    GpsMarkers markers;
    Rect radar;
  };
  EmptyRoom room;
  auto& bearings = TheWorld().Create<Bearings>({});
  const auto add = [&](std::string name, double direction) {
    bearings.markers.AddGpsArrow(
        {.target = Polar(5000, direction), .distance = 5000, .name = std::move(name), .color = kWhite});
  };
  add("Antenna", 10);
  add("Asteroids", 12);
  add("Crystal", 14);
  add("Goal", 135);
  const Vec2 goal = DisplaySize() / 2 + Polar(0.4 * DisplaySize().y, 135);
  bearings.radar = Rect::Around(goal, 200, 200);
  room.Step();

  for (const LayoutFault& fault : FindLayoutFaults(room.Texts(), {}, {.display = DisplaySize()}))
    EXPECT_NE(fault.kind, LayoutFault::Kind::Overlapping) << fault.what;
  for (const auto& [name, direction] :
       {std::pair{"Antenna#100", 10}, {"Asteroids#100", 12}, {"Goal#100", 135}}) {
    const Rect box = room.FindText(name).value().box;
    EXPECT_NEAR(box.Centre().x, DisplaySize().x / 2 + Polar(0.4 * DisplaySize().y, direction).x, 0.5) << name;
  }
  const Rect goalLabel = room.FindText("Goal#100").value().box;
  EXPECT_TRUE(goalLabel.bottom <= bearings.radar.top || goalLabel.top >= bearings.radar.bottom);
}

// A long line at a large GUI scale wraps into more lines rather than lay the bubble, or the portrait beside
// it, over the radar and the droid's buttons.
TEST(Bubble, KeepsClearOfTheRadarAndTheDroidsButtons) {
  constexpr auto kLine =
      "Crystal, a chest and somebody in trouble. Shall we take them in that order, boss, or would you rather "
      "be a hero first?";
  for (const bool touch : {false, true}) {
    for (const double scale : {1.28, 2.0}) {
      StartOptions options = Exploring();
      options.prepare = [prepare = options.prepare, scale](GameState& state) {
        prepare(state);
        TheSettings().GlobalScale = scale;
      };
      options.driver.touchSystem = touch;
      Play play(options);
      play.Step(kBeamFrames);
      DroidSays(Situation::Remark, kLine);
      ASSERT_TRUE(play.StepUntil([&] { return play.Sees(kLine); }));
      const Rect bubble = TheWorld().First<obj_TalkController>()->Area().value();
      const HudLayout& layout = FindHud()->layout;
      EXPECT_GE(bubble.left, layout.mapIcon.x + layout.mapIconRadius) << touch << ' ' << scale;
      EXPECT_LE(bubble.right, layout.rurivoAsk.x - layout.iconRadius) << touch << ' ' << scale;
    }
  }
}

// At a small GUI scale the eclipse clock stands lower, under the zoom buttons, and the bubble below it gives
// way down rather than lie over its letters; where the clock keeps its place, so does the bubble.
TEST(Bubble, StandsBelowTheEclipseClock) {
  for (const double scale : {0.5, 0.8, 1.28, 2.0}) {
    SCOPED_TRACE(scale);
    Play play(ExploringAt(scale));
    play.Step(kBeamFrames);
    DroidSays(Situation::Remark, "Nothing to see here.");
    ASSERT_TRUE(play.StepUntil([&] { return play.Sees("Nothing to see here."); }));
    const Rect bubble = TheWorld().First<obj_TalkController>()->Area().value();
    const Rect clock = play.FindText("System eclipse: ").value().ink;
    EXPECT_GE(bubble.top, clock.bottom);
    EXPECT_NEAR(bubble.top, std::max(50 * scale, clock.bottom + 2), 0.5);
  }
}

// At the largest GUI scale the eclipse clock and the speech bubble reach down over the top of the markers'
// circle: a marker straight above sets its label beneath them, where it can be read.
TEST(Markers, LabelsKeepOffTheClockAndTheBubble) {
  constexpr auto kLine = "A line that is long enough to stay for quite a while.";
  StartOptions options = Exploring();
  options.prepare = [prepare = options.prepare](GameState& state) {
    prepare(state);
    TheSettings().GlobalScale = 2;
  };
  Play play(options);
  play.Step(kBeamFrames);
  for (auto& other : TheWorld().All<obj_WormHole>()) other.Remove();
  TheWorld().Create<obj_WormHole>(Player().Position() - Vec2{0, 8000});
  DroidSays(Situation::Remark, kLine);
  ASSERT_TRUE(play.StepUntil([&] { return play.Sees(kLine); }));
  const auto starting = [&](std::string_view start) {
    return std::ranges::find_if(play.Texts(),
                                [&](const SeenText& seen) { return seen.text.starts_with(start); });
  };
  ASSERT_NE(starting("System eclipse: "), play.Texts().end());
  const auto wormhole = starting("Wormhole#");
  ASSERT_NE(wormhole, play.Texts().end());
  EXPECT_NEAR(wormhole->box.Centre().x, DisplaySize().x / 2, 1);
  for (const LayoutFault& fault : FindLayoutFaults(play.Texts(), {}, {.display = DisplaySize()}))
    EXPECT_EQ(fault.what.find("Wormhole"), std::string::npos) << fault.what;
}

}  // namespace
}  // namespace kelvoran
