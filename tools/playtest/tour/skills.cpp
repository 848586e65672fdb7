/*
 * Photographs the abilities room in three games: a first visit with an untouched state, a
 * veteran's session worked by taps, and the same veteran with a gamepad. TrainAVeteran sets the
 * state that the latter two start from. The veteran's session is one chain in which abilities are
 * armed, put into cases, moved and finally reset, so leaving out a tap changes the shots that
 * follow.
 */
#include "playtest/tour/areas.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/ability_node.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;
using enum AbilityId;

Vec2 NodeAt(AbilityId ability) {
  for (auto& node : TheWorld().All<obj_AbilityNode>()) {
    // Positions are looked up in the live room, so taps follow the layout. An ability without a
    // node gives a default position.
    if (node.index == ability) return node.Position();
  }
  return {};
}

Vec2 CaseAt(int ID) { return FindAbilityCase(ID)->Position(); }

void Learn(GameState& state, AbilityId ability, int level, bool isNew = false) {
  state.Ability(ability).AbilityDiscovered = true;
  state.Ability(ability).AbilityCount = level;
  state.Ability(ability).AbilityNew = isNew;
}

// Half of the abilities known, some of them learned, and points to spend.
void TrainAVeteran(GameState& state) {
  state.PlayerPower = 60;
  state.PointsLeft = 12;
  state.Crystal = 900;
  state.ChroniansInShip = 3;
  Learn(state, Berserk, 3);
  Learn(state, Heal, 2);
  Learn(state, Vortex, 1);
  Learn(state, Bomb, 0, true);
  Learn(state, Warp, 0);
  Learn(state, Shield, 4);
  Learn(state, Speed, 2);
  Learn(state, Pyro, 1);
  Learn(state, Surprise, 0, true);
  Learn(state, Absorb, 0);
  // The cases are filled from the last one down, which leaves 0 to 6 empty for the moves in the
  // tour.
  state.AbilityCaseIndex[9] = Berserk;
  state.AbilityCaseIndex[8] = Heal;
  state.AbilityCaseIndex[7] = Vortex;
}

void FirstVisit(Tour& tour) {
  Play game({.room = rm_Abilities, .driver = Tour::Rendered()});
  game.Step(24);
  tour.Shoot(game, "first-visit");
}

void Veteran(Tour& tour) {
  Play game({.prepare = TrainAVeteran, .room = rm_Abilities, .driver = Tour::Rendered()});
  game.Step(kUntilPopUpsEnd);
  tour.Shoot(game, "nodes");
  game.Tap(NodeAt(Bomb));
  tour.Shoot(game, "armed");
  // The second tap on the same node places the ability that the first one armed.
  game.Tap(NodeAt(Bomb));
  tour.Shoot(game, "bomb-in-a-case");
  game.Tap(NodeAt(Decoy));
  game.Step(6);
  tour.Shoot(game, "undiscovered");
  game.Step(kUntilPopUpsEnd);

  // Two radii right of the centre is outside the node itself, where a tap opens its information
  // instead of arming it.
  game.Tap(NodeAt(Berserk) + Vec2{2 * TheWorld().First<obj_AbilityNode>()->radius, 0});
  game.Step();
  tour.Shoot(game, "info");
  game.Tap({10, 10});

  // Case 6 is the highest one that the starting state left empty, and the tour counts on Bomb
  // having gone there. A first tap picks up, a second on another case puts down.
  game.Tap(CaseAt(6));
  tour.Shoot(game, "case-picked-up");
  game.Tap(CaseAt(0));
  tour.Shoot(game, "case-moved");
  // Up to the top of the right column, under the back arrow's corner, and back.
  game.Tap(CaseAt(0));
  game.Tap(CaseAt(5));
  tour.Shoot(game, "case-top-right");
  game.Tap(CaseAt(5));
  tour.Shoot(game, "case-top-right-picked-up");
  // Puts the ability back into case 0, so that nothing is held when the reset is tapped.
  game.Tap(CaseAt(0));

  Tour::Tap(game, "Reset for");
  game.Step(6);
  tour.Shoot(game, "reset-armed");
  Tour::Tap(game, "Confirm for");
  game.Step(kUntilPopUpsEnd);
  tour.Shoot(game, "reset");
}

void Pad(Tour& tour) {
  Play game({.prepare = TrainAVeteran, .room = rm_Abilities, .driver = Tour::Rendered()});
  game.ConnectPad();
  TheSettings().Gamepad = 0;
  game.Step(kUntilPopUpsEnd);
  // The stick is pushed for a single frame and then centred, which makes one move of the selection
  // and not a run of them.
  game.SetPadAxis(engine::PadControl::LeftX, 1);
  game.Step();
  game.SetPadAxis(engine::PadControl::LeftX, 0);
  game.Step(6);
  tour.Shoot(game, "pad");
}

}  // namespace

void TourSkills(Tour& tour) {
  FirstVisit(tour);
  Veteran(tour);
  Pad(tour);
}

}  // namespace playtest
