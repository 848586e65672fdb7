#include "progression/implants.h"

#include <utility>

#include "core/game.h"
#include "core/saves/fields.h"
#include "core/saves/save_texts.h"

namespace kelvoran {
namespace {

constexpr std::string_view kSection = "items";
// The stored pictures were numbered from 0, and never reached this.
constexpr int kPictureNumbers = 10000;

struct BonusRow {
  std::string_view keySuffix;
  double ImplantBonuses::*bonus;
  // Only a bonus that the implant has grows with its level.
  double perLevel;
};

constexpr BonusRow kBonuses[] = {
    {kImplantMeleBonusKey, &ImplantBonuses::meleBonus, 2},
    {kImplantArmorBonusKey, &ImplantBonuses::armorBonus, 1},
    {kImplantHpRegenKey, &ImplantBonuses::hpRegen, 0.2},
    {kImplantPerceptionBonusKey, &ImplantBonuses::perceptionBonus, 1},
    {kImplantDmgBonusKey, &ImplantBonuses::dmgBonus, 2},
    {kImplantMovementBonusKey, &ImplantBonuses::movementBonus, 2},
    {kImplantCooldownReductionKey, &ImplantBonuses::cooldownReduction, 2},
};

}  // namespace

objIMPLANT::objIMPLANT(std::string bodyPart) : name(std::move(bodyPart)) { visible = false; }

void objIMPLANT::LoadImplant() {
  const SaveOpen save;
  // Within the loader's bounds, so that a wild number swells no bonus; and without mending, as nothing here
  // is written back.
  const FieldReader items(std::as_const(*save), kSection);
  items(ImplantKey(name, kImplantLvlKey), lvl, kSmallCount);
  if (std::string kind = save->ReadText(kSection, ImplantKey(name, kImplantTypeKey), "none"); kind != "none")
    type = std::move(kind);
  respawnCost = type ? 1 : 0;
  items.Index(ImplantKey(name, kImplantSpriteKey), picture, kPictureNumbers, -1);
  for (const BonusRow& row : kBonuses) {
    double stored = 0;
    items(ImplantKey(name, row.keySuffix), stored);
    this->*row.bonus = stored != 0 ? stored + row.perLevel * lvl : 0;
  }
}

void CreateIMPLANTS(Vec2 at) {
  TheWorld().Create<objHEADIMPLANT>(at);
  TheWorld().Create<objCHESTIMPLANT>(at);
  TheWorld().Create<objRIGHTIMPLANT>(at);
  TheWorld().Create<objLEFTIMPLANT>(at);
  TheWorld().Create<objLEGSIMPLANT>(at);
}

}  // namespace kelvoran
