// Crossing a sector's border, and building the sector beyond it.

#include <utility>

#include "actors/bases/hunting_party.h"
#include "actors/pickups/pickable.h"
#include "actors/shots/proyectile_parent.h"
#include "actors/talk/talk.h"
#include "core/change_lists.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/level_staff.h"
#include "core/overlay_base.h"
#include "core/saves/fields.h"
#include "core/saves/save_game.h"
#include "core/saves/save_texts.h"
#include "space/bodies/satellite.h"
#include "space/bodies/sun.h"
#include "space/bodies/wormhole.h"
#include "space/fields/fields.h"
#include "space/formations/convoy.h"
#include "space/formations/fleets.h"
#include "space/level/markers.h"
#include "space/level/space_controller.h"
#include "space/level/surroundings.h"
#include "space/ships/special_ships.h"

namespace kelvoran {
namespace {

// This near an edge of the room the ship is across, and comes in twice as far from the opposite one.
constexpr double kBorderMargin = 2500;
// Twice the margin, so that the ship lands 2500 clear of the border behind it and does not cross
// straight back.
constexpr double kReentry = 2 * kBorderMargin;
// 80000 - 2500 - 5000 = 72500: a ship that crosses right at the border moves by one sector period,
// in step with the distance after which positions repeat.
static_assert(rm_Space.width - kBorderMargin - kReentry == kSectorPeriod &&
              rm_Space.height == rm_Space.width);

// Along one axis of the room: the border crossed, if any, and where the ship goes on.
struct Crossing {
  int step = 0;
  double position = 0;
};

Crossing CrossBorder(double position) {
  if (position > rm_Space.width - kBorderMargin) return {1, kReentry};
  if (position < kBorderMargin) return {-1, rm_Space.width - kReentry};
  return {0, position};
}

template <class... Kinds>
void ShiftAll(Vec2 offset) {
  // Runs once for each kind listed. An object that belonged to two of them would be shifted twice,
  // so the kinds must not overlap.
  const auto shift = [offset](auto&& objects) {
    for (GameObject& object : objects) object.Shift(offset);
  };
  (shift(TheWorld().All<Kinds>()), ...);
}

// Whatever flies comes along, and the stars and the view too, so that nothing is seen to jump.
void ShiftWorld(Vec2 offset) {
  engine::Scenery& scenery = TheWorld().CurrentScenery();
  for (engine::Background& stars : scenery.backgrounds) stars.offset += offset;
  scenery.view.CentreOn(scenery.view.Centre() + offset);
  TheWorld().RemoveAll<obj_Satellite>();
  ShiftAll<obj_AliveParent, HuntingParty, obj_PickableParent, obj_ProyectileParent>(offset);
}

// Has to run before the new bodies are created, since it removes by kind and cannot tell old from
// new.
void ClearSector() {
  engine::World& world = TheWorld();
  world.RemoveAll<obj_PlanetParent>();
  world.RemoveAll<obj_WormHole>();
  world.RemoveAll<obj_Satellite>();
  world.RemoveAll<RingField>();
  world.RemoveAll<obj_SpaceConvoy>();
  world.RemoveAll<obj_SpaceRodideroz>();
}

void CreateWormhole(const SectorDescription& system) {
  if (!system.wormhole) return;
  TheWorld().Create<obj_WormHole>(system.wormhole->position, system.wormhole->inverted);
  GameState& state = TheState();
  if (system.sector == Galaxy::Of(state).firstSector)
    state.linked.front().position = system.wormhole->position;
}

void ResetOverlay(const SectorDescription& system) {
  // Assigning through the base resets the fields and leaves the world object that carries them in
  // place. checkGps is true again, so the route's goal is looked up anew.
  TheSpaceMarkers() = {};
  if (OverlayBase* overlay = TheStage().OverDrawer.Get()) {
    overlay->eclipse = false;
    // From a moment to a countdown: moment 5000 at Time 4200 leaves 800.
    overlay->sunEclipseTime = system.sun.eclipseMoment - TheState().Time;
    overlay->sectorX = system.sector.x;
    overlay->sectorY = system.sector.y;
  }
}

}  // namespace

void obj_SpaceController::WrapSector() {
  const Vec2 from = ShipPosition();
  const Crossing across = CrossBorder(from.x);
  const Crossing down = CrossBorder(from.y);
  if (across.step == 0 && down.step == 0) return;

  DroidSays(Situation::Remark, "Entering new system, updating navigation system...");
  createRoom = true;
  // Before the indices change, because the figure is filed under the current sector.
  QueueSpawn();
  GameState& state = TheState();
  state.SectorX += across.step;
  // The room's y and SectorY run opposite ways: leaving by the far end of y lowers SectorY.
  state.SectorY -= down.step;
  // Kept as a bare position, since BuildSector is about to clear the bodies and the markers.
  if (const Instance* goal = TheSpaceMarkers().markedPlanet.InPlay()) {
    state.RouteX = goal->x;
    state.RouteY = goal->y;
  }
  // An axis without a crossing keeps its position, so its offset is 0. From x = 77510 the ship
  // goes to 5000, and everything moves by -72510.
  ShiftWorld(Vec2{across.position, down.position} - from);
}

void obj_SpaceController::BuildSector() {
  createRoom = false;
  stepsSinceCreation = 0;
  ClearSector();
  // What was done here since the last save must show too.
  FlushChangeLists();

  const GameState& state = TheState();
  const SaveOpen save;
  SectorDescription system = SurveySector(state, state.CurrentSector(), *save, TheRandom());
  // The survey is handed the same generator. Seeding afresh keeps later rolls from following on
  // from the sector's.
  SeedFromClock();
  spawnProv = ReadPlaceFigure(*save, kSpaceSpawnKey + SectorKey(system.sector), 1);
  ResetOverlay(system);

  CreateWormhole(system);
  if (state.WarpJump) PlaceWarpArrival();
  if (system.unfading && !TheWorld().Any<obj_UnfadingShip>()) CreateShip(kSectorCentre, ShipKind::Unfading);
  // The description is moved out here, so whatever reads it has to come first.
  TheWorld().Create<obj_Sun>(kSectorCentre, std::move(system));
  // Once a visit: later sectors keep the HUD.
  if (std::exchange(firstTimeCreation, false)) CreateHud();
}

void obj_SpaceController::CreateHud() {
  TheGame().upper.levelStaff->CreateHud(Position());
  HudBase* hud = TheStage().GUI.Get();
  if (hud != nullptr && (titleScreen || positionShip)) hud->SetActive(false);
}

}  // namespace kelvoran
