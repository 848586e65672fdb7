/*
 * Turns the gestures from MapScreen into panning, zooming and selection on the tile grid. The
 * chosen sector travels between rooms in SectorTempX and SectorTempY: OnCreate starts from them,
 * and OpenSector writes them before it changes rooms.
 */
#include "home/maps/galaxy/map_controller.h"

#include <utility>

#include "core/game.h"
#include "core/toolkit/sounds.h"
#include "home/maps/map_drawing.h"
#include "home/maps/routes.h"
#include "worldgen/sector.h"

namespace kelvoran {
namespace {

// The least movement drags, so a finger on the buttons or the back arrow must not.
bool DragsAt(Vec2 pointer) {
  const Rect backArrow{DisplaySize().x - 100, 75, DisplaySize().x, 125};
  return pointer.y > 50 && !backArrow.Covers(pointer);
}

}  // namespace

obj_MapController::obj_MapController() : MapScreen({.panGain = 1.1, .dragsAt = DragsAt}) {}

void obj_MapController::OnCreate() {
  MapScreen::OnCreate();
  selected = {TheState().SectorTempX, TheState().SectorTempY};
  grid = TileGrid(selected, {w, h});
  figure = PlayerFigure();
  controls.emplace();
}

void obj_MapController::OnStep() {
  MapScreen::OnStep();
  ++framesShown;
}

void obj_MapController::OnGesture(const Gesture& gesture) {
  // The tap comes before the pan, so that its point is read on the grid as it stood before this
  // gesture moved it.
  if (gesture.tap) Tap(*gesture.release);
  grid.MoveMap(gesture.pan);
  if (gesture.zoomSteps == 0) return;
  const int size = grid.size + gesture.zoomSteps;
  // A smaller size is a closer view, and a step below the minimum opens the centre sector instead
  // of resizing.
  if (size < TileGrid::minSize) {
    ClickSound();
    OpenSector(grid.mainCoord);
  } else {
    grid.Resize(size);
  }
}

void obj_MapController::Tap(Vec2 point) {
  using Control = StarMapControls::Control;
  const Control control = controls->Tap(point);
  if (control == Control::Info) ShowSectorInfo(selected);
  if (control == Control::MarkRoute) MarkRoute({selected, kSectorCentre});
  if (control != Control::None) return;

  ClickSound();
  tileSelected = true;
  const Sector tile = grid.PosCoord(point);
  // The exchange selects the tile and hands back the one before, so a second tap on the same tile
  // opens it. The starting sector is selected already, and opens at its first tap.
  if (std::exchange(selected, tile) == tile) OpenSector(tile);
}

void obj_MapController::OpenSector(Sector sector) {
  TheState().SectorTempX = sector.x;
  TheState().SectorTempY = sector.y;
  TheWorld().GoTo(rm_SectorMap);
}

}  // namespace kelvoran
