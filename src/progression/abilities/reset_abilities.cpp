/*
 * Gives back the spent essence for crystal in two taps. OnStep keeps the price and visibility
 * current, OnPointer turns a release inside the button into Tap, and Tap arms the button first and
 * calls Reset the second time. Reset changes both the game state and what the nodes and cases on
 * screen hold, so that they agree at once.
 */
#include "progression/abilities/reset_abilities.h"

#include "core/game.h"
#include "core/respawn.h"
#include "core/toolkit/balances.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/ability_node.h"
#include "progression/abilities/skills.h"

namespace kelvoran {
namespace {

constexpr Vec2 kSize{312, 50};

}  // namespace

obj_ResetAbilities::obj_ResetAbilities() { clickable = true; }

void obj_ResetAbilities::OnCreate() {
  mainScale = TheSettings().GlobalScale;
  width = kSize.x * mainScale;
  height = kSize.y * mainScale;
  OnStep();
}

void obj_ResetAbilities::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Released || TheStage().OnPanel) return;
  if (cost > 0 && PointInRomboid(event.inRoom, Position(), width, height)) {
    Tap();
  } else {
    confirm = false;
  }
}

void obj_ResetAbilities::OnStep() {
  cost = ResetPrice(TheState());
  // With nothing spent, there is nothing to give back, and the pad passes it by.
  visible = cost > 0;
  if (!visible) confirm = false;
}

void obj_ResetAbilities::OnDraw(Canvas& canvas) {
  const std::string price = ShownNumber(cost) + " crystal";
  DrawButton(canvas, Position(), width, height, confirm ? kRed : kWhite);
  DrawTextShadow(canvas, Position(), (confirm ? "Confirm for " : "Reset for ") + price,
                 {.color = confirm ? kRed : kWhite, .scale = mainScale});
}

void obj_ResetAbilities::Tap() {
  ClickSound();
  // This button's own flag is left alone; cleared here, the second tap would only arm it again.
  DisarmSkillsBut(*this);
  // Tested on the second tap as well, so Reset is not reached with less crystal than it takes.
  if (TheState().Crystal < cost) {
    confirm = false;
    WarningPopUp("Sorry boss, we do not have enought Crystal");
  } else if (confirm) {
    confirm = false;
    Reset();
  } else {
    WarnRespawn(cost);
    confirm = true;
  }
}

void obj_ResetAbilities::Reset() const {
  TheStage().CaseSelected = {};
  Skills& skills = TheState();
  SaveCrystal(-cost);
  ForgetAbilities(skills);
  // A node prices its next level from its own count: left at 3, it would still ask 7 essence
  // instead of 1.
  for (auto& node : TheWorld().All<obj_AbilityNode>()) node.count = 0;
  for (auto& shown : TheWorld().All<obj_AbilityCase>()) shown.Hold(std::nullopt);
}

}  // namespace kelvoran
