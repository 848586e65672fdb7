/*
 * Provides the frame stages that ships and creatures in space share: firing raised weapon slots,
 * smoking when badly hurt and growing to full size during a take-off. None of these stages calls
 * another. They meet in inherited state such as slot, timer, hp and canCollide, and a kind's own
 * handlers decide when they run.
 */
#include "space/ships/space_enemy.h"

#include <algorithm>
#include <utility>

#include "actors/ai/targeting.h"
#include "actors/shots/firing.h"
#include "core/game.h"
#include "core/toolkit/particles.h"
#include "space/bodies/astral_body.h"

namespace kelvoran {
namespace {

// As shares of the half-width.
constexpr double kMuzzleReach = 0.9;
constexpr double kWoundReach = 0.75;

constexpr double kSmokingLife = 0.25;
constexpr double kSparkChance = 1.0 / 15;
constexpr double kSmokeChance = 0.1;
constexpr int kMostSparks = 5;

}  // namespace

obj_SpaceEnemy::obj_SpaceEnemy() {
  researchType = ResearchType::Tech;
  rotation = 2.5;
}

Instance* obj_SpaceEnemy::NearestPlanet() const {
  return NearestInstance<obj_PlanetParent>(*this, Position());
}

void obj_SpaceEnemy::FireWeapons() {
  for (int z = 0; z < kWeaponSlots; ++z) {
    AttackSlot& weapon = slot[z];
    // The request is cleared even while the slot still cools down, so it is dropped and not saved
    // for later.
    if (!std::exchange(weapon.attack, false) || !weapon.attackOk) continue;
    attacking = true;
    weapon.attackOk = false;
    timer[z].Set(weapon.fireRate);
    CreateProyectile(*this, Position() + Polar(kMuzzleReach * HalfWidth(), direction + weapon.shootAngle), z);
  }
}

void obj_SpaceEnemy::TrailSmoke() const {
  if (hp >= kSmokingLife * maxHp) return;
  // impactedAngle counts from the heading, so the wound turns with the hull.
  const double side = direction + impactedAngle;
  const Vec2 wound = Position() + Polar(kWoundReach * HalfWidth(), side);

  if (TheRandom().Real(1) < kSparkChance) {
    for (ParticleType* sparks :
         {&TheParticles().PartProyectileImpact, &TheParticles().PartProyectileImpact2}) {
      sparks->direction = {side - 10, side + 10, TheRandom().Real(10), 5};
      PartSystem205().Burst(*sparks, wound, TheRandom().Whole(kMostSparks));
    }
  }
  if (TheRandom().Real(1) < kSmokeChance) SmokePuff(PartSystemBelow(), wound, kGrey);
}

void obj_SpaceEnemy::Grow() {
  SetScale(std::min(scaleX + takeOffIncrement, scale));
  // Growth needs a positive takeOffIncrement to finish. Collisions stay off until scaleX is within
  // kTolerance of scale, and a haunted one gets none even then.
  takingOff = scaleX < scale - kTolerance;
  canCollide = !takingOff && !haunted;
}

}  // namespace kelvoran
