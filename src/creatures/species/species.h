#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "actors/ai/creep_parts.h"
#include "core/scores/achievements.h"
#include "core/toolkit/creature_voice.h"
#include "creatures/base/move.h"
#include "worldgen/creature_kind.h"

namespace kelvoran {

// When a species likes to lie low.
enum class Rest { None, Day, Night };

struct Elements {
  double fire = 0;
  double ice = 0;
  double elec = 0;
};

// All that the animals of one kind are born with.
struct Species {
  CreatureKind kind;
  // Its research entry, its row of the talk table, and its faction: every species is on its own.
  BioKind index = BioKind::Blank1;
  Achievement scanAchievement = Achievement::None;

  Sprite body;
  double width = 0;
  Sprite carcass;
  Color bloodColor;
  std::initializer_list<int> walk;
  Cries cries;

  double tier = 1;
  double maxHp = 1;
  // A second.
  double hpRegen = 0;
  double armor = 0;
  double trueArmor = 0;
  double effectsResist = 0;
  Elements resist;
  Elements weakness;

  Action conduct = Action::Wanderer;
  double hunger = 0;
  Rest rest = Rest::None;
  // Pixels and degrees a second.
  double speed = 200;
  double turn = 480;
  bool flyes = false;
  double perception = 3;
  double viewAngle = 60;

  // Slot by slot, the order in which it tries them, and where in that order it begins.
  std::initializer_list<Move> moves;
  std::initializer_list<int> combo;
  int firstEntry = 0;

  // What the research screen tells of it, beside its stats: its title, its picture, where it lives, its
  // description, and the findings that come one a research level. A species without a name is told of
  // elsewhere.
  std::string_view name;
  Sprite picture;
  std::string_view habitats;
  std::array<std::string_view, 6> lore{};
};

std::span<const Species* const> AllSpecies();
// Throws for a kind that is no animal.
const Species& SpeciesOf(CreatureKind kind);

}  // namespace kelvoran
