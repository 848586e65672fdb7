#pragma once

#include <optional>

#include "hud/cockpit.h"
#include "hud/input/buttons.h"
#include "hud/input/key_scheme.h"
#include "hud/input/pad_scheme.h"
#include "hud/input/touch_scheme.h"
#include "hud/input/world_taps.h"
#include "hud/loot_counter.h"
#include "hud/orders/movement.h"
#include "hud/screen/hud_screen.h"

namespace kelvoran {

// The HUD of a level. Its step turns all play input into orders for the player's body and the droid, then
// moves the body; so it is created after the player, whose own step must come first. It does nothing while
// the player is not in play.
class obj_GUIParent : public HudState {
 public:
  explicit obj_GUIParent(AbilityMaker makeAbility) : makeAbility_(std::move(makeAbility)) {}

  // Becomes the stage's GUI, and creates the hotbar's abilities.
  void OnCreate() override;
  // Back from the options, which may have changed the GUI scale while the room was kept.
  void OnRoomStart() override;
  void OnStep() override;
  void OnDrawScreen(Canvas& canvas) override;
  void OnSecureSave() override;
  void OnRoomEnd() override;
  void OnRemove() override;

  const LootCounter& Hauls() const { return loot_; }

 private:
  void LayOut();
  std::optional<Cockpit> WithCrew(obj_Player* player);
  void ForgetLastOrders(obj_Player& player);
  void ReadInput(const Cockpit& cockpit);

  AbilityMaker makeAbility_;
  PadScheme pad_;
  KeyScheme keys_;
  TouchScheme touch_;
  Buttons buttons_;
  WorldTaps worldTaps_;
  Movement movement_;
  LootCounter loot_;
  HudScreen screen_;
};

}  // namespace kelvoran
