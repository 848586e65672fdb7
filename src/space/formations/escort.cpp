/*
 * Leads the player's escort of small fighters. OnCreate lays out one post per Chronian up to the
 * size of the table; after that OnBeginStep picks the target and hands it to the ships, and OnStep
 * sits on the player and mans or dismisses the posts according to the mode. A post remembers
 * whether its ship was called, which is how a lost ship is told from one that was sent away.
 */
#include "space/formations/escort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "actors/player/player.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "space/ships/ship_table.h"

namespace kelvoran {
namespace {

struct Place {
  double dist;
  double dir;
};

// Three arcs astern, in the order in which they fill.
constexpr auto kPlaces = std::to_array<Place>({{100, 120},
                                               {100, 240},
                                               {200, 120},
                                               {200, 180},
                                               {200, 240},
                                               {300, 120},
                                               {300, 150},
                                               {300, 180},
                                               {300, 210},
                                               {300, 240}});
constexpr int kMostShips = kPlaces.size();

constexpr double kThreatRange = 750;
// Of the guarded ship's speed and turn.
constexpr double kNimbleness = 1.2;
constexpr double kShieldPerLevel = 30;
constexpr ShipGun kGun{.fireRate = 6, .range = 600, .dmg = 5, .stun = 5, .seeker = true, .grade = 0.5};

}  // namespace

obj_ChronianShip::obj_ChronianShip(const obj_AliveParent& guarded, const Skills& skills) {
  SetSprite(spr_ChronianShip, 50);
  partsSpr = spr_ChronianShipParts;
  faction = kPlayerFaction;
  researchIndex = Index(ClassOf(ShipKind::Shark).researchIndex);
  drop = false;
  blockObjectiveSearch = true;

  // Speed and turn are a fifth above those of the guarded ship, so that a fighter can catch up
  // with its place. They are taken once, when it is made.
  spd = kNimbleness * guarded.spd;
  rotation = kNimbleness * guarded.rotation;
  perception = 3;
  Power = tier = 1;
  hp = maxHp = 10;
  armor = 5;
  // Two levels of the ability give 10 + 2 * 30 = 70.
  SetShield(10 + kShieldPerLevel * skills.AbilityCount(AbilityId::Shield));
  SetCollisionDamage();

  AttackSlot& gun = slot[0];
  Arm(gun, kGun, tier);
  gun.iceDmg = skills.AbilityCount(AbilityId::Cryo);
  gun.fireDmg = skills.AbilityCount(AbilityId::Pyro);
  gun.elecDmg = skills.AbilityCount(AbilityId::Shock);
}

// So one that rises as a ghost does not stay.
void obj_ChronianShip::OnKilled() {
  obj_EnemyShipParent::OnKilled();
  StartStaticWarpOut();
}

obj_ChronianFormation::obj_ChronianFormation(obj_Player& ship) : player(&ship) { visible = false; }

// From the tenth on, each Chronian shortens the wait for a replacement.
void obj_ChronianFormation::OnCreate() {
  const int chronians = TheState().ChroniansInShip;
  const int shipTotal = std::min(chronians, kMostShips);
  for (int i = 0; i < shipTotal; ++i) posts.push_back({kPlaces[i].dist, kPlaces[i].dir});
  // Up to nine Chronians wait 15 seconds, ten wait 14, and twelve about 12.3. The wait never falls
  // to the fixed 5 seconds.
  warpCooldownMax = 5 * kSecond + 10 * kSecond * std::pow(0.9, std::max(chronians - (kMostShips - 1), 0));
}

void obj_ChronianFormation::OnBeginStep() {
  // The target is chosen afresh each frame, so one that turns away from the player or hides is
  // dropped by the formation at once.
  objective = {};
  const obj_Player* guarded = player.InPlay();
  if (guarded == nullptr) return;

  double nearest = kThreatRange;
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) {
    // Only enemies that are after the player count as threats, however near others may be.
    if (enemy.objective != player || enemy.stealthed[kPlayerFaction]) continue;
    if (const double distance = enemy.DistanceTo(*guarded); distance < nearest) {
      nearest = distance;
      objective = &enemy;
    }
  }
  // With no threat about, the ships keep whatever objective they have.
  if (!objective.IsSet()) return;
  for (const Post& post : posts) {
    if (obj_ChronianShip* ship = post.ship.InPlay()) ship->objective = objective;
  }
}

void obj_ChronianFormation::OnStep() {
  const obj_Player* guarded = player.InPlay();
  if (guarded == nullptr) return;
  // The formation must be on the player before any post is manned, because new ships are placed
  // relative to its position and direction.
  MoveTo(guarded->Position());
  direction = guarded->angle;

  for (Post& post : posts) {
    // The wait runs on outside combat too.
    if (post.warpCooldown > 0) post.warpCooldown -= 1;
    if (guarded->mode == PersonalMode::Combat) {
      Man(post, *guarded);
    } else {
      Dismiss(post);
    }
  }
}

// A post goes from free to called, and back to free with a wait once its ship is gone. A new post
// has no wait, so the whole escort comes at the first frame of combat.
void obj_ChronianFormation::Man(Post& post, const obj_Player& guarded) {
  if (post.out) {
    if (post.ship.IsInPlay()) return;
    post.out = false;
    post.warpCooldown = warpCooldownMax;
    return;
  }
  if (post.warpCooldown > 0) return;
  post.out = true;
  // Its last ship is still warping out, and will count as lost.
  if (post.ship.IsInPlay()) return;

  const Vec2 place = Position() + Polar(post.shipDist, direction + post.shipDir);
  auto& ship = TheWorld().Create<obj_ChronianShip>(place, guarded, TheState());
  ship.direction = ship.angle = direction;
  ship.staticWarpIn = true;
  ship.formation = this;
  ship.formationDist = post.shipDist;
  ship.formationDir = post.shipDir;
  post.ship = &ship;
}

void obj_ChronianFormation::Dismiss(Post& post) {
  // The exchange lets this act once per call-up. No wait is set, so a later fight can bring a ship
  // at once if the old one has gone.
  if (!std::exchange(post.out, false)) return;
  if (obj_ChronianShip* ship = post.ship.InPlay()) ship->StartStaticWarpOut();
}

}  // namespace kelvoran
