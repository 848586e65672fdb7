#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_object.h"

namespace kelvoran {

// The keys of an implant in section "items" of the save text, each after the name of its body part, as
// "headImplantLvl".
inline constexpr std::string_view kImplantLvlKey = "ImplantLvl";
inline constexpr std::string_view kImplantTypeKey = "ImplantType";
inline constexpr std::string_view kImplantSpriteKey = "ImplantSprite";
inline constexpr std::string_view kImplantMeleBonusKey = "ImplantMeleBonus";
inline constexpr std::string_view kImplantArmorBonusKey = "ImplantArmorBonus";
inline constexpr std::string_view kImplantHpRegenKey = "ImplantHpRegen";
inline constexpr std::string_view kImplantPerceptionBonusKey = "ImplantPerceptionBonus";
inline constexpr std::string_view kImplantDmgBonusKey = "ImplantDmgBonus";
inline constexpr std::string_view kImplantMovementBonusKey = "ImplantMovementBonus";
inline constexpr std::string_view kImplantCooldownReductionKey = "ImplantCooldownReduction";

inline std::string ImplantKey(std::string_view bodyPart, std::string_view key) {
  return std::string(bodyPart) + std::string(key);
}

struct ImplantBonuses {
  double meleBonus = 0;
  double armorBonus = 0;
  double hpRegen = 0;
  double perceptionBonus = 0;
  double dmgBonus = 0;
  double movementBonus = 0;
  double cooldownReduction = 0;
};

// Holds the implant of one body part for the length of a level, as the save text records it. The game hands
// out no implants, and play takes no notice of them.
class objIMPLANT : public GameObject, public ImplantBonuses {
 public:
  void OnCreate() override { LoadImplant(); }

  const std::string name;
  double lvl = 0;
  // Empty for a body part without an implant.
  std::optional<std::string> type;
  double respawnCost = 0;
  // The stored number of its picture.
  std::optional<int> picture;

 protected:
  explicit objIMPLANT(std::string bodyPart);

 private:
  void LoadImplant();
};

class objHEADIMPLANT : public objIMPLANT {
 public:
  objHEADIMPLANT() : objIMPLANT("head") {}
};

class objCHESTIMPLANT : public objIMPLANT {
 public:
  objCHESTIMPLANT() : objIMPLANT("chest") {}
};

class objRIGHTIMPLANT : public objIMPLANT {
 public:
  objRIGHTIMPLANT() : objIMPLANT("right") {}
};

class objLEFTIMPLANT : public objIMPLANT {
 public:
  objLEFTIMPLANT() : objIMPLANT("left") {}
};

class objLEGSIMPLANT : public objIMPLANT {
 public:
  objLEGSIMPLANT() : objIMPLANT("legs") {}
};

// One holder for each body part, from the head down.
void CreateIMPLANTS(Vec2 at);

}  // namespace kelvoran
