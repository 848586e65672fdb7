/*
 * Maps each room to the function that furnishes it, and answers from the same table whether a room
 * can be built. As a rule that function creates the room's controller; the title screen loads the
 * settings and the transition starts the game instead.
 */
#include "app/room_table.h"

#include <algorithm>

#include "core/game.h"
#include "core/start_up.h"
#include "frontend/options/options_controller.h"
#include "home/hub/admin_controller.h"
#include "home/maps/galaxy/map_controller.h"
#include "home/maps/planet/planet_map_controller.h"
#include "home/maps/sector/sector_map_controller.h"
#include "home/research/research_controller.h"
#include "planet/level/planet_controller.h"
#include "progression/abilities/skills_controller.h"
#include "progression/armory/equipment_controller.h"
#include "progression/workshop/old_benches.h"
#include "progression/workshop/workshop_controller.h"
#include "space/level/space_controller.h"

namespace kelvoran {
namespace {

// Gives each controller the same plain signature without arguments, so that its instance fits the
// table as a function pointer.
template <class Controller>
void Create() {
  TheWorld().Create<Controller>({});
}

// A wrapper because InitGame takes an argument. SaveIndex is read when the room is entered, so it
// is the value of that moment.
void HandOver() { InitGame(TheSettings().SaveIndex); }

struct RoomRow {
  Room room;
  void (*furnish)();
};

// clang-format off
constexpr RoomRow kRooms[] = {
    {rm_TitleScreen, LoadSettings},
    {rm_Transition, HandOver},
    {rm_Menu, Create<obj_MenuController>},
    {rm_Planet, Create<obj_PlanetController>},
    {rm_Space, Create<obj_SpaceController>},
    {rm_Options, Create<obj_OptionsController>},
    {rm_Admin, Create<obj_AdminController>},
    {rm_SectorMap, Create<obj_SectorMapController>},
    {rm_Map, Create<obj_MapController>},
    {rm_PlanetMap, Create<obj_PlanetMapController>},
    {rm_Research, Create<obj_ResearchController>},
    {rm_Equipment, Create<obj_EquipmentController>},
    {rm_Workshop, Create<obj_EquipmentCreationController>},
    {rm_Abilities, Create<obj_AbilitiesAdminController>},
    {rm_Laboratory, Create<obj_LaboratoryController>},
    {rm_EquipmentCreation, Create<obj_EquipmentCreation>},
    {rm_rUrivoCreation, Create<obj_rUrivoCreation>},
    {rm_PartsCreation, Create<obj_PartsCreation>},
};
// clang-format on

}  // namespace

void FurnishRoom(const Room& room) {
  for (const RoomRow& row : kRooms) {
    // The search does not stop at a match, so a room listed twice would be furnished by both rows.
    // A room without a row gets nothing, which IsFurnished tells beforehand.
    if (row.room == room) row.furnish();
  }
}

bool IsFurnished(const Room& room) {
  return std::ranges::any_of(kRooms, [&](const RoomRow& row) { return row.room == room; });
}

}  // namespace kelvoran
