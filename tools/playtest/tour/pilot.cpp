/*
 * Flies one pilot through a whole trip in a single Arena: a fight in space, the landing, a walk,
 * orders to the droid and the flight back up. The four stops share that game and must run in this
 * order, since each begins in the room and situation that the one before it left. Changes of room
 * are awaited with StepUntil, while poses within a room are caught after fixed numbers of frames.
 */
#include <vector>

#include "actors/ai/creep.h"
#include "actors/pickups/chests.h"
#include "actors/terrain/obstacles.h"
#include "planet/level/creature_factory.h"
#include "playtest/tour/areas.h"
#include "space/bodies/planet.h"
#include "support/arena.h"
#include "support/piloting.h"

namespace playtest {
namespace {

using namespace kelvoran;

std::vector<Kit> FullKit() {
  using enum EquipmentSlot;
  return {{Hull, "Shark"},     {ShipLeftWeapon, "Beam"}, {ShipRightWeapon, "Avalanche"}, {Suit, "Lion"},
          {LeftWeapon, "Axe"}, {RightWeapon, "Gun"},     {rUrivoWeapon, "Chip"}};
}

// Up and to the right, for long enough that every weapon has struck.
void ShootFiring(Tour& tour, Driver& play, std::string_view name) {
  // The press is held through the shot and released afterwards, with one more frame so that the
  // release is taken in before the next stop's input.
  play.Press({1300, 340});
  play.Step(28);
  tour.Shoot(play, name);
  play.Release();
  play.Step();
}

void FlyAndLand(Tour& tour, Driver& play) {
  ChooseMode(play, ModesEntry::Combat);
  const obj_Planet& planet = *TheWorld().First<obj_Planet>();
  Pilot().MoveTo(planet.Position() - Vec2{1200, 0});
  play.SetKey(Key::Right, true);
  ShootFiring(tour, play, "strafing");
  // Half of the half width is well inside the planet's outline: with a half width of 400 the ship
  // stops within 200 of the centre.
  SteerTo(play, planet, planet.HalfWidth() / 2);
  play.Step(12);
  tour.Shoot(play, "over-planet");

  Point(play, planet.Position());
  play.Step(14);
  tour.Shoot(play, "descent");
  play.StepUntil([] { return InRoom(rm_Planet); });
  play.Step(14);
  tour.Shoot(play, "fly-in");
  // Being in the planet room is not enough, as the fly-in still runs. Pilot() is asked again after
  // the change of room, and the protection is given to the character that walks.
  play.StepUntil([] { return Pilot().IsInPlay(); });
  Pilot().invulnerable = true;
  play.Step(4);
  tour.Shoot(play, "touch-down");
}

void WalkAbout(Tour& tour, Driver& play) {
  ChooseMode(play, ModesEntry::Combat);
  play.SetKey(Key::Right, true);
  play.Step(36);
  play.SetKey(Key::Right, false);
  ShootFiring(tour, play, "attacking");

  // The search starts 600 to the right of the pilot, so it favours a rock ahead, not one already
  // passed.
  const Vec2 rock = TheWorld().Nearest<obj_CircularObstacle>(Pilot().Position() + Vec2{600, 0})->Position();
  Point(play, rock);
  Point(play, rock);
  play.Step(4);
  tour.Shoot(play, "fist");
  play.Step(24);
}

void CommandTheDroid(Tour& tour, Driver& play) {
  const auto order = [&](DroidCommand command, std::string_view name) {
    OrderDroid(play, command);
    play.Step(54);
    tour.Shoot(play, name);
  };
  // The crab is there before the first order, so that the droid has something to scout and attack.
  TheGame().upper.creatures->Create(CreatureKind::Crabma, Pilot().Position() - Vec2{300, 0});
  order(DroidCommand::Scout, "droid-scout");
  order(DroidCommand::Shield, "droid-shield");
  order(DroidCommand::Attack, "droid-attack");
  // The chest appears just before the order to collect, close to the pilot, so the earlier orders
  // run without it.
  TheWorld().Create<obj_Chest>(Pilot().Position() + Vec2{0, 70});
  order(DroidCommand::Collect, "droid-collect");
}

void TakeOff(Tour& tour, Driver& play) {
  const Instance& ship = *TheStage().LandedShip.Get();
  SteerTo(play, ship, 50);
  Point(play, ship.Position());
  play.Step(76);
  tour.Shoot(play, "lift-off");
  play.StepUntil([] { return InRoom(rm_Space); });
  play.Step(18);
  tour.Shoot(play, "rising");
}

}  // namespace

void TourPilot(Tour& tour) {
  Arena play(Level::Space, FullKit(), Tour::Rendered());
  for (const auto stop : {FlyAndLand, WalkAbout, CommandTheDroid, TakeOff}) stop(tour, play);
}

}  // namespace playtest
