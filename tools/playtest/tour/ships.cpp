/*
 * Photographs ships and creatures in open space: the enemy kinds laid out as a chart, a formation
 * and its battle, and the wildlife. OpenSpace is the common stage, a game whose constructor
 * returns once the ship has beamed in, with so many hit points that it outlasts the scenes. Each
 * scene builds its own, so no enemies are left over from the scene before.
 */
#include "actors/player/player.h"
#include "playtest/tour/areas.h"
#include "space/formations/escort.h"
#include "space/formations/squadrons.h"
#include "space/wildlife/leviatron.h"
#include "space/wildlife/solargon.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

// Beamed in, far from any planet, with three Chronians on board.
class OpenSpace : public Play {
 public:
  OpenSpace() : Play({.mode = PlayMode::Exploration, .prepare = Prepare, .driver = Tour::Rendered()}) {
    StepUntil([this] { return !ship.beaming; });
    ship.hp = ship.maxHp = 100000;
  }

  // Bound after the Play base has started the game and before the constructor's body uses it. It
  // refers to the player of this room and must not be used after a change of room.
  obj_Player& ship = *TheStage().MainPlayer.Get();

 private:
  // Static, because it is handed to the base before this object's own members exist.
  static void Prepare(GameState& state) {
    state.TakeOffToSpace = false;
    state.PlayerX = state.PlayerY = 10000;
    state.ChroniansInShip = 3;
  }
};

void TourKinds(Tour& tour) {
  OpenSpace play;
  for (int kind = 0; kind <= static_cast<int>(ShipKind::Unfading); ++kind) {
    // The first eight kinds stand in a row above the player, 220 apart, and the rest below, 430
    // apart: kind 3 is at (-140, -250) and kind 9 at (-270, 220). All are turned the same way,
    // stunned and unarmed, so that the chart holds still.
    const Vec2 place = kind < 8 ? Vec2{-800 + 220.0 * kind, -250} : Vec2{-700 + 430.0 * (kind - 8), 220};
    obj_EnemyShipParent& model = CreateShip(play.ship.Position() + place, static_cast<ShipKind>(kind));
    model.direction = 90;
    model.stunned = kMinute;
    model.unarmed = true;
  }
  play.Step(36);
  tour.Shoot(play, "kinds");
}

void TourBattle(Tour& tour) {
  OpenSpace play;
  play.ship.mode = PersonalMode::Combat;
  play.Step(48);
  SpawnShipFormation(3, play.ship.Position() + Vec2{1700, 0}, 180);
  play.Step(40);
  tour.Shoot(play, "formation");
  play.Step(72);
  tour.Shoot(play, "battle");
}

void TourWildlife(Tour& tour) {
  OpenSpace play;
  TheWorld().Create<obj_Leviatron>(play.ship.Position() + Vec2{-500, 300}).below = 0.1;
  TheWorld().Create<obj_Solargon>(play.ship.Position() + Vec2{300, -250}).teleport = false;
  play.Step(8);
  tour.Shoot(play, "wildlife");
}

}  // namespace

void TourShips(Tour& tour) {
  TourKinds(tour);
  TourBattle(tour);
  TourWildlife(tour);
}

}  // namespace playtest
