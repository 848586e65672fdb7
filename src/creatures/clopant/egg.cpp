/*
 * Waits until the egg is hurt or an enemy comes into its sight, then plays the cracking frames
 * until a timer puts a Clopant in its place. Hatching and death both end in removal, where the
 * drop flag decides whether crystal falls before the goo is splashed.
 */
#include "creatures/clopant/egg.h"

#include "actors/ai/targeting.h"
#include "actors/pickups/drops.h"
#include "actors/player/player.h"
#include "assets/sprites.h"
#include "creatures/clopant/goo.h"
#include "creatures/make_creature.h"
#include "planet/weather/light_controller.h"

namespace kelvoran {
namespace {

constexpr int kHatchTimer = 0;
constexpr double kSightPerPerception = 30;
// What a bush round the player takes off its perception.
constexpr double kCover = 3;
constexpr double kYieldPerPower = 3;
constexpr double kSplashPerPower = 3;

}  // namespace

obj_ClopantEgg::obj_ClopantEgg(double strength) {
  SetSprite(spr_ClopantEgg, 75);
  faction = kEggFaction;
  priority = 4;
  perception = Power = strength;
  viewAngle = 360;
  drop = true;
}

void obj_ClopantEgg::OnStep() {
  obj_AliveParent::OnStep();
  // Once cracking has begun this stays closed, so a second disturbance cannot restart the timer.
  if (!cracking && runAI) {
    runAI = false;
    cracking = IsDisturbed();
    if (cracking) {
      timer[kHatchTimer].Set(crackSpeed);
      // Nine frames make eight changes, spread so that the last frame comes up as the timer runs
      // out.
      frameSpeed = (sprite.frames - 1) / crackSpeed;
    }
  }
  if (hp <= 0) Remove();
}

bool obj_ClopantEgg::IsDisturbed() {
  double keenness = perception - stealthLvl;
  if (const auto* player = TheStage().MainPlayer.Get(); player != nullptr && player->hidden) {
    // At strength 5 and stealthLvl 0 the egg sees 150 far. A hidden player takes 3 off its
    // keenness, which leaves 60.
    keenness -= (stealthLvl + 1) * kCover;
  }
  if (const auto* light = TheWorld().First<obj_LightController>()) keenness -= stealthLvl * light->alpha;
  viewDist = keenness * kSightPerPerception;
  return hp < maxHp || NearestEnemy(*this, Position(), viewDist) != nullptr;
}

void obj_ClopantEgg::OnTimer(int index) {
  if (index != kHatchTimer) {
    obj_AliveParent::OnTimer(index);
    return;
  }
  CreateCreature(CreatureKind::Clopant, Position());
  // This has to come before Remove, because OnRemove reads it.
  drop = false;
  Remove();
}

void obj_ClopantEgg::OnRemove() {
  if (disappear) return;
  // At Power 5 this gives between 1 and 16 crystals.
  if (drop) Drop(DropKind::Crystal, 1 + Round(TheRandom().Real(kYieldPerPower * Power)), Position());
  SplashGoo(*this, kSplashPerPower * Power);
}

}  // namespace kelvoran
