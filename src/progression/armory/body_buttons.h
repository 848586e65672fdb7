#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/toolkit/texts.h"
#include "home/research/stat_sheet.h"
#include "progression/press_button.h"

// The two buttons under the cases of the character and of the ship. The inventory overlay covers both, and
// the pad's cursor passes them by.
namespace kelvoran {

// What differs between the two bodies.
struct ArmoryBody {
  std::string_view buttonText;
  StatSheet (*stats)();
  std::string_view restoreLabel;
  // With the price after it.
  std::string_view offerLabel;
  std::string_view hpLabel;
  Color hpColor;
  double Crew::*hp;
};

extern const ArmoryBody kCharacterBody;
extern const ArmoryBody kShipBody;

// Lists the body's stat sheet in the details panel.
class obj_PlayerInfo : public PressButton {
 public:
  void OnDraw(Canvas& canvas) override;

 protected:
  explicit obj_PlayerInfo(const ArmoryBody& body);

 private:
  void OnPress() override;
  void OnPressBeside() override { selected = false; }

  const ArmoryBody& body;
  bool selected = false;
};

// Heals or repairs the body on a second press, and may overdraw the crystal to do so.
// The price is set when it is made, from the life that the body has then.
class RestoreButton : public PressButton {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

  // The top of the hp line's letters, at its own place and size above the button.
  double LineTop() const;

 protected:
  explicit RestoreButton(const ArmoryBody& body);

 private:
  void OnPress() override;
  void OnPressBeside() override { confirm = false; }
  double Hp() const;
  std::string Line() const;
  TextLook LineLook() const;

  const ArmoryBody& body;
  double cost = 0;
  bool confirm = false;
};

class obj_CharInfo : public obj_PlayerInfo {
 public:
  obj_CharInfo() : obj_PlayerInfo(kCharacterBody) {}
};

class obj_ShipInfo : public obj_PlayerInfo {
 public:
  obj_ShipInfo() : obj_PlayerInfo(kShipBody) {}
};

class obj_HealChar : public RestoreButton {
 public:
  obj_HealChar() : RestoreButton(kCharacterBody) {}
};

class obj_RepairShip : public RestoreButton {
 public:
  obj_RepairShip() : RestoreButton(kShipBody) {}
};

}  // namespace kelvoran
