#pragma once

#include <optional>
#include <string>

#include "core/game_object.h"

namespace kelvoran {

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
