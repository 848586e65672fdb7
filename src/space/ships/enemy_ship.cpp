/*
 * Moves, fights and draws an enemy ship. A step runs a warp jump, a warp out or ordinary cruising,
 * and cruising covers calls for help, the choice of course and ramming. The towed chest and the
 * engine sound follow afterwards, from the ship's new position, and the guns fire in the end step.
 * Several of these stages may remove the ship, which is why IsRemoved is asked again between them.
 * Objectives pass both ways between a ship and its hunting party before the course is chosen.
 */
#include "space/ships/enemy_ship.h"

#include <utility>
#include <vector>

#include "actors/ai/army_calls.h"
#include "actors/bases/hunting_party.h"
#include "actors/combat/collisions.h"
#include "actors/pickups/chests.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/sounds.h"
#include "space/bodies/satellite.h"

namespace kelvoran {
namespace {

constexpr int kEmpireTalker = 14;
constexpr int callArmyMaxCln = 48;
// With less of its life than this it calls for help.
constexpr double kDistressLife = 0.7;
constexpr double kWreckMargin = 20;
constexpr double kFlameOffset = 15;
constexpr double kFlameScale = 5;

}  // namespace

obj_EnemyShipParent::obj_EnemyShipParent() : callArmyCln(callArmyMaxCln) {
  faction = kEmpireFaction;
  talkIndex = kEmpireTalker;
  enemyTypePreference = ResearchType::Tech;
  partsSnd = snd_Parts;
  proyectileFixDirection = false;
  hp = maxHp = 15;
  armor = 1;
  spd = 6;
  for (int z = 0; z < kWeaponSlots; ++z) slot[z].proyectileSpeed = 8;
}

void obj_EnemyShipParent::OnCreate() {
  obj_SpaceEnemy::OnCreate();
  satellite = TheWorld().First<obj_Satellite>();
  speedSoundEmitter.SetFalloff(GameFalloff());
  speedSoundEmitter.MoveTo(Position());
}

void obj_EnemyShipParent::OnStep() {
  obj_SpaceEnemy::OnStep();
  if (!IsRemoved() && (staticWarpIn || staticWarpOut)) RunStaticWarp();
  if (IsRemoved()) return;

  if (inWarpJump) {
    RunWarpJump();
  } else if (inWarpOut) {
    RunWarpOut();
  } else {
    Cruise();
  }
  TowChest();
  speedSoundEmitter.MoveTo(Position());
  if (tractor > 0) TractorBeam(*this);
}

void obj_EnemyShipParent::OnEndStep() {
  // Cleared for a stunned ship too, so that the flag does not linger from the frame before.
  attacking = false;
  if (stunned <= 0) FireWeapons();
  obj_SpaceEnemy::OnEndStep();
}

void obj_EnemyShipParent::OnDraw(Canvas& canvas) {
  obj_SpaceEnemy::OnDraw(canvas);
  isOnView = OnView(*this);
  if (!isOnView) return;

  angle = direction;
  if (!stealthed[kPlayerFaction]) {
    // The flame shows when the ship has moved since the previous position, and flips between
    // frames 0 and 1. The shield below is drawn even for a ship that is stealthed from the player.
    if (!haunted && Position() != previous) {
      flameFrame = 1 - flameFrame;
      canvas.Draw(spr_PropulsionSide, Position() - Polar(kFlameOffset, angle),
                  {.frame = static_cast<double>(flameFrame),
                   .scale = kFlameScale * scaleX,
                   .angle = angle,
                   .alpha = alpha});
    }
    DrawSelf(canvas);
  }
  DrawShield(canvas);
}

void obj_EnemyShipParent::OnRemove() {
  obj_SpaceEnemy::OnRemove();
  // The chest goes along with a ship that disappears. A ship removed in another way leaves it
  // behind.
  if (obj_SpaceChest* cargo = chest.Get(); cargo != nullptr && disappear) cargo->Remove();
}

void obj_EnemyShipParent::Shift(Vec2 offset) {
  obj_SpaceEnemy::Shift(offset);
  warpJumpX += offset.x;
  warpJumpY += offset.y;
}

void obj_EnemyShipParent::Disappear() {
  // Must be set before Remove, because OnRemove reads it to decide about the chest.
  disappear = true;
  Remove();
}

void obj_EnemyShipParent::Cruise() {
  ShipWarpSoundEnd();
  if (haunted) Wreck();
  if (!destroyed) {
    CallForHelp();
    TrailSmoke();
  }
  if (stunned <= 0) Steer();
  if (!IsRemoved() && canCollide) RamShips();
}

void obj_EnemyShipParent::Wreck() {
  // A haunted ship comes through here on each cruising step, but explodes on the first alone.
  // Dropping the handle sets the chest adrift, so it is neither towed nor removed with the ship.
  if (std::exchange(destroyed, true)) return;
  Explosion(Position(), HalfWidth() + kWreckMargin);
  chest = {};
}

void obj_EnemyShipParent::CallForHelp() {
  const bool satelliteExists = satellite.IsInPlay();
  if (faction == kPlayerFaction || !satelliteExists) return;
  // The wait starts again whether or not help is called, so the ship looks at its state on one
  // step in 49. With a maxHp of 15 it calls below 10.5, and then only if it has an objective in
  // play.
  if (callArmyCln > 0) {
    --callArmyCln;
    return;
  }
  callArmyCln = callArmyMaxCln;
  if (hp >= kDistressLife * maxHp || !objective.IsInPlay()) return;
  if (faction == kEmpireFaction) {
    CallArmy(Position());
  } else {
    CallRodideroz(Position());
  }
}

void obj_EnemyShipParent::Steer() {
  if (takingOff) {
    Grow();
    return;
  }
  if (fleeing) {
    trayec = Trayec::Flee;
  } else {
    // A ship that decides to flee here still flies its old course for this step and turns to Flee
    // on the next.
    fleeing = CheckFlee(*this);
    HuntingParty* party = formation.InPlay();
    // Comes before the choice of course, since it can hand this ship an objective and so take it
    // out of formation flight.
    if (party != nullptr) ShareObjective(*party);
    trayec = objective.IsInPlay() ? trayecIndex : party != nullptr ? Trayec::Formation : Trayec::Random;
  }
  ShipTrayec(trayec);
}

void obj_EnemyShipParent::ShareObjective(HuntingParty& party) {
  const obj_AliveParent* shared = party.objective.InPlay();
  if (const obj_AliveParent* own = objective.InPlay()) {
    // The party takes over an objective if it has none or if this one has a higher priority; on a
    // tie it keeps its own.
    if (shared == nullptr || shared->priority < own->priority) party.objective = objective;
  } else if (shared != nullptr && !shared->stealthed[faction]) {
    // A ship that has risen as a ghost is hunted by its own formation.
    if (shared != this) objective = party.objective;
  }
}

// Each pair is tested once, by the younger of the two.
// Each pair meets once, when the younger ship moves, in the order of age. Only the ships within reach can
// touch it; a collision throws both, so after each the neighbours are looked for again, among the older ships
// that come later.
void obj_EnemyShipParent::RamShips() {
  auto& world = TheWorld();
  const auto near = [&] {
    return world.Around<obj_EnemyShipParent>(Rect::Around(Position(), 0, 0).Grown(HalfWidth()));
  };
  std::vector<obj_EnemyShipParent*> others = near();
  for (std::size_t next = 0; next < others.size(); ++next) {
    obj_EnemyShipParent& other = *others[next];
    // Relies on the neighbours coming in order of Id, oldest first. The test also stops at this
    // ship itself.
    if (other.Id() >= Id()) break;
    if (!other.canCollide || (other.trayec == Trayec::Formation && other.faction == faction)) continue;
    const double touching = HalfWidth() + other.HalfWidth();
    // Compares squares and so needs no root. Written as a negation, it also skips a pair whose
    // distance is not a number.
    if (!(DistanceSquared(Position(), other.Position()) <= touching * touching)) continue;
    SpaceCollision(other, *this);
    const auto after = other.Id();
    others = near();
    // Dropping the ships up to the one just hit keeps a pair from colliding twice in a step and
    // lets the loop end.
    std::erase_if(others, [&](const obj_EnemyShipParent* later) { return later->Id() <= after; });
    // Wraps to the largest value, which the loop's increment turns into 0, so the new list is read
    // from its start.
    next = static_cast<std::size_t>(-1);
  }
}

void obj_EnemyShipParent::TowChest() {
  obj_SpaceChest* cargo = chest.InPlay();
  if (cargo == nullptr || !cargo->closed) return;
  cargo->angle = angle - 180;
  // Puts the chest edge to edge behind the ship: half widths of 30 and 10 set its centre 40 away.
  // An opened chest is no longer moved.
  cargo->MoveTo(Position() + Polar(HalfWidth() + cargo->HalfWidth(), cargo->angle));
}

}  // namespace kelvoran
