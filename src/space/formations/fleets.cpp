/*
 * Steers the fleets that hunt the player. Each step follows one of three courses: with a target
 * the base class chases it and the player's position is noted, with a lead Pursue flies or jumps
 * to it, and with neither the derived class searches. Reachable lets each fleet bend a lead to a
 * point it will go to. The army gives up after a time and hands its position and lead to the game
 * state, while the Rodideroz keep within reach of their sun.
 */
#include "space/formations/fleets.h"

#include <vector>

#include "actors/player/player.h"
#include "core/game.h"
#include "core/saves/save_keys.h"
#include "core/saves/save_texts.h"
#include "space/bodies/planet.h"
#include "space/bodies/sun.h"
#include "space/fields/fields.h"

namespace kelvoran {
namespace {

constexpr double kArrivalDistance = 100;
// In radii: from how far it jumps, and how far short of the point it comes out.
constexpr double kJumpFrom = 5;
constexpr double kJumpShort = 1.2;
constexpr double kArmyPatience = 20 * kSecond;

}  // namespace

HuntingFleet::HuntingFleet() {
  destroyIfFar = false;
  // Losing every ship does not end such a fleet, as lost ones are called again.
  reinforce = true;
  shipsCreated = true;
  radius = 600;
}

void HuntingFleet::OnStep() {
  obj_ShipFormation::OnStep();
  if (const obj_AliveParent* target = objective.InPlay()) {
    // Only the player leaves a lead behind; once any other target is lost, the fleet goes back to
    // its earlier lead or to searching.
    if (TheStage().MainPlayer == target) HuntAt(target->Position());
  } else if (checkLastSeen) {
    Pursue();
  } else {
    Search();
  }
}

void HuntingFleet::Shift(Vec2 offset) {
  // prevLastSeen is not moved along, so the next Pursue finds a difference and checks the shifted
  // point anew.
  obj_ShipFormation::Shift(offset);
  lastSeenX += offset.x;
  lastSeenY += offset.y;
}

void HuntingFleet::AppearAt(Vec2 at, double heading) {
  MoveTo(at);
  Head(heading);
  // Vacant berths are filled directly rather than by warp, so the ships are there together once
  // the player is near.
  for (Berth& berth : berths) berth.shipState = Berth::State::Vacant;
}

void HuntingFleet::HuntAt(Vec2 point) {
  checkLastSeen = true;
  lastSeenX = point.x;
  lastSeenY = point.y;
}

void HuntingFleet::Circle(double leastTurn, double mostTurn) {
  if (searchCount <= 0) {
    searchCount = TheRandom().Real(5, 15) * kSecond;
    rotation = TheRandom().Real(leastTurn, mostTurn) / kSecond;
  }
  // The turn is kept per frame: 6 degrees a second over an arc of 10 seconds swings the heading by
  // 60 degrees.
  searchCount -= 1;
  baseDirection += rotation;
}

void HuntingFleet::Pursue() {
  if (const Vec2 lastSeen{lastSeenX, lastSeenY}; lastSeen != prevLastSeen) {
    prevLastSeen = Reachable(lastSeen);
    // Writing the corrected point back makes both equal, so Reachable is not asked again until a
    // new lead comes in.
    HuntAt(prevLastSeen);
  }

  const double distance = Distance(Position(), prevLastSeen);
  if (distance < kArrivalDistance) {
    checkLastSeen = false;
  } else if (distance > kJumpFrom * radius) {
    JumpTo(prevLastSeen);
  } else {
    baseDirection = Direction(Position(), prevLastSeen);
  }
}

// The ships follow one by one.
void HuntingFleet::JumpTo(Vec2 point) {
  Head(Direction(Position(), point));
  // With a radius of 600 it jumps from beyond 3000 and comes out 720 short. That is within jumping
  // range, so the rest is flown.
  MoveTo(point - Polar(kJumpShort * radius, direction));
  for (Berth& berth : berths) berth.Await();
  // A ship still in view stays and keeps its berth, as FillBerths launches no second one while it
  // is in play.
  RemoveShipsOutOfView();
}

obj_SpaceArmy::obj_SpaceArmy() {
  using enum ShipKind;
  berths = {
      {.shipType = Trek, .shipWarpTime = 480, .shipChest = true},
      {Shark, 300, 0, 120},
      {Shark, 300, 45, 120},
      {Shark, 300, -45, 120},
      {Falcon, 300, 180, 1080},
      {Titan, 300, -90, 720},
      {Titan, 300, 90, 720},
      {Ghost, 600, -90, 240},
      {Ghost, 600, 90, 240},
  };
}

void obj_SpaceArmy::OnCreate() {
  HuntingFleet::OnCreate();
  const SaveOpen save;
  MoveTo({save->ReadNumber("map", kArmyXKey), save->ReadNumber("map", kArmyYKey)});
  // A position of exactly zero is taken to mean that none was saved.
  firstTime = Position() == Vec2{};
}

void obj_SpaceArmy::OnRoomEnd() {
  if (TheWorld().IsRoomKept()) return;
  GameState& state = TheState();
  state.ArmyCheckLastSeen = checkLastSeen;
  state.ArmyLastSeenX = lastSeenX;
  state.ArmyLastSeenY = lastSeenY;
  state.ArmyX = x;
  state.ArmyY = y;
}

// It waits outside an asteroid field.
Vec2 obj_SpaceArmy::Reachable(Vec2 point) const {
  for (const auto& field : TheWorld().All<obj_AsteroidField>()) {
    if (Distance(field.Position(), point) >= field.radius) continue;
    // For a field of radius 2000 and the army's 600, the point moves out to 2600 from the centre,
    // which keeps the whole formation clear of the rim.
    point = field.Position() + Polar(field.radius + radius, Direction(field.Position(), point));
  }
  return point;
}

void obj_SpaceArmy::Search() {
  // The count is not reset by a new lead, so the searches of its whole life share these 20
  // seconds.
  if (++warpOutCount > kArmyPatience) {
    WarpShipsOut();
    Remove();
  } else if (firstTime) {
    VisitAnyPlanet();
  } else {
    Circle(-8, 8);
  }
}

void obj_SpaceArmy::VisitAnyPlanet() {
  std::vector<Vec2> planets;
  for (const auto& planet : TheWorld().All<obj_Planet>()) planets.push_back(planet.Position());
  // firstTime stays set here, so it looks again in the next frame.
  if (planets.empty()) return;
  HuntAt(TheRandom().PickFrom(planets));
  firstTime = false;
}

obj_SpaceRodideroz::obj_SpaceRodideroz(obj_Sun& home) : sun(&home) {
  using enum ShipKind;
  faction = kRodiderozFaction;
  berths = {
      {Hulk, 0, 0, 480},          {Herald, 300, 0, 120},     {Herald, 300, 25, 120},
      {Herald, 300, -25, 120},    {Herald, 300, 50, 120},    {Herald, 300, -50, 120},
      {Harvester, 600, -90, 240}, {Harvester, 600, 90, 240}, {Harvester, 600, -90, 240},
      {Harvester, 300, 180, 240},
  };
}

// The base version is not called, as it would draw a random turn rate; this one is fixed, in
// degrees a frame.
void obj_SpaceRodideroz::OnCreate() { baseRotation = 2.5; }

Vec2 obj_SpaceRodideroz::Reachable(Vec2 point) const {
  const obj_Sun* home = sun.InPlay();
  if (home == nullptr || Distance(home->Position(), point) <= home->limit) return point;
  // With a limit of 5000 a point outside is drawn in to 4400 from the sun, so the ships round the
  // leader stay inside too.
  return home->Position() + Polar(home->limit - radius, Direction(home->Position(), point));
}

// Both bounds are positive, so it keeps wheeling the same way instead of wandering off.
void obj_SpaceRodideroz::Search() { Circle(8, 24); }

}  // namespace kelvoran
