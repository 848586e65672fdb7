/*
 * Crafts the order chosen in the workshop, on a second press after a first has armed the button.
 * OnDraw and OnPress test the same states in the same order, so the face shown matches what a
 * press does; a change to one chain belongs in the other too.
 */
#include "progression/workshop/craft_button.h"

#include <string>

#include "actors/items/inventory.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/pop_up.h"
#include "progression/armory_state.h"
#include "progression/workshop/workshop_controller.h"

namespace kelvoran {
namespace {

double Price() {
  const std::optional<CraftingOrder>& chosen = TheWorkshop().chosen;
  return chosen ? chosen->TotalCost() : 0;
}

// Zero or less is enough: a price of 120 with 100 scrap gives 20, with 120 scrap 0.
double Shortfall() { return Price() - TheState().RefinedScrap; }

}  // namespace

void obj_CreateItemButton::OnCreate() {
  PressButton::OnCreate();
  full = TheInventory().IsFull();
}

// A full inventory counts even without an order, since OnPress then has a warning to give.
void obj_CreateItemButton::OnStep() { clickable = full || TheWorkshop().chosen.has_value(); }

void obj_CreateItemButton::OnDraw(Canvas& canvas) {
  const std::string price = ShownNumber(Price());
  if (full) {
    DrawFace(canvas, kDarkGrey, "Inventory full", kDarkGrey);
  } else if (!TheWorkshop().chosen) {
    return;
  } else if (Shortfall() > 0) {
    DrawFace(canvas, kGrey, ShownNumber(Round(Shortfall())) + " scrap missing", kGrey);
  } else if (armed) {
    DrawFace(canvas, kRed, "Confirm for " + price + " scrap", kRed, 1.5);
  } else {
    DrawFace(canvas, kGreen, "Craft for " + price + " scrap", kGreen, 1.5);
  }
}

void obj_CreateItemButton::OnPress() {
  // Unseen, it stays silent.
  if (!full && !TheWorkshop().chosen) return;
  PlayClick();
  if (full) {
    WarningPopUp("You could recycle some items to make space for others boss.");
  } else if (Shortfall() > 0) {
    WarningPopUp("Sorry boss, we do not have enough scrap.");
  } else if (!armed) {
    armed = true;
  } else {
    // Disarmed before the attempt, so another takes two presses again, even after a failure.
    armed = false;
    Craft();
  }
}

void obj_CreateItemButton::Craft() {
  obj_EquipmentCreationController& workshop = TheWorkshop();
  // OnPress gets here only with an order chosen, so the dereference holds.
  if (TheInventory().Craft(*workshop.chosen) != CraftResult::Done) return;
  // The new item may have taken the last place.
  full = TheInventory().IsFull();
  TheArmory().ArmoryTab = workshop.section;
  PopUp("You have created a " + std::string(workshop.chosen->Design().name) +
            ", go back to your inventory in order to equip it!",
        kGreen, snd_Craft);
}

}  // namespace kelvoran
