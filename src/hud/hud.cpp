#include "hud/hud.h"

#include "core/game.h"
#include "core/saves/secure_store.h"
#include "hud/orders/personal_modes.h"

namespace kelvoran {

void obj_GUIParent::OnCreate() {
  TheStage().GUI = this;
  tips = TheSettings().ShowTips;
  if (const obj_Player* player = TheStage().MainPlayer.Get()) playerCln = playerMaxCln = player->modeMaxCln;

  hotbar.Fill(TheState(), makeAbility_);
  LayOut();
}

// The whole HUD follows one GUI scale: its texts are set at the present one, so its tip dots and the eclipse
// clock's band are laid out at it too.
void obj_GUIParent::OnRoomStart() { LayOut(); }

void obj_GUIParent::OnStep() {
  const std::optional<Cockpit> cockpit = WithCrew(TheStage().MainPlayer.InPlay());
  if (!cockpit) return;

  buttons_.Step();
  worldTaps_.Step();
  ForgetLastOrders(cockpit->player);
  ReadInput(*cockpit);
  RunCooldowns(*cockpit);
  movement_.Step(*cockpit);
  loot_.Step(*this);
}

void obj_GUIParent::OnDrawScreen(Canvas& canvas) {
  const std::optional<Cockpit> cockpit = WithCrew(TheStage().MainPlayer.InPlay());
  if (!cockpit) return;
  screen_.Draw(canvas, *cockpit, loot_);
  touch_.Draw(canvas);
}

void obj_GUIParent::LayOut() {
  FilledCases filled;
  for (const AbilityCase& abilityCase : hotbar.Cases()) filled.set(abilityCase.number);
  layout = HudLayout(DisplaySize(), TheSettings().GlobalScale, TheSettings().TouchScreen, filled);
}

void obj_GUIParent::OnSecureSave() { loot_.Bank(*this); }

void obj_GUIParent::OnRoomEnd() {
  loot_.Bank(*this);
  vruk_sini_open(kSettingsFile).vruk_sini_write_real("main", "Zoom", TheStage().Zoom);

  // What is held down now may have been let go by the time a pause is over.
  touch_ = {};
  keys_ = {};
  attacking = false;
  if (const auto cockpit = WithCrew(TheStage().MainPlayer.Get())) cockpit->HoldFire();
}

void obj_GUIParent::OnRemove() { loot_.Bank(*this); }

std::optional<Cockpit> obj_GUIParent::WithCrew(obj_Player* player) {
  obj_rUrivoParent* droid = TheStage().MainrUrivo.Get();
  if (player == nullptr || droid == nullptr) return std::nullopt;
  return Cockpit{*this, *player, *droid};
}

void obj_GUIParent::ForgetLastOrders(obj_Player& player) {
  attacking = player.attacking = player.move = false;
  player.X = player.Y = 0;
  player.directionBackup = player.direction;
}

void obj_GUIParent::ReadInput(const Cockpit& cockpit) {
  const bool usingGamepad = pad_.GamepadGUIcontrols(cockpit);
  if (usingGamepad) return;
  if (layout.touch) {
    touch_.Step(cockpit, buttons_, worldTaps_);
  } else {
    keys_.Step(cockpit, buttons_, worldTaps_);
  }
}

}  // namespace kelvoran
