#pragma once

#include "home/base/admin_room_controller.h"
#include "hud/screen/badges.h"

namespace kelvoran {

// The armory, where the character, the ship and the droid are fitted out. It lays out the fixed controls; the
// selected tab makes the rest.
// Where the armory shows the crystal and the scrap.
struct ArmoryBadgePlaces {
  Vec2 crystal;
  Vec2 scrap;
};
ArmoryBadgePlaces BadgePlaces();

// How far down `box` must go to clear the presses of the badges, which reach over the inventory's top at a
// large GUI scale.
double BelowBadges(const Rect& box);

class obj_EquipmentController : public obj_AdminRoomControllerParent {
 public:
  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

 private:
  void CreateTabs() const;

  ResourceBadges badges;
};

}  // namespace kelvoran
