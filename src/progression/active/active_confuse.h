#pragma once

#include "core/factions.h"
#include "progression/active/fired_ability.h"

namespace kelvoran {

class obj_EnemyParent;

// Turns the enemy nearest the player, of those within reach of both the player and the point, to the
// player's side for its active time. With nobody there it cools down all the same.
class obj_ActiveConfuse : public obj_FiredAblitityParent {
 public:
  obj_ActiveConfuse();

 private:
  void Act(obj_Player& body) override;
  void OnActiveEnd() override;
  obj_EnemyParent* FindTarget(const obj_Player& body, Vec2 aim) const;

  Handle<obj_EnemyParent> target;
  Faction targetFaction = kPlayerFaction;
  // A ghost that rises from it meanwhile fights for whomever it rose for.
  bool targetWasHaunted = false;
};

}  // namespace kelvoran
