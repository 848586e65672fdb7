/*
 * Gives an actor its starting side and senses, fits its measures to its sprite, and runs its
 * upkeep in every frame. OnCreate starts a think timer that OnTimer sets again at each ring,
 * raising runAI; the weapon slots' timers give back attackOk in the same place. OnStep first
 * resets the speed factor, then works through shield, wounds, knock-back, hiding and statuses in a
 * fixed order. GetSpeed reads the factor that this leaves, so it gives the slowed speed only after
 * the step.
 */
#include "actors/bases/alive_parent.h"

#include <algorithm>

#include "actors/combat/collisions.h"
#include "actors/shots/eraser_beam.h"
#include "actors/terrain/place_to_hide.h"
#include "core/game.h"
#include "engine/runtime/solids.h"

namespace kelvoran {
namespace {

constexpr double kPlanetPerceptionDist = 500;
constexpr double kSpacePerceptionDist = 1500;

// The bodies that the shield's and the light's pictures are drawn for.
constexpr double kShieldedWidth = 40;
constexpr double kLightMaskSize = 84;

// Only the inner part of a hiding place conceals.
constexpr double kCoverShare = 0.8;
constexpr double kSlowedBy = 0.5;

void CountDown(double& frames) {
  if (frames > 0) frames -= 1;
}

}  // namespace

void obj_AliveParent::OnCreate() {
  if (takesCreationSide) {
    faction = TheStage().CreationFaction;
    Power = std::max(1.0, TheStage().CreationPower);
  }
  originalFaction = faction;
  if (perceptionDist == 0) perceptionDist = InRoom(rm_Space) ? kSpacePerceptionDist : kPlanetPerceptionDist;
  X = x;
  Y = y;
  timer[kThinkTimer].Set(1);
}

void obj_AliveParent::OnTimer(int index) {
  if (index < kWeaponSlots) {
    slot[index].attackOk = true;
  } else if (index == kThinkTimer) {
    runAI = true;
    timer[kThinkTimer].Set(kSecond);
  }
}

void obj_AliveParent::OnStep() {
  // Starts afresh in each frame because CountDownStatuses subtracts from it; otherwise one slowing
  // would pile up.
  globalSpdMod = 1;
  isOnView = false;
  RegenerateShield();
  FlashRegeneration();
  ShowDamageNumbers();
  RegenerateHp();
  ShowHealing();
  ApplyElements();
  ApplyVirus();
  ApplyKnockBack();
  FindHidingPlace();
  CountDownStatuses();
  CheckStealth();
}

void obj_AliveParent::SetSprite(Sprite body, double baseWidth) {
  sprite = body;
  baseSpriteWidth = baseWidth;
  scale = BASESCALE = baseWidth / body.width;
  SetScale(scale);
  // Taken from the unscaled width, since drawing multiplies by scaleX: a sprite 80 wide gives 2,
  // and at scale 0.5 the ring is drawn at 1.
  shieldScale = body.width / kShieldedWidth;
  lightScaleX = 2 * body.width / kLightMaskSize;
  lightScaleY = 2 * body.height / kLightMaskSize;
  SetMass();
}

void obj_AliveParent::SetMass() { mass = (Width() + Height()) / 2 / 10; }

void obj_AliveParent::SetCollisionDamage() {
  AttackSlot& body = slot[kBodySlot];
  body = {};
  body.type = AttackType::None;
  body.onFireRate = 0;
  body.lvl = Power;
  // A snapshot: 300 hp, 150 shield and 50 armour give 5, and later changes to them do not reach
  // the slot until this is called again.
  body.dmg = body.push = Round((hp + shield + armor) / 100);
  body.stun = hp;
}

double obj_AliveParent::GetSpeed() const { return globalSpdMod > 0 ? spd * globalSpdMod : 0; }

void obj_AliveParent::ShakeOffAttackers() {
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.objective == this) actor.objective = {};
  }
}

void obj_AliveParent::DoDamage(obj_AliveParent& target, int slotIndex) {
  const DamageSource source{
      .position = Position(), .faction = faction, .attacker = this, .assasinDmg = assasinDmg};
  assasinDmg = kelvoran::DoDamage(source, slot[slotIndex], target, TheHitScene());
}

void obj_AliveParent::CeaseFire() {
  for (int index = 0; index < kWeaponSlots; ++index) {
    slot[index].onFireRate = 0;
    timer[index].Stop();
  }
}

void obj_AliveParent::EndBeams() { EndBeamsOf(*this); }

void obj_AliveParent::ApplyKnockBack() {
  if (pushed <= 0 || fixed) return;
  MoveBy(Polar(2 * pushed, pushedAngle));
  // A push of 8 moves it by 16, 8, 4 and 2, 30 in all, and is then over.
  pushed /= 2;
  if (pushed < 1) pushed = 0;
  if (InRoom(rm_Planet)) MoveOutOfSolids(TheWorld(), *this, pushedAngle, kMaxUnstickDistance);
}

void obj_AliveParent::FindHidingPlace() {
  obj_PlaceToHide* place = TheWorld().Nearest<obj_PlaceToHide>(Position());
  hiddenPlace = place;
  // In a place of half-width 100, a body of half-width 20 is hidden while its centre is less than
  // 60 from the middle.
  hidden = place != nullptr && !place->eclipse &&
           DistanceTo(*place) + HalfWidth() < kCoverShare * place->HalfWidth();
}

void obj_AliveParent::CountDownStatuses() {
  // Comes before the countdown, so that the effect's last frame still slows.
  if (slowerEffect > 0) globalSpdMod -= kSlowedBy;
  CountDown(slowerEffect);
  CountDown(blinderEffect);
  CountDown(weakenerEffect);
  CountDown(stunned);
}

}  // namespace kelvoran
