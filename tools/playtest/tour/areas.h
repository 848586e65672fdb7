#pragma once

#include <string_view>

#include "playtest/tour/tour.h"

// Each area has its stops in a file of its own.
namespace playtest {

void TourTitle(Tour& tour);
void TourArmory(Tour& tour);
void TourWorkshop(Tour& tour);
void TourSkills(Tour& tour);
void TourToolkit(Tour& tour);
void TourShips(Tour& tour);
void TourPlanet(Tour& tour);
void TourCreatures(Tour& tour);
void TourSpace(Tour& tour);
void TourHud(Tour& tour);
void TourPilot(Tour& tour);
void TourLayers(Tour& tour);
void TourCombat(Tour& tour);
void TourHome(Tour& tour);
void TourMaps(Tour& tour);
void TourAbilities(Tour& tour);

struct Area {
  std::string_view name;
  void (*walk)(Tour&);
};

// clang-format off
inline constexpr Area kAreas[] = {
    {"title", TourTitle},
    {"toolkit", TourToolkit},
    {"ships", TourShips},
    {"planet", TourPlanet},
    {"creatures", TourCreatures},
    {"space", TourSpace},
    {"armory", TourArmory},
    {"workshop", TourWorkshop},
    {"skills", TourSkills},
    {"hud", TourHud},
    {"pilot", TourPilot},
    {"layers", TourLayers},
    {"combat", TourCombat},
    {"home", TourHome},
    {"maps", TourMaps},
    {"abilities", TourAbilities},
};
// clang-format on

}  // namespace playtest
