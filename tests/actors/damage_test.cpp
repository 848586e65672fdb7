/*
 * Strikes freshly placed targets with hand-built blows and checks what each hit leaves behind in
 * life, shield, status effects and floating texts. Blow, With and Beam build the slot. It then
 * goes either through Ring::Strike, which hands DoDamage a bare source and the ring's own dice, or
 * through an attacker's DoDamage with slot 0. The traits of a target have to be set before the
 * strike that depends on them.
 */
#include "actors/combat/damage.h"

#include <gmock/gmock.h>

#include "level_scene.h"

namespace kelvoran {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fifths and tenths have no exact double form, so figures are compared within this margin.
constexpr double kExact = 1e-6;

// No criticals, unless the harm asks for them.
AttackSlot Blow(Harm harm, AttackType type = AttackType::Ranged) {
  // A critical of 1 counts as not asked for, so a case that wants one has to give another figure,
  // such as 100.
  if (harm.critical == 1) harm.critical = 0;
  AttackSlot slot;
  // Copies just the Harm part; the slot's other members keep their defaults.
  static_cast<Harm&>(slot) = harm;
  slot.type = type;
  return slot;
}

AttackSlot With(AttackSlot slot, double AttackSlot::*trait, double level) {
  slot.*trait = level;
  return slot;
}

AttackSlot Beam(const Harm& harm) { return With(Blow(harm), &AttackSlot::eraser, 1); }

// A room whose hits have dice of their own, and no player about. The dice outlast what the hits announce.
struct Ring : EmptyRoom {
  double Strike(const DamageSource& source, const AttackSlot& slot, obj_AliveParent& target) {
    return DoDamage(source, slot, target, {dice, {}});
  }

  Random dice;
};

struct Defence {
  double shield = 0;
  double armor = 0;
  double trueArmor = 0;
  double iceResist = 0;
  double fireWeakness = 0;
};

struct HitCase {
  const char* name;
  AttackSlot slot;
  Defence defence;
  double lifeLost;
  double shieldLeft;
  double beamWidth = 5;
};

TEST(Damage, MatchesTheFiguresWorkedOutByHand) {
  constexpr auto kMele = AttackType::Mele;
  // Physical damage that gets past the shield loses armour but does at least 1. While the shield
  // is at 4 or more, each round moves up to one point of each kind of damage onto it. Partly
  // soaked: 8 falls by 2 a round to 2, leaving 7 physical and 2 ice, less 0.5 of resistance. A
  // round begun at 4 may end below zero. A beam deals a fifth of its damage, scaled by its width
  // over 5: 50 / 5 * 1 / 5 = 2.
  const HitCase cases[]{
      {"armour", Blow({.dmg = 20}), {.armor = 6, .trueArmor = 1}, 13, 0},
      {"penetration", Blow({.dmg = 20, .armorPen = 4}), {.armor = 6}, 18, 0},
      {"too much penetration", Blow({.dmg = 20, .armorPen = 50}), {.armor = 6}, 20, 0},
      {"a blade meets half the armour", Blow({.dmg = 20}, kMele), {.armor = 6}, 17, 0},
      {"a scratch", Blow({.dmg = 5}), {.armor = 99}, 1, 0},
      {"critical", Blow({.dmg = 10, .critical = 100}), {.armor = 5}, 25, 0},
      {"true damage", Blow({.trueDmg = 10}), {.shield = 50, .armor = 99, .trueArmor = 3}, 7, 50},
      {"soaked", Blow({.dmg = 10}), {.shield = 100}, 0, 90},
      {"a blade drains double", Blow({.dmg = 10}, kMele), {.shield = 100}, 0, 80},
      {"a shield below 4", Blow({.dmg = 10}), {.shield = 3.9}, 10, 3.9},
      {"partly soaked", Blow({.dmg = 10, .iceDmg = 5}), {.shield = 8, .iceResist = 0.5}, 7 + 1.5, 2},
      {"a round on credit",
       Blow({.dmg = 10, .iceDmg = 2, .fireDmg = 2, .elecDmg = 2, .push = 100}, kMele),
       {.shield = 4},
       9 + 3,
       -2},
      {"only fire passes", Blow({.dmg = 1, .fireDmg = 10}), {.shield = 5, .fireWeakness = 1}, 1 + 18, 3},
      {"weakened by this very hit",
       With(Blow({.dmg = 20, .iceDmg = 10}), &AttackSlot::weakener, 1),
       {.armor = 10, .iceResist = 8},
       15 + 6,
       0},
      {"a full beam", Beam({.dmg = 50}), {.armor = 10}, 9, 0},
      {"a thin beam", Beam({.dmg = 50}), {}, 2, 0, 1},
      // Its fifths do not add up exactly, and the soak must still end.
      {"a soaked beam", Beam({.dmg = 7, .iceDmg = 3, .fireDmg = 1}), {.shield = 100}, 0, 100 - 2.8 - 0.8},
  };
  Ring room;
  for (const HitCase& hit : cases) {
    SCOPED_TRACE(hit.name);
    auto& target = PlaceTarget({}, kEmpireFaction);
    target.SetShield(hit.defence.shield);
    target.armor = hit.defence.armor;
    target.trueArmor = hit.defence.trueArmor;
    target.iceResist = hit.defence.iceResist;
    target.fireWeakness = hit.defence.fireWeakness;
    room.Strike({.w = hit.beamWidth}, hit.slot, target);
    EXPECT_NEAR(LifeLost(target), hit.lifeLost, kExact);
    EXPECT_NEAR(target.shield, hit.shieldLeft, kExact);
  }
}

TEST(Damage, MarksNeedToPassTheShieldAndOnlyReplaceWeakerOnes) {
  EmptyRoom room;
  auto& attacker = PlaceTarget({-100, 0}, kSolargonFaction);
  AttackSlot& weapon = attacker.slot[0] = Blow({.dmg = 10, .push = 100, .stun = 100});
  weapon.viral = weapon.slower = weapon.blinder = weapon.haunter = weapon.ninja = weapon.teacher = 2;
  auto& target = PlaceTarget({}, kEmpireFaction);
  target.mass = 4;

  target.shield = 100;
  attacker.DoDamage(target, 0);
  // Soaked in full by the shield of 100, the blow leaves none of these marks.
  EXPECT_EQ(target.viralEffect + target.haunterEffect + target.stunned + target.pushed, 0);
  EXPECT_EQ(target.damageReceived[kShieldLoss], 16);

  target.shield = 0;
  // Stronger than what this weapon inflicts, so it must still stand at 100 after the blow.
  target.slowerEffect = 100;
  attacker.DoDamage(target, 0);
  EXPECT_EQ(target.viralEffect, 48);
  EXPECT_EQ(target.slowerEffect, 100);
  EXPECT_EQ(target.blinderEffect, 288);
  EXPECT_EQ(target.haunterEffect, 240);
  EXPECT_EQ(target.haunterEffectFaction, kSolargonFaction);
  EXPECT_EQ(target.ninjaEffectObject, &attacker);
  EXPECT_EQ(target.pushed, 6);
  EXPECT_EQ(target.pushedAngle, 0);
  // The stun's length is drawn, hence a range below and a kept value to compare after the next
  // blow.
  const double stunned = target.stunned;
  EXPECT_TRUE(stunned >= 24 && stunned < 124);
  attacker.DoDamage(target, 0);
  EXPECT_EQ(target.stunned, stunned);
}

TEST(Damage, TheAttackerAmbushesStealsLifeAndIsTurnedOn) {
  Ring room;
  auto& attacker = PlaceTarget({}, kSolargonFaction);
  attacker.slot[0] = Blow({.dmg = 4, .lifeSteal = 6});
  attacker.hp = 100;
  attacker.ambusherStun = true;
  auto& target = PlaceTarget({50, 0}, kEmpireFaction);

  // This blow must leave the ambush unspent too, as the next one still stuns for 48.
  target.invulnerable = true;
  attacker.DoDamage(target, 0);
  EXPECT_EQ(target.shieldDelay + target.stunned + LifeLost(target), 0);
  EXPECT_FALSE(target.objective.IsSet());

  target.invulnerable = false;
  attacker.DoDamage(target, 0);
  // Life steal gives back no more than the damage done: 6 is asked for, 4 was dealt.
  EXPECT_EQ(attacker.hp, 104);
  EXPECT_EQ(target.stunned, 48);
  EXPECT_FALSE(attacker.ambusherStun);
  EXPECT_EQ(target.objective, &attacker);

  // Heat from a sun has nobody behind it to turn on.
  auto& scorched = PlaceTarget({0, 50}, kEmpireFaction);
  room.Strike({.position = {1000, 0}}, Blow({.fireDmg = 5}), scorched);
  EXPECT_GT(LifeLost(scorched), 0);
  EXPECT_FALSE(scorched.objective.IsSet());
}

TEST(Damage, ABeamSpendsItsSurpriseOnceAndALethalHitKills) {
  Ring room;
  auto& target = PlaceTarget({}, kEmpireFaction);
  // The return value is the surprise damage still unspent. The beam uses up its 30 and deals 10 /
  // 5 + 30 = 32, while the shot below still returns 30.
  EXPECT_EQ(room.Strike({.assasinDmg = 30, .w = 5}, Beam({.dmg = 10}), target), 0);
  EXPECT_NEAR(LifeLost(target), 32, kExact);
  EXPECT_EQ(room.Strike({.assasinDmg = 30}, Blow({.dmg = 1, .lethal = 100}), target), 30);
  EXPECT_LT(target.hp, 0);
  EXPECT_THAT(FloatingTexts(), ElementsAre("Surprise", "Surprise", "Lethal"));
}

TEST(Damage, AHitWithDiceOfItsOwnAnnouncesOnThemAlone) {
  Ring room;
  auto& target = PlaceTarget({}, kEmpireFaction);
  // A copy of the shared dice as they stand now. Had the hit or the step drawn from the originals,
  // the next draws would differ.
  Random untouched = TheRandom();
  room.Strike({.assasinDmg = 30}, Blow({.dmg = 1, .critical = 100, .lethal = 100}), target);
  room.Step();
  EXPECT_THAT(FloatingTexts(), ElementsAre("Surprise", "Critical", "Lethal"));
  EXPECT_EQ(TheRandom().Real(1), untouched.Real(1));
}

TEST(Damage, FlashesTheArcThatFacesTheSource) {
  Ring room;
  // The arcs behave as 45 degrees wide and centred on their bearing: 320 / 45 = 7.1 gives arc 7,
  // and 350 / 45 = 7.8 rounds to 8, which wraps to 0.
  for (const auto& [bearing, arc] : {std::pair{0, 0}, {350, 0}, {100, 2}, {320, 7}}) {
    auto& target = PlaceTarget({}, kEmpireFaction);
    target.SetShield(50);
    room.Strike({.position = Polar(100, bearing)}, Blow({.dmg = 1}), target);
    EXPECT_EQ(target.shieldAngleCount.at(arc), 0) << bearing;
    EXPECT_EQ(std::ranges::count(target.shieldAngleCount, 0), 1);
  }
}

TEST(Damage, NumbersWaitForAWholeUnitAndShowOnlyOnTheKnown) {
  Ring room;
  auto& ally = PlaceTarget({}, kPlayerFaction);
  auto& stranger = PlaceTarget({}, kEmpireFaction);
  room.Strike({}, Blow({.dmg = 0.6}), ally);
  room.Strike({}, Blow({.dmg = 50}), stranger);
  room.Step();
  EXPECT_THAT(FloatingTexts(), IsEmpty());
  EXPECT_TRUE(stranger.damagedThisTurn);

  room.Strike({}, Blow({.dmg = 0.6}), ally);
  room.Step();
  // The two hits add up to 1.2, which shows the whole 1 and carries 0.2 over to the next number.
  EXPECT_THAT(FloatingTexts(), ElementsAre("1"));
  EXPECT_NEAR(ally.damageReceived[kDirectDamage], 0.2, kExact);
}

}  // namespace
}  // namespace kelvoran
