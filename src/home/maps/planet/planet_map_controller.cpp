/*
 * Runs the map of a planet: it surveys the planet once on entry, sets out markers, rocks and
 * bushes, then turns gestures into pans, zooms, a route goal or a warp to the planet's centre.
 * Panning shifts the markers and the background, not the view, and `panned` sums the shifts so
 * that a tapped point can be turned back into a place on the planet. Goals and warps go into both
 * the game state and the save.
 */
#include "home/maps/planet/planet_map_controller.h"

#include <utility>

#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/balances.h"
#include "core/toolkit/sounds.h"
#include "home/maps/routes.h"

namespace kelvoran {
namespace {

// The rocks and the route lie under the markers.
constexpr double kGroundDepth = 100;
// Coarser and darker than underfoot, so that its pattern does not drown the markers.
constexpr SpriteStyle kGroundStyle{.scale = 4, .tint = {150, 150, 150}};
constexpr double kWarpUnitsPerCrystal = 100;
// At either end of the top bar.
constexpr double kWarpAreaWidth = 200;
constexpr double kBackAreaWidth = 100;

}  // namespace

obj_PlanetMapController::obj_PlanetMapController() : MapScreen({.dragSlack = 1, .panGain = 1.2}) {
  depth = kGroundDepth;
}

void obj_PlanetMapController::OnCreate() {
  MapScreen::OnCreate();
  const GameState& state = TheState();
  FlushChangeLists();
  const PlanetLayout layout = SurveyPlanet(state, *SaveOpen(), TheRandom());
  torus = {layout.Limit()};
  SetViewHeight(2 * torus.limit);
  TheView().CentreOn(kPlanetCentre);
  TheWorld().CurrentScenery().backgrounds[0] = {GroundOf(layout.type), {}, kGroundStyle};

  player = &TheWorld().Create<obj_PlayerPlanetMap>(OnMap({state.PlayerX, state.PlayerY}));
  TheWorld().Create<obj_LandedShipMap>(kPlanetCentre);
  // Worked out here, before a pan can shift the marker away from the player's place. At 2500 units
  // from the centre the jump costs 25 crystal.
  warpJumpCost = Distance(kPlanetCentre, player.Get()->Position()) / kWarpUnitsPerCrystal;
  warpJumpNotEnoughCrystal = warpJumpCost > state.Crystal;

  for (int column = -layout.size; column <= layout.size; ++column) {
    for (int row = -layout.size; row <= layout.size; ++row) ChartSquare(layout, {column, row});
  }

  // The squares have drawn from TheRandom by now. The clock's seed comes after them, so that it
  // sways the shadows and not what the squares hold.
  SeedFromClock();
  TheStage().ShadowDir = TheRandom().Real(360);
  TheStage().ShadowDist = TheRandom().Real(5, 12);
  shadowSign = TheRandom().Pick({1, -1});
}

void obj_PlanetMapController::OnStep() {
  MapScreen::OnStep();
  goalPulse.Step();
  TheStage().ShadowDir += TheState().PlanetRotation;
  // While PlanetRotation adds up to a full turn of 360, the shadow grows or shrinks by 1, as the
  // sign picked on entry says.
  TheStage().ShadowDist += shadowSign * TheState().PlanetRotation / 360;
}

void obj_PlanetMapController::ChartSquare(const PlanetLayout& layout, Square square) {
  const SquareContents contents = GenerateSquare(layout, square, TheRandom());
  for (const SceneryPiece& rock : contents.rocks) rocks.push_back({square.Centre() + rock.offset, rock});
  for (const SceneryPiece& bush : contents.bushes) bushes.push_back({square.Centre() + bush.offset, bush});
  MarkSites(layout, square, contents);
}

// A working station jams all the rest.
void obj_PlanetMapController::MarkSites(const PlanetLayout& layout, Square square,
                                        const SquareContents& contents) const {
  engine::World& world = TheWorld();
  const Vec2 centre = square.Centre();
  if (layout.signal == SignalState::Ok) {
    if (contents.station) world.Create<obj_SignalPlanetMap>(centre);
    return;
  }
  for (const ChunkDetails& chunk : contents.chunks) {
    CreateCrystalMap(centre + chunk.offset, chunk.mapAmount).angle = chunk.angle;
  }
  // One marker for each pod, all at the square's centre, so several lie on top of one another.
  for (std::size_t i = 0; i < contents.pods.size(); ++i) world.Create<obj_DistressSignalPlanetMap>(centre);
  if (!SecretsRevealed(layout.signal, layout.satelliteState)) return;
  for (const SiteDetails& chest : contents.chests) {
    if (!layout.chests[chest.index].used) world.Create<obj_ChestPlanetMap>(centre);
  }
}

void obj_PlanetMapController::OnGesture(const Gesture& gesture) {
  // Read sets `tap` just where it sets `release`, so the optional holds a value here.
  if (gesture.tap) Tap(*gesture.release);
  const Vec2 pointer = TheWorld().PointerInRoom();
  if (TheInput().RightButton().released && torus.Bounds().Covers(pointer)) ZoomOn(pointer);
  // At this greatest height the view is as wide as the room.
  Zoom(gesture, rm_PlanetMap.width * h / w);
  if (gesture.pan != Vec2{}) Pan(gesture.pan * ViewScale());
  movingScreen = gesture.dragging;
}

void obj_PlanetMapController::Tap(Vec2 point) {
  // The bar is tested in display units and the map in room units, hence the two forms of one
  // point.
  const bool onBar = point.y <= kBarHeight;
  const Vec2 onMap = ToRoom(point);
  if (onBar && point.x >= w - kBackAreaWidth) {
    TheState().PlanetRouteActive = true;
    SaveRoutes();
    TheWorld().GoTo(rm_Admin);
  } else if (onBar && point.x <= kWarpAreaWidth) {
    TapWarp();
  } else if (torus.Bounds().Covers(onMap)) {
    // The first tap of a pair has already set a goal; the second zooms instead of moving it.
    if (IsDoubleTap(onMap)) {
      ZoomOn(onMap);
    } else {
      SetGoal(onMap);
    }
  }
}

void obj_PlanetMapController::TapWarp() {
  // The first tap with enough crystal just sets warpJumpConfirm and returns, and the next one
  // warps. Too little crystal ends it before the flag is touched.
  if (warpJumpNotEnoughCrystal || !std::exchange(warpJumpConfirm, true)) return;
  SaveCrystal(-warpJumpCost);
  GameState& state = TheState();
  state.PlayerX = kPlanetCentre.x;
  state.PlayerY = kPlanetCentre.y;
  const SaveOpen save;
  save->WriteNumber("map", kPlayerXKey, state.PlayerX);
  save->WriteNumber("map", kPlayerYKey, state.PlayerY);
  TheWorld().GoTo(rm_Planet);
}

// It is stored at once, and as the level knows the spot, so that every way out of the room takes it along.
void obj_PlanetMapController::SetGoal(Vec2 onMap) {
  // Takes the pan back out: with panned.x at 300, a tap at x 500 means 200 on the planet. Wrap
  // then brings the result within the planet's edges.
  const Vec2 goal = torus.Wrap(onMap - panned);
  GameState& state = TheState();
  state.PlanetRouteActive = true;
  state.PlanetRouteX = goal.x;
  state.PlanetRouteY = goal.y;
  SaveRoutes();
  goalPulse.Start();
}

void obj_PlanetMapController::ZoomOn(Vec2 onMap) {
  ClickSound();
  // Brings the point to the view's centre, which SetViewHeight keeps while it halves the height.
  Pan(kPlanetCentre - onMap);
  SetViewHeight(TheView().height / 2);
}

void obj_PlanetMapController::Pan(Vec2 by) {
  // The sum itself is not wrapped; SetGoal wraps after subtracting it, and the markers are wrapped
  // one by one below.
  panned += by;
  TheWorld().CurrentScenery().backgrounds[0].offset = panned;
  for (auto& marker : TheWorld().All<obj_PlanetMapObjectParent>()) {
    marker.MoveTo(torus.Wrap(marker.Position() + by));
  }
}

}  // namespace kelvoran
