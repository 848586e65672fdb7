/*
 * Resets the shared stage when the controller is created, goes back on Escape or Backspace, and
 * carries the menu cursor from a room's end to its next start. SetBackdrop stands apart and fills
 * the first background of the current scenery.
 */
#include "home/base/admin_room_controller.h"

#include <algorithm>

#include "core/game.h"
#include "home/base/arrival.h"
#include "home/base/pop_up_controller.h"

namespace kelvoran {

void obj_AdminRoomControllerParent::OnCreate() {
  w = DisplaySize().x;
  h = DisplaySize().y;
  mainScale = TheSettings().GlobalScale;
  tips = TheSettings().ShowTips;
  TheStage().OnPanel = false;
  TheStage().BackRoom.reset();
  TheWorld().Create<obj_PopUpController>(Position());
}

void obj_AdminRoomControllerParent::OnRoomStart() {
  // The cast narrows the assignment to the MenuCursor part of the stage, so the rest stays
  // untouched. Before the first room end there is nothing to restore.
  if (pausedCursor) static_cast<MenuCursor&>(TheStage()) = *pausedCursor;
}

void obj_AdminRoomControllerParent::OnKeyReleased(Key key) {
  if (key == Key::Escape || key == Key::Backspace) GoBack();
}

void obj_AdminRoomControllerParent::OnStep() {
  if (InRoom(rm_Map) || InRoom(rm_SectorMap)) TheState().Time += 1;
}

void obj_AdminRoomControllerParent::OnRoomEnd() { pausedCursor = static_cast<const MenuCursor&>(TheStage()); }

void obj_AdminRoomControllerParent::GoBack() { SpawnPlayer(); }

void SetBackdrop(Sprite backdrop) {
  const Vec2 display = DisplaySize();
  const Vec2 size{static_cast<double>(backdrop.width), static_cast<double>(backdrop.height)};
  // The larger ratio covers the display without gaps: a 1000 by 1000 picture on 1920 by 1080 is
  // scaled by 1.92, and the offset of (0, -420) cuts equal parts off top and bottom.
  const double scale = std::max(display.x / size.x, display.y / size.y);
  TheWorld().CurrentScenery().backgrounds[0] = {backdrop, (display - size * scale) / 2, {.scale = scale}};
}

}  // namespace kelvoran
