#pragma once

#include "home/base/admin_room_controller.h"

namespace kelvoran {

// The controllers of three early crafting rooms, one for gear, one for the droid and one for ship parts. The
// workshop took over their work and no door leads into them any more; each still starts its room as a home
// screen would, with its own theme where it has one.
class obj_EquipmentCreation : public obj_AdminRoomControllerParent {};
class obj_rUrivoCreation : public obj_AdminRoomControllerParent {};
class obj_PartsCreation : public obj_AdminRoomControllerParent {};

}  // namespace kelvoran
