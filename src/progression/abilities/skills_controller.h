#pragma once

#include "home/base/admin_room_controller.h"
#include "home/base/buttons.h"
#include "hud/screen/badges.h"

namespace kelvoran {

// The skills room, where essence buys levels of abilities and the hotbar is arranged. Whatever way the
// player leaves by, the abilities are written into the save text first, so that a reload keeps every
// purchase, every reset and the order of the cases.
class obj_AbilitiesAdminController : public obj_AdminRoomControllerParent {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnSecureSave() override;
  void OnRoomEnd() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

 protected:
  void GoBack() override;

 private:
  void CreateNodes() const;
  void LeaveForHub() const;

  ResourceBadges badges;
  bool firstStep = true;
};

// The skills room's way back to play, larger than the others. What it draws stands clear of the top case of
// the right column, but its box may still reach over the corner of that case's disc, which keeps the taps on
// it. It follows what that case holds.
class obj_AdminBackAbilities : public obj_AdminBack {
 public:
  static Vec2 Place();

  // Whether what it draws, its shadow included, reaches into a box.
  bool Meets(const Rect& box) const;
  void OnStep() override;
  void OnPointerOver(const PointerEvent& event) override;
  void OnDraw(Canvas& canvas) override;

 protected:
  void GoBack() override;
};

// Where the nodes of a band stand: two rows of five, filled left to right.
Vec2 AbilityNodePlace(int place, const double (&rows)[2], double width);

}  // namespace kelvoran
