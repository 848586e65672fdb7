/*
 * Runs the sector map: it surveys the sector on view, creates its bodies and the player's marker,
 * and turns gestures and keys into taps, zooms, pans and room changes. The game state names the
 * sector to open, and the stage may carry over a view. Crossing an edge writes both and enters the
 * same room again, where OnCreate reads them back. Each frame ends by moving the player's marker,
 * then the selection and the route that depend on it.
 */
#include "home/maps/sector/sector_map_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "assets/sounds.h"
#include "core/game.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/sounds.h"
#include "home/base/arrival.h"
#include "home/base/briefings.h"
#include "home/maps/sector/planet_info.h"

namespace kelvoran {
namespace {

// The orbits lie over the fields, and under the bodies.
constexpr double kOrbitDepth = 250;
// Display units a frame.
constexpr double kKeyPanSpeed = 24;
constexpr double kJumpUnitsPerCrystal = 100;

// In the player's own sector.
Vec2 PlayerSpot(const GameState& state) {
  return state.PlayerRoom == Level::Planet ? Vec2{state.PlayerPlanetX, state.PlayerPlanetY}
                                           : Vec2{state.PlayerX, state.PlayerY};
}

// A number rather than a flag, so that KeyPan can subtract opposite directions and have them
// cancel. Two held keys of one pair still count once.
double Held(const KeyPair& keys) {
  return std::ranges::any_of(keys, [](Key key) { return TheInput().KeyOf(key).held; }) ? 1 : 0;
}

// Of two in one spot the later, so that the player's marker does not keep their planet from being picked.
obj_SectorMapAstralParent* NearestMarker(Vec2 point) {
  obj_SectorMapAstralParent* nearest = nullptr;
  // From infinity the first visible marker is accepted at any distance. Null comes back only if
  // none is visible.
  double least = std::numeric_limits<double>::infinity();
  for (auto& marker : TheWorld().All<obj_SectorMapAstralParent>()) {
    const double distance = Distance(point, marker.Position());
    if (!marker.visible || distance > least) continue;
    least = distance;
    nearest = &marker;
  }
  return nearest;
}

// Along one axis of the room: -1, 0 or 1 sectors.
int EdgeCrossed(double position) {
  if (position > rm_SectorMap.width - kSectorRim) return 1;
  return position < kSectorRim ? -1 : 0;
}

}  // namespace

obj_SectorMapController::obj_SectorMapController() : MapScreen({.dragSlack = 50, .panGain = 1.2}) {
  depth = kOrbitDepth;
}

void obj_SectorMapController::OnCreate() {
  MapScreen::OnCreate();
  StartAdminRoom();
  const GameState& state = TheState();
  viewed = {state.SectorTempX, state.SectorTempY};
  OpenView();
  if (state.PointUlvarin) ShowMissionInfo();
  controls = Controls{.planetMap = {{w - 150 * mainScale, h - 60 * mainScale}, {240, 70}}};
  // FollowPlayer and PlayerPosition go through this handle, so the marker must exist before either
  // is called. BuildSector comes later, so this first placing uses the spot stored in the game
  // state.
  player = &TheWorld().Create<obj_SectorMapPlayer>({});
  FollowPlayer();
  selection = PlayerPosition();
  selectionPulse.Start();
  BuildSector();
}

void obj_SectorMapController::OnEndStep() {
  FollowPlayer();
  if (const Instance* body = selectedPlanet.InPlay()) selection = body->Position();
  // This overrides the line above until the first tap. After a tap on empty space neither line
  // applies, and the selection stays at the tapped point.
  if (!tapped) selection = PlayerPosition();
  selectionPulse.Step();
  route.Follow(viewed);
  PlaceStars();
}

void obj_SectorMapController::OpenView() const {
  Stage& stage = TheStage();
  // The carried view is taken once and reset to zero. A height of zero means that nothing was
  // carried, and the map then opens at the room's full height, centred on the sector.
  const double height = std::exchange(stage.CarriedViewHeight, 0);
  SetViewHeight(height != 0 ? height : rm_SectorMap.height);
  TheView().left = std::exchange(stage.CarriedViewLeft, 0);
  TheView().top = std::exchange(stage.CarriedViewTop, 0);
  if (height == 0) TheView().CentreOn(kSectorCentre);
}

void obj_SectorMapController::BuildSector() {
  GameState& state = TheState();
  SectorDescription system = SurveySector(state, viewed, *SaveOpen(), TheRandom());
  SeedFromClock();
  if (const auto& wormhole = system.wormhole) {
    TheWorld().Create<obj_SectorWormHole>(wormhole->position, wormhole->inverted);
    // The first linked wormhole takes the surveyed position here, which relies on the list having
    // at least one entry.
    if (viewed == Galaxy::Of(state).firstSector) state.linked.front().position = wormhole->position;
  }
  // The description is moved away here, so the wormhole, a reference into it, has to be used
  // before.
  sun = &TheWorld().Create<obj_SectorMapSun>(kSectorCentre, std::move(system));
}

// A landed player goes round with the planet.
void obj_SectorMapController::FollowPlayer() {
  GameState& state = TheState();
  if (IsPlayerOnPlanet() && viewed == state.CurrentSector()) {
    for (const auto& planet : TheWorld().All<obj_SectorMapPlanet>()) {
      // An index that the ship lacks becomes kNoIndex, so a ship at a planet rather than a moon is
      // compared with kNoIndex as its moon.
      if (planet.HasIndices(state.ShipSolarSystem.value_or(kNoIndex), state.ShipPlanet.value_or(kNoIndex),
                            state.ShipMoon.value_or(kNoIndex))) {
        state.PlayerPlanetX = planet.x;
        state.PlayerPlanetY = planet.y;
      }
    }
  }
  // The spot counts from the player's own sector. The offset moves it into the coordinates of the
  // sector on view, where it may lie outside the room.
  player.Get()->MoveTo(PlayerSpot(state) + SectorOffset(viewed, state.CurrentSector()));
}

void obj_SectorMapController::OnGesture(const Gesture& gesture) {
  // The controls are offered each release first, even one that ends a drag. The map gets only a
  // tap that they did not take.
  if (gesture.release && !TapControls(*gesture.release) && gesture.tap) TapMap(ToRoom(*gesture.release));
  // A tap may already have chosen another room, and the pan below could ask for a different one.
  if (TheWorld().IsChangingRoom()) return;

  if (gesture.closing && TheView().height >= maxZoom - kTolerance) {
    ClickSound();
    TheWorld().GoTo(rm_Map);
    return;
  }
  Zoom(gesture, maxZoom);

  // The view moves against the drag, so that the map follows the finger, but along with the keys.
  const Vec2 pan = KeyPan() - gesture.pan;
  if (pan == Vec2{}) return;
  TheView().CentreOn(TheView().Centre() + pan * ViewScale());
  CheckChangeSectorMap();
}

Vec2 obj_SectorMapController::KeyPan() const {
  if (TheSettings().TouchScreen) return {};
  const KeyBindings& keys = TheState().keys;
  return Vec2{Held(keys.right) - Held(keys.left), Held(keys.down) - Held(keys.up)} * kKeyPanSpeed;
}

bool obj_SectorMapController::TapControls(Vec2 point) {
  using enum StarMapControls::Control;
  // The tap is used up even if no jump follows, so that it does not also select something beneath
  // the button.
  if (controls->warpJump.Holds(point)) {
    if (controls->warpJump.Tap(Offer())) player.Get()->sprite = PlayerFigure();
    return true;
  }
  if (IsPlayerOnPlanet() && controls->planetMap.Holds(point)) {
    ClickSound();
    TheWorld().GoTo(rm_PlanetMap);
    return true;
  }
  // Back and Mission are carried out inside this call. Only MARK ROUTE and INFO need the map's
  // selection and are handled here.
  const StarMapControls::Control control = controls->shared.Tap(point);
  if (control == MarkRoute) {
    controls->warpJump.Disarm();
    route.Mark(SelectedGoal());
  }
  if (control == Info && selectedPlanet.IsInPlay()) ShowPlanetInfo(*selectedPlanet.Get());
  // The eclipse's banner opens its panel as it is drawn: the map beneath it does not take the tap as well.
  const std::optional<Rect> banner = SystemEclipseHitBox(BannerAt(), sun.Get()->timeToEclipse);
  return control != None || (banner && banner->Covers(point));
}

void obj_SectorMapController::TapMap(Vec2 point) {
  selection = point;
  if (!IsDoubleTap(point)) {
    Select(point);
    return;
  }
  ClickSound();
  SetViewHeight(TheView().height / 2);
  TheView().CentreOn(point);
  CheckChangeSectorMap();
}

void obj_SectorMapController::Select(Vec2 point) {
  tapped = true;
  controls->warpJump.Disarm();
  selectionPulse.Start();
  selectedPlanet = {};
  obj_SectorMapAstralParent* marker = NearestMarker(point);
  // The reach grows with the view, so small markers can still be hit when zoomed out: a half width
  // of 200 in a view 4000 wide gives 400. Beyond it the bare point stays selected.
  if (marker != nullptr && Distance(point, marker->Position()) < marker->HalfWidth() + TheView().width / 20) {
    selectedPlanet = marker;
    PlayEffect(snd_MapSelect);
  }
}

// The neighbour opens at the same zoom, with the view's centre just inside its opposite edge.
void obj_SectorMapController::CheckChangeSectorMap() const {
  const engine::View& view = TheView();
  const int across = EdgeCrossed(view.Centre().x);
  const int down = EdgeCrossed(view.Centre().y);
  if (across == 0 && down == 0) return;

  TheState().SectorTempX = viewed.x + across;
  // Sector rows count upwards and room coordinates downwards: leaving by the top edge gives -1 and
  // so raises the row by one.
  TheState().SectorTempY = viewed.y - down;
  Stage& stage = TheStage();
  // A centre 10 units past the right rim line lands 10 units inside the left one, so the neighbour
  // does not send the view straight back.
  stage.CarriedViewLeft = view.left - across * (rm_SectorMap.width - 2 * kSectorRim);
  stage.CarriedViewTop = view.top - down * (rm_SectorMap.height - 2 * kSectorRim);
  stage.CarriedViewHeight = view.height;
  TheWorld().GoTo(rm_SectorMap);
}

RouteGoal obj_SectorMapController::SelectedGoal() const {
  // Before the first tap, or with their own marker selected, the goal is the player's spot in
  // their own sector, whichever sector is on view.
  if (!tapped || selectedPlanet == player) return {TheState().CurrentSector(), PlayerSpot(TheState())};
  const obj_SectorMapAstralParent* body = selectedPlanet.InPlay();
  return body != nullptr ? GoalAt(viewed, *body) : PointGoal(viewed, selection);
}

std::optional<WarpOffer> obj_SectorMapController::Offer() const {
  const Instance* body = selectedPlanet.InPlay();
  const auto* wormhole = body != nullptr ? body->As<obj_SectorWormHole>() : nullptr;
  if (wormhole == nullptr || !wormhole->inverted) return std::nullopt;
  // A wormhole 12000 units from the player costs 120 crystal.
  return WarpOffer{viewed, wormhole->Position(),
                   Round(Distance(PlayerPosition(), wormhole->Position()) / kJumpUnitsPerCrystal)};
}

bool obj_SectorMapController::IsPlayerOnPlanet() { return TheState().PlayerRoom == Level::Planet; }

}  // namespace kelvoran
