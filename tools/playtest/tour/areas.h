#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "playtest/commands.h"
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

// The folder of a command that walks the tour, made if need be, and the areas that its arguments name after
// it, in the tour's order: every area if they name none.
struct TourArguments {
  std::filesystem::path folder;
  std::vector<const Area*> areas;
};
TourArguments ReadTourArguments(Arguments arguments);

}  // namespace playtest
