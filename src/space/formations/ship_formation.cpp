/*
 * Moves an unseen leader and keeps ships in the berths round it. Each step first decides whether
 * the formation lives on, then checks its target, steers, and lastly creates or puts away ships by
 * the player's distance. A berth is vacant, awaited by warp or taken, and FillBerths acts on that
 * state. Ships carry their own place in the formation, so they can outlive it: on removal those in
 * view stay.
 */
#include "space/formations/ship_formation.h"

#include <algorithm>
#include <cmath>

#include "actors/combat/tiers.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/geometry.h"
#include "space/bodies/sun.h"
#include "space/fields/fields.h"
#include "space/level/surroundings.h"
#include "space/ships/enemy_ship.h"

namespace kelvoran {
namespace {

constexpr double baseSpeed = 180 / kSecond;
constexpr double maxSpeed = 200 / kSecond;
// Degrees a second.
constexpr double kQuickestTurn = 32;
// In view widths from the player.
constexpr double kLeftBehind = 2;
// The player must go this much further than it took to bring the ships, before they are put away again.
constexpr double kStowingSlack = 500;
constexpr double kSunBerth = 1.2;

bool IsOpenTo(Faction faction, const Handle<obj_AliveParent>& target) {
  // Being in play is tested first, because the target is then read through the handle.
  return target.IsInPlay() && !target.Get()->stealthed[faction];
}

}  // namespace

obj_ShipFormation::obj_ShipFormation() {
  visible = false;
  // Training tames every fleet, the convoys and armies as well as what the spawn director sends.
  if (TheState().GameMode == PlayMode::Training) tierIncrease = kTrainingFactor;
}

void obj_ShipFormation::OnCreate() {
  baseRotation = std::abs(TheRandom().Real(-kQuickestTurn, kQuickestTurn)) / kSecond;
}

void obj_ShipFormation::OnStep() {
  const double distance = Distance(Position(), ShipPosition());
  if ((destroyIfFar && distance > kLeftBehind * TheView().width) || IsWipedOut()) {
    Remove();
    return;
  }
  CheckObjective();
  Steer();
  for (Berth& berth : berths) {
    // The count stops at 1, which FillBerths takes as due. It runs down even while the player is
    // far away.
    if (berth.wait > 1) --berth.wait;
  }

  // For a view width of 1000 and a radius of 600, ships appear within 1600 and are put away beyond
  // 2100. Between the two nothing changes, so a player hovering at the edge does not make them
  // flicker.
  const double gap = distance - TheView().width - radius;
  if (gap < 0) {
    FillBerths();
  } else if (gap > kStowingSlack && shipsCreated) {
    StowShips();
  }
}

void obj_ShipFormation::OnRemove() {
  if (shipsCreated) RemoveShipsOutOfView();
}

void obj_ShipFormation::RemoveShipsOutOfView() {
  for (const Berth& berth : berths) {
    obj_EnemyShipParent* ship = berth.ship.InPlay();
    if (ship != nullptr && !OnView(*ship)) ship->Disappear();
  }
}

void obj_ShipFormation::WarpShipsOut() {
  for (const Berth& berth : berths) {
    if (obj_EnemyShipParent* ship = berth.ship.InPlay()) ship->inWarpOut = true;
  }
}

void obj_ShipFormation::CheckObjective() {
  // This only replaces a target that was lost or has hidden; a formation without one does not take
  // one from its ships here.
  if (!objective.IsSet() || IsOpenTo(faction, objective)) return;
  objective = {};
  for (const Berth& berth : berths) {
    const obj_EnemyShipParent* ship = berth.ship.InPlay();
    // No break, so the last ship with an open target decides.
    if (ship != nullptr && IsOpenTo(faction, ship->objective)) objective = ship->objective;
  }
}

void obj_ShipFormation::Steer() {
  const obj_AliveParent* target = objective.InPlay();
  speed = target != nullptr ? maxSpeed : baseSpeed;
  // The turn is limited to baseRotation a frame. Suns are avoided only while cruising; a chase
  // goes straight for the target.
  direction = Rotate(direction, target != nullptr ? DirectionTo(*target) : CruisingHeading(), baseRotation);
}

double obj_ShipFormation::CruisingHeading() const {
  for (const auto& sun : TheWorld().All<obj_Sun>()) {
    // With a sun 400 wide and a radius of 600, it turns straight away from the sun within 1120.
    if (DistanceTo(sun) < sun.Width() + kSunBerth * radius) return sun.DirectionTo(*this);
  }
  return baseDirection;
}

// A vacant or awaited berth still has a ship to come, so a formation whose ships are put away is
// not taken for lost. One with no berths at all counts as wiped out unless it reinforces.
bool obj_ShipFormation::IsWipedOut() const {
  return !reinforce && std::ranges::all_of(berths, [](const Berth& berth) {
    return berth.shipState == Berth::State::Taken && !berth.ship.IsInPlay();
  });
}

void obj_ShipFormation::FillBerths() {
  shipsCreated = true;
  for (Berth& berth : berths) {
    switch (berth.shipState) {
      case Berth::State::Vacant:
        Launch(berth, false);
        break;
      case Berth::State::Awaited:
        if (berth.wait > 1) break;
        // The berth becomes taken even if a field prevents the launch. A reinforcing formation
        // then finds it empty in the next frame and starts a new wait; for others the ship counts
        // as lost.
        berth.shipState = Berth::State::Taken;
        // Nobody warps into an asteroid field.
        if (!berth.ship.IsInPlay() && AsteroidFieldAround(Position(), radius) == nullptr) Launch(berth, true);
        break;
      case Berth::State::Taken:
        if (reinforce && !berth.ship.IsInPlay()) berth.Await();
        break;
    }
  }
}

void obj_ShipFormation::Launch(Berth& berth, bool byWarp) {
  // The berth's angle is relative to the heading: a formation flying at 90 puts a berth of 45 at a
  // bearing of 135.
  const Vec2 place = Position() + Polar(berth.shipDist, direction + berth.shipDir);
  obj_EnemyShipParent& ship =
      byWarp ? WarpShip(place, direction, berth.shipType) : CreateShip(place, berth.shipType);
  berth.ship = &ship;
  berth.shipState = Berth::State::Taken;

  ship.speed = 0;
  ship.direction = ship.angle = direction;
  ship.faction = faction;
  ship.formation = this;
  ship.formationDist = berth.shipDist;
  ship.formationDir = berth.shipDir;
  if (berth.shipChest) {
    auto& chest = TheWorld().Create<obj_SpaceChest>(ship.Position());
    chest.convoy = this;
    ship.chest = &chest;
  }
  // Above 1 the factor raises the tier, from there down to just above 0 it goes to DecreaseTier,
  // and at 0 or below the ship keeps its tier.
  if (tierIncrease > 1) {
    ship.IncreaseTier(tierIncrease);
  } else if (tierIncrease > 0) {
    ship.DecreaseTier(tierIncrease);
  }
}

// A ship in view stays, and is looked at again in the next frame.
void obj_ShipFormation::StowShips() {
  objective = {};
  shipsCreated = false;
  for (Berth& berth : berths) {
    obj_EnemyShipParent* ship = berth.ship.InPlay();
    // A destroyed ship's berth stays taken, so it does not come back for free when the player
    // returns.
    if (ship == nullptr) continue;
    if (OnView(*ship)) {
      shipsCreated = true;
      continue;
    }
    // An awaited berth keeps its state, so its ship still comes by warp.
    if (berth.shipState == Berth::State::Taken) berth.shipState = Berth::State::Vacant;
    ship->Disappear();
  }
}

}  // namespace kelvoran
