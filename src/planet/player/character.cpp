/*
 * Runs the player character's frame on a planet: dressing it from the saved state, attacking,
 * flying the fist, the suit's smoke and sound, and getting out of solids. OnCreate creates the
 * droid, then Outfit fills `equipment`, from which Rearm equips the weapons. In OnStep a charge
 * takes the place of the hands, and terrain, suit and solids follow once the character has moved.
 * A blow passes through OnWindUp, which picks its animation, to Attack, where SwingOf turns that
 * animation into reach and angle.
 */
#include "planet/player/character.h"

#include <algorithm>
#include <vector>

#include "actors/combat/collisions.h"
#include "actors/shots/firing.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/particles.h"
#include "engine/runtime/solids.h"
#include "planet/player/planet_droid.h"
#include "planet/player/weapon_pose.h"

namespace kelvoran {
namespace {

constexpr double kWidth = 40;
constexpr double kShoulderDistance = 15;
constexpr double kMuzzleDistance = 22;
constexpr double kMaxPushOut = 10000;
// 360 / 15 makes 24 headings to try.
constexpr int kExitSearchStep = 15;

// A blow on the move becomes a lunge, if the character faces this near its course.
constexpr double kLungeTolerance = 45;
constexpr double kLungeReach = 1.2;
constexpr double kLungeAngle = 15;
constexpr double kSweepAngle = 45;

constexpr double kSuitBulk = 1.3;
constexpr double kSuitShoulders = 10;
constexpr double kSuitMass = 10;
constexpr double kFramesBetweenPuffs = 12;
constexpr double suitLightScaleMod = 1.0 / 12;
constexpr double kExhaustDistance = 20;

}  // namespace

obj_Char::obj_Char() {
  SetSprite(spr_Char, kWidth);
  bodyScale = scale;
  solid = true;
  rotation = bodyRotation = BASEROTATION = 20;
  BASESPD = 250 / kSecond;
  walkArray = {0, 1, 2, 0, 3, 4};
  walkReverse = false;
}

void obj_Char::OnCreate() {
  obj_Player::OnCreate();
  // Both remembered places start at the present one, so that the first frame does not count as a
  // walk.
  attackedFrom_ = suitWasAt_ = Position();
  auto& droid = TheWorld().Create<obj_PlanetrUrivo>(Position());
  droid.Serve(*this);
  Outfit();
  Rearm();
}

void obj_Char::Outfit() {
  const GameState& state = TheState();
  // Worked out afresh from BASESPD: three Speed abilities give 1.15 times the base. WearSuit
  // multiplies this value, so `spd` is copied from it after the suit is on.
  SPDBACKUP = BASESPD * (1 + 0.05 * state.AbilityCount(AbilityId::Speed));
  equipedWeapon = state.CharEquipedWeapon;
  equipment = LoadEquipedItems(*this);
  stealthLvl = STEALTHBASE + state.AbilityCount(AbilityId::Shadow);
  if (equipment.suit) WearSuit(*equipment.suit);
  spd = SPDBACKUP;
  TakeLife(state.PlanetHp);
  ArmCharacter(*this, equipment, state);
}

void obj_Char::WearSuit(const obj_Item& suit) {
  WearProtection(suit, TheState());
  sprite = suit.SPR;
  bodyScale *= kSuitBulk;
  suitMod = kSuitShoulders;
  // A percentage on top of the abilities: a boost of 100 doubles the speed.
  SPDBACKUP *= 1 + suit.SPEEDBOOST / 100;
  mass = kSuitMass + suit.STRENGTHBOOST;
  pushResist = suit.STRENGTHBOOST;
  stealthLvl += suit.STEALTHBOOST;
}

void obj_Char::Rearm() { EquipWeapons(*this, equipment); }

void obj_Char::OnStep() {
  obj_Player::OnStep();
  if (charge) {
    // A flying fist waits during a charge or a stun as well, since UseHands is what moves it.
    PlayerCharge();
  } else if (stunned <= 0) {
    UseHands();
  }
  PlanetCollision(*this);
  if (equipment.suit) RunSuit();
  if (solid && !IsFreeAt(TheWorld(), *this, Position())) StepOutOfSolids();
}

// Back the way it came. But squeezed between a creature and a rock, that leads right through one of them, so
// it slips out by the shortest way.
void obj_Char::StepOutOfSolids() {
  const Vec2 from = Position();
  // Each try starts from `from` again, so that tries do not add up, and leaves the character
  // standing at the exit it found.
  const auto exitToward = [&](double heading) {
    MoveTo(from);
    MoveOutOfSolids(TheWorld(), *this, heading, kMaxPushOut);
    return Position();
  };
  Vec2 nearest = exitToward(Direction(from, previous));
  // An exit within its own width is good enough, and the character already stands there.
  if (Distance(from, nearest) <= Width()) return;
  for (int heading = 0; heading < 360; heading += kExitSearchStep) {
    if (const Vec2 exit = exitToward(heading); Distance(from, exit) < Distance(from, nearest)) nearest = exit;
  }
  // The last try has left it at its own exit, not at the nearest.
  MoveTo(nearest);
}

// The remembered places move along. Otherwise UseHands and PuffExhaust would take the shift for a
// walk.
void obj_Char::Shift(Vec2 offset) {
  obj_Player::Shift(offset);
  ShiftFist(offset);
  attackedFrom_ += offset;
  suitWasAt_ += offset;
}

void obj_Char::LaunchFist(Vec2 target) {
  if (fistOut) return;
  ThrowFist(Position(), target, perceptionDist);
  X = x;
  Y = y;
  attacking = false;
  objective = {};
  CeaseFire();
}

void obj_Char::UseHands() {
  if (fistOut) FlyFist(*this);
  if (berserk) attacking = true;
  // Read again after FlyFist: if the fist is home by now, the weapons may wind up in this same
  // step.
  if (!attacking || fistOut) return;
  // Compared before the place is renewed. As the place is renewed only in attacking frames, a walk
  // before the first blow counts too.
  moving = Position() != attackedFrom_;
  attackedFrom_ = Position();
  WindUpWeapons();
}

void obj_Char::OnWindUp(int slotIndex) {
  AttackSlot& weapon = slot.at(slotIndex);
  if (!IsSwung(weapon)) return;
  // Facing 60 on a course of 30 differs by 30, which lunges; a difference of 45 does not.
  const bool lunges = moving && AngleBetween(angle, direction) < kLungeTolerance;
  weapon.animation = lunges ? AttackAnimation::BackAndBounce : AttackAnimation::Bounce;
}

void obj_Char::Attack(int slotIndex) {
  if (IsSwung(slot.at(slotIndex))) {
    Strike(slotIndex);
    return;
  }
  const Vec2 muzzle = Position() + Polar(kMuzzleDistance + suitMod, angle + 45 * SideOf(slotIndex));
  CreateProyectile(*this, muzzle, slotIndex);
}

void obj_Char::Strike(int slotIndex) {
  const Swing swing = SwingOf(slotIndex);
  // Gathered first and struck afterwards, so that nothing a blow does to the actors can upset the
  // loop over them.
  std::vector<obj_AliveParent*> damageArray;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (actor.faction == faction || actor.invulnerable) continue;
    // From rim to rim: 60 between the points, less half-widths of 15 and 20, leaves a gap of 25.
    const double gap = Distance(swing.weaponPoint, actor.Position()) - actor.HalfWidth() - HalfWidth();
    const double bearing = Direction(swing.weaponPoint, actor.Position());
    if (gap < swing.damageRange && AngleBetween(angle, bearing) < swing.damageAngle)
      damageArray.push_back(&actor);
  }
  for (obj_AliveParent* actor : damageArray) DoDamage(*actor, slotIndex);
}

// The outlines are drawn from this too. With a range of 50, a lunge reaches 60 within 15 degrees
// of the facing, a sweep 50 within 45.
obj_Char::Swing obj_Char::SwingOf(int slotIndex) const {
  const AttackSlot& weapon = slot.at(slotIndex);
  const Vec2 weaponPoint = Position() + Polar(ShoulderDistance(), angle + 90 * SideOf(slotIndex));
  if (weapon.animation == AttackAnimation::BackAndBounce) {
    return {weaponPoint, kLungeReach * weapon.range, kLungeAngle};
  }
  return {weaponPoint, weapon.range, kSweepAngle};
}

double obj_Char::ShoulderDistance() const { return kShoulderDistance + suitMod; }

bool obj_Char::IsStirring() const { return obj_Player::IsStirring() || fistOut; }

// A halt drops the fist where it is, without its flight home.
void obj_Char::OnHalt() { fistOut = false; }

void obj_Char::RunSuit() {
  // Pictures 1 and 3 open the two strides in walkArray. The comparison with the last picture
  // sounds a step once, however long its picture is held.
  const bool footfall = frame != suitImageIndex && (frame == 1 || frame == 3);
  suitImageIndex = frame;
  if (footfall) {
    TheAudio().PlayOn(speedSoundEmitter, snd_SuitStep, {.gain = mode == PersonalMode::Stealth ? 0.15 : 0.25});
  }

  if (smokeCount < kFramesBetweenPuffs) {
    smokeCount += 1 + speedMode;
  } else {
    smokeCount = 0;
    suitLightScale = 1;
    PuffExhaust();
  }
  // The puff's own step already takes off a twelfth, so the glow is out after 12 steps.
  suitLightScale = std::max(0.0, suitLightScale - suitLightScaleMod);
  // Stays last, because PuffExhaust compares the position with the one from the step before.
  suitWasAt_ = Position();
}

// On the move the embers keep up with the suit; at rest they drift off behind it.
void obj_Char::PuffExhaust() const {
  const bool walking = Position() != suitWasAt_;
  const double heading = walking ? angle : angle + 180;
  const double pace = walking ? spd : 2;

  ParticleType embers = TheParticles().PartSuit;
  embers.firstColor = kOrange;
  embers.lastColor = kRed;
  embers.size = {0.2, 0.2, -0.01, 0.05};
  embers.speed = {pace - 1, pace};
  embers.direction = {heading - 20, heading + 20, TheRandom().Real(-10, 10)};
  const int lines = TheRandom().Whole(10, 12);
  const int sparks = TheRandom().Whole(10, 12);

  const Vec2 pipe = Position() - Polar(kExhaustDistance, angle);
  SmokePuff(PartSystemAbove(), pipe, kGrey);
  BurstLinesAndSparks(PartSystemAbove(), embers, pipe, lines, sparks);
}

}  // namespace kelvoran
