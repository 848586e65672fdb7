#pragma once

#include "engine/runtime/room.h"

// What each room is built from is in app/. A room without a size is a screen: it is laid out on the display.
namespace kelvoran {

inline constexpr engine::Room rm_TitleScreen{"rm_TitleScreen"};
inline constexpr engine::Room rm_Transition{"rm_Transition"};
inline constexpr engine::Room rm_Options{"rm_Options"};

// These sizes decide the generated worlds, and with them what a saved game means.
inline constexpr engine::Room rm_Space{"rm_Space", 80000, 80000};
inline constexpr engine::Room rm_Planet{"rm_Planet", 100000, 100000};
inline constexpr engine::Room rm_SectorMap{"rm_SectorMap", 80000, 80000};
inline constexpr engine::Room rm_PlanetMap{"rm_PlanetMap", 100000, 100000};

// The rest of the home dimension.
inline constexpr engine::Room rm_Map{"rm_Map"};
inline constexpr engine::Room rm_Admin{"rm_Admin"};
inline constexpr engine::Room rm_Research{"rm_Research"};
inline constexpr engine::Room rm_Abilities{"rm_Abilities"};
inline constexpr engine::Room rm_Equipment{"rm_Equipment"};
inline constexpr engine::Room rm_Workshop{"rm_Workshop"};

// No door leads to these.
inline constexpr engine::Room rm_Menu{"rm_Menu"};
inline constexpr engine::Room rm_Laboratory{"rm_Laboratory"};
inline constexpr engine::Room rm_EquipmentCreation{"rm_EquipmentCreation"};
inline constexpr engine::Room rm_rUrivoCreation{"rm_rUrivoCreation"};
inline constexpr engine::Room rm_PartsCreation{"rm_PartsCreation"};

}  // namespace kelvoran
