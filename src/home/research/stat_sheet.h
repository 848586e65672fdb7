#pragma once

#include <string>
#include <vector>

namespace kelvoran {

class obj_AliveParent;
class obj_Player;

// A line with no text is a blank one; a line with no info has no "i" beside it.
struct StatLine {
  std::string stat;
  std::string info;
};

using StatSheet = std::vector<StatLine>;

// Describes an actor: its pace, its defences and each of its attacks. The actor need not be in any room.
StatSheet GetStats(const obj_AliveParent& actor);

// The same for a new body of the player's, once it has the abilities, the equipment and the life of the
// running game: `GetPlayerStats(obj_Ship())`.
StatSheet GetPlayerStats(obj_Player&& body);

}  // namespace kelvoran
