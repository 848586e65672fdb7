#pragma once

#include <string_view>

#include "core/game_state.h"
#include "home/research/stat_sheet.h"
#include "progression/press_button.h"

// The two buttons under the cases of the character and of the ship. The inventory overlay covers both, and
// the pad's cursor passes them by.
namespace kelvoran {

// What differs between the two bodies.
struct ArmoryBody {
  std::string_view statsLabel;
  StatSheet (*stats)();
  std::string_view restoreLabel;
  std::string_view hpLabel;
  Color hpColor;
  double Crew::*hp;
};

extern const ArmoryBody kCharacterBody;
extern const ArmoryBody kShipBody;

// Lists the body's stat sheet in the details panel.
class obj_PlayerInfo : public PressButton {
 public:
  explicit obj_PlayerInfo(const ArmoryBody& body);

  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
  void OnPressBeside() override { selected = false; }

  const ArmoryBody& body;
  bool selected = false;
};

// Heals or repairs the body on a second press, and may overdraw the crystal to do so.
class RestoreButton : public PressButton {
 public:
  explicit RestoreButton(const ArmoryBody& body);

  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
  void OnPressBeside() override { confirm = false; }
  double Hp() const;
  double Cost() const;

  const ArmoryBody& body;
  bool confirm = false;
};

}  // namespace kelvoran
