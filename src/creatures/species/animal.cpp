/*
 * Turns a row of the species table into a living creature: the constructor looks the row up by
 * kind and copies it into the fields inherited from obj_PlanetEnemy. Identity and size come first,
 * then defences and habits, and the moves last, so that SlotFor is handed a body already filled
 * in. The two species below add what their rows do not carry.
 */
#include "creatures/species/animal.h"

#include "creatures/species/species.h"

namespace kelvoran {
namespace {

constexpr double kBluerryStealth = 10;
constexpr double kBluerryShell = 20;

void TakeDefences(obj_AliveParent& body, const Species& species) {
  body.tier = body.Power = species.tier;
  body.hp = body.maxHp = species.maxHp;
  // The table counts by the second and the body by the step, so a Clopant's 3 becomes 3 / kSecond.
  body.hpRegen = species.hpRegen / kSecond;
  body.armor = species.armor;
  body.trueArmor = species.trueArmor;
  body.effectsResist = species.effectsResist;
  body.fireResist = species.resist.fire;
  body.iceResist = species.resist.ice;
  body.elecResist = species.resist.elec;
  body.fireWeakness = species.weakness.fire;
  body.iceWeakness = species.weakness.ice;
  body.elecWeakness = species.weakness.elec;
}

void TakeHabits(Creep& body, const Species& species) {
  body.conduct = species.conduct;
  body.hunger = species.hunger;
  body.spd = species.speed / kSecond;
  body.bodyRotation = species.turn / kSecond;
  body.perception = species.perception;
  body.viewAngle = species.viewAngle;
  body.flyes = species.flyes;
  if (species.flyes) body.mass /= 2;
}

void TakeMoves(Creep& body, const Species& species) {
  int index = 0;
  // The moves fill the slots in the table's order, because the combo names them by number. More
  // moves than slots would throw.
  for (const Move& move : species.moves) body.slot.at(index++) = SlotFor(move, body);
  body.attackCombo = species.combo;
  body.attackComboIndex = species.firstEntry;
}

}  // namespace

Animal::Animal(CreatureKind kind) : obj_PlanetEnemy(kind) {
  const Species& species = SpeciesOf(kind);
  SetIdentity(species.index);
  faction = Index(species.index);
  scanAchievement = species.scanAchievement;
  SetBody(species.body, species.width, species.carcass);
  bloodColor = species.bloodColor;
  walkArray = species.walk;
  voice.cries = species.cries;
  TakeDefences(*this, species);
  TakeHabits(*this, species);
  TakeMoves(*this, species);
}

obj_Frock::obj_Frock() : Animal(CreatureKind::Frock) { teleport = true; }

obj_Bluerry::obj_Bluerry() : Animal(CreatureKind::Bluerry) {
  SetStealth(kBluerryStealth);
  attackDefence = kBluerryShell;
}

// Written anew at each step, so the 20 is gone as soon as the attack animation ends.
void obj_Bluerry::OnBeginStep() { trueArmor = attackAnimationCount > 0 ? kBluerryShell : 0; }

}  // namespace kelvoran
