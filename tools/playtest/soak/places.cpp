/*
 * Names the place the player is in and lists the places and passages a soak must have seen.
 * Soaker::Watch asks for the name after each frame and counts it, and the list is checked against
 * those counts, so both must spell a name alike.
 */
#include "app/room_table.h"
#include "core/game_over_controller.h"
#include "core/toolkit/mode_texts.h"
#include "playtest/soak/soak.h"

namespace playtest {
namespace {

struct NamedRoom {
  const engine::Room* room;
  const char* name;
};

const NamedRoom kRoomNames[] = {
    {&rm_TitleScreen, "start"},     {&rm_Transition, "transition"},
    {&rm_Space, "space"},           {&rm_Planet, "planet"},
    {&rm_Options, "options"},       {&rm_Admin, "hub"},
    {&rm_Research, "research"},     {&rm_Equipment, "armory"},
    {&rm_Abilities, "skills"},      {&rm_Workshop, "workshop"},
    {&rm_SectorMap, "sector map"},  {&rm_Map, "galaxy map"},
    {&rm_PlanetMap, "planet map"},  {&rm_Menu, "menu"},
    {&rm_Laboratory, "laboratory"},
};

}  // namespace

// The order matters: a game over outranks the room it happens in, and the title is told from a
// level before the table is searched.
std::string PlaceName() {
  if (TheWorld().Any<obj_GameOverController>()) return "game over";
  const engine::Room& room = TheWorld().CurrentRoom();
  // The title can run in a level's own room, so the room alone does not settle it.
  if (TheStage().OnTitleScreen && (room == rm_Space || room == rm_Planet)) return "title";
  for (const NamedRoom& named : kRoomNames) {
    if (*named.room == room) return named.name;
  }
  // A room not in the table goes by its own name.
  return std::string(room.name);
}

std::vector<std::string> EveryPlace(const SoakOptions& options) {
  std::vector<std::string> every = {"title",      "space",      "planet", "landing",  "take-off",
                                    "beam-out",   "dive",       "death",  "respawn",  "game over",
                                    "options",    "hub",        "armory", "research", "sector map",
                                    "galaxy map", "planet map", "killed", "closed",   "continued"};
  // An unfurnished room must stay off the list, or Run would fail for never reaching it.
  if (IsFurnished(rm_Abilities)) every.push_back("skills");
  if (IsFurnished(rm_Workshop)) every.push_back("workshop");
  // A fixed mode owes one kind of new game, otherwise all four.
  if (options.mode) {
    every.push_back("new game " + std::string(ModeTitleString(*options.mode)));
  } else {
    for (const PlayMode mode :
         {PlayMode::Darkness, PlayMode::Assault, PlayMode::Exploration, PlayMode::Training})
      every.push_back("new game " + std::string(ModeTitleString(mode)));
  }
  return every;
}

}  // namespace playtest
