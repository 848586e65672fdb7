#pragma once

#include <utility>
#include <vector>

#include "actors/bases/enemy_parent.h"
#include "assets/sprites.h"
#include "hud/cockpit.h"
#include "support/arena.h"
#include "support/piloting.h"

namespace kelvoran {

struct Learned {
  AbilityId ability;
  int level = 1;
};

// A quiet spot of either level with these abilities in the hotbar's first cases, in this order.
class HotbarArena : public Arena {
 public:
  HotbarArena(Level level, std::vector<Learned> learned, const std::vector<Kit>& kit = {},
              const DriverOptions& driver = {})
      : Arena(level, kit, driver, [=](GameState& state) {
          for (std::size_t number = 0; number < learned.size(); ++number) {
            state.AbilityCaseIndex.at(number) = learned[number].ability;
            state.Ability(learned[number].ability).AbilityCount = learned[number].level;
          }
        }) {}
  HotbarArena(Level level, Learned learned, const std::vector<Kit>& kit = {})
      : HotbarArena(level, std::vector{learned}, kit) {}

  static AbilityCase& Case(int number = 0) { return FindHud()->hotbar.Cases()[number]; }
  static HotbarAbility& Ability(int number = 0) { return *Case(number).abilityObject.Get(); }

  // Holds the case's key down for one frame, at the end of which an unaimed ability has acted.
  void Fire(int number = 0) {
    const Key key{'0' + (number + 1) % kAbilityCases};
    SetKey(key, true);
    Step();
    SetKey(key, false);
  }
  // Fires the case and names the point, as far from the player as that and that way. The aimed ability acts
  // in the second frame.
  void FireAt(Vec2 offset, int number = 0) {
    Fire(number);
    Point(*this, player.Position() + offset);
  }

  // A still enemy with a thousand hp, there for the abilities to work on.
  static obj_EnemyParent& Dummy(Vec2 at, double radius = 20) {
    auto& body = TheWorld().Create<obj_EnemyParent>(at);
    body.SetSprite(spr_CircularBlocker, 2 * radius);
    body.faction = kEmpireFaction;
    body.hp = body.maxHp = 1000;
    body.unarmed = true;
    return body;
  }
};

}  // namespace kelvoran
