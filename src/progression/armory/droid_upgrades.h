#pragma once

#include "progression/armory/case_parent.h"
#include "progression/press_button.h"

namespace kelvoran {

struct DroidUpgrade;

// Selected, it lists the levels of the droid's four modes in the details panel, each with its button.
class obj_rUrivoAntennaCase : public obj_CaseParent {
 public:
  void OnDraw(Canvas& canvas) override;

  void Press() override;
  void Unselect() override;

 private:
  void Select() override;
};

// Raises one mode by a level, for scrap, on a second press. It scrolls with its line of the details panel.
class obj_UpgraderUrivo : public PressButton {
 public:
  explicit obj_UpgraderUrivo(const DroidUpgrade& upgrade);

  void OnCreate() override;
  void OnStep() override { FollowRow(); }
  void OnDraw(Canvas& canvas) override;

 private:
  void OnPress() override;
  void OnPressBeside() override { confirm = false; }
  void FollowRow();
  void Upgrade();
  double Cost() const;

  const DroidUpgrade& upgrade;
  bool confirm = false;
  // From its line down to its middle.
  double drop = 0;
};

}  // namespace kelvoran
