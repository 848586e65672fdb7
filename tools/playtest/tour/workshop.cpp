/*
 * Walks the workshop in five stops, each with a game of its own, so nothing crafted or spent in
 * one stop carries over to the next. Workshop builds the start state, the stops then tap by the
 * text on the screen, and the Tour passed through them all takes the shots. A text that is missing
 * ends the walk with an error, so the taps also check the wording and the order of the screens.
 */
#include <functional>
#include <optional>

#include "actors/items/inventory.h"
#include "playtest/tour/areas.h"
#include "progression/armory_state.h"
#include "progression/workshop/crafting_sheet.h"
#include "progression/workshop/workshop_controller.h"
#include "support/gear.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

// The Cannon and the Chip are still to be researched, and so are greyed.
constexpr int kCannon = 11;
constexpr int kChip = 38;

void ResearchAlmostEverything(GameState& state) {
  state.PlayerRoom = Level::Planet;
  state.RefinedScrap = 3000;
  state.DiscoveredItem.fill(true);
  // Must follow the fill above, which would otherwise mark these two as discovered again.
  state.DiscoveredItem.at(kCannon) = state.DiscoveredItem.at(kChip) = false;
  state.DiscoveredCase = {2, 1, 0, 0, 0, 1, 1};
  state.DiscoveredType = {1, 3, 1};
  state.DiscoveredItemNew.fill(false);
  for (const int design : {5, 6, 12, 24, 35}) state.DiscoveredItemNew.at(design) = true;
}

// The workshop with almost everything researched, open on that section or on none, and with the rest of the
// game as `more` sets it.
StartOptions Workshop(std::optional<CraftSection> section = {}, const std::function<void()>& more = {}) {
  // The section and `more` are captured by value because the returned options outlive this call.
  // `more` runs last, so it can override what was set before it.
  return {.prepare =
              [section, more](GameState& state) {
                ResearchAlmostEverything(state);
                if (section) TheArmory().WorkshopSection = *section;
                if (more) more();
              },
          .room = rm_Workshop,
          .driver = Tour::Rendered()};
}

// Taps the first button of that row whose step is not negative, once per point: row 0 with 3
// points gives three taps on one spot. If no button matches it does nothing and raises no error,
// unlike Tour::Tap.
void BuyPoints(Driver& game, int row, int points) {
  for (auto& button : TheWorld().All<PointsButton>()) {
    if (button.row != row || button.step < 0) continue;
    const Vec2 at = button.Position();
    for (int point = 0; point < points; ++point) game.Tap(at);
    return;
  }
}

void PersonalGear(Tour& tour) {
  Play game(Workshop());
  game.Step(24);
  // Taken after 24 frames, well short of the 200 that the opening notices need, and before any
  // section is chosen.
  tour.Shoot(game, "no-section");
  game.Step(kUntilPopUpsEnd);
  Tour::Tap(game, "Personal Gear");
  tour.Shoot(game, "gear");
  Tour::Tap(game, "Big Weapon");
  tour.Shoot(game, "big-weapons");
  Tour::Tap(game, "Katana");
  BuyPoints(game, 0, 3);
  BuyPoints(game, 1, 2);
  tour.Shoot(game, "katana-points");
  Tour::Tap(game, "Craft for");
  tour.Shoot(game, "confirm");
  Tour::Tap(game, "Confirm for");
  game.Step(12);
  tour.Shoot(game, "crafted");
  Tour::Tap(game, "Exo-Suit");
  Tour::Tap(game, "Kraken");
  BuyPoints(game, 0, 8);
  game.Step(kUntilPopUpsEnd);
  tour.Shoot(game, "scrap-missing");
  // Found by name among the world's objects, as the dot is tapped by position and not by text. The
  // loop ends at the first match, so it does not go on over the objects after the tap.
  for (auto& dot : TheWorld().All<obj_ItemCreationInfo>()) {
    if (dot.name != "Shield Bonus") continue;
    game.Tap(dot.Position());
    break;
  }
  tour.Shoot(game, "stat-info");
}

void ShipAndDroid(Tour& tour) {
  Play game(Workshop(CraftSection::ShipParts));
  game.Step(kUntilPopUpsEnd);
  tour.Shoot(game, "ship");
  Tour::Tap(game, "Hull");
  Tour::Tap(game, "Falcon");
  BuyPoints(game, 0, 2);
  tour.Shoot(game, "falcon");
  Tour::Tap(game, "Small gun");
  Tour::Tap(game, "Bomber");
  tour.Shoot(game, "bomber");
  Tour::Tap(game, "rUrivo");
  Tour::Tap(game, "Harpoon");
  tour.Shoot(game, "droid");
  Tour::Tap(game, "Chip");
  game.Step(6);
  tour.Shoot(game, "unresearched");

  game.ConnectPad();
  TheSettings().Gamepad = 0;
  // The stick is held fully to the right for two frames and then centred, so that it is at rest
  // during the long wait before A is pressed.
  game.SetPadAxis(engine::PadControl::LeftX, 1);
  game.Step(2);
  game.SetPadAxis(engine::PadControl::LeftX, 0);
  game.Step(kUntilPopUpsEnd);
  game.TapPad(engine::PadControl::A);
  tour.Shoot(game, "pad");
}

void FullInventory(Tour& tour) {
  // Stores guns until the inventory reports itself full, whatever its size, so the count need not
  // be known here.
  Play game(Workshop(CraftSection::PersonalGear, [] {
    while (!TheInventory().IsFull()) TheInventory().Store(Design("Gun"));
  }));
  game.Step(kUntilPopUpsEnd);
  Tour::Tap(game, "Small Weapon");
  Tour::Tap(game, "Machete");
  // This tap doubles as a check, since it fails unless the screen shows these words after the
  // Machete is chosen.
  Tour::Tap(game, "Inventory full");
  game.Step(12);
  tour.Shoot(game, "inventory-full");
}

void BackToTheArmory(Tour& tour) {
  Play game(Workshop());
  game.Step(kUntilPopUpsEnd);
  Tour::Tap(game, "Ship Parts");
  Tour::Tap(game, "Big Gun");
  Tour::Tap(game, "Lance");
  Tour::Tap(game, "Craft for");
  Tour::Tap(game, "Confirm for");
  game.TapKey(Key::Escape);
  // Waits again after Escape, because the screen it leads to may open with notices of its own.
  game.Step(kUntilPopUpsEnd);
  tour.Shoot(game, "armory-after");
}

// A touch screen sets everything a fifth larger.
void LargeScale(Tour& tour) {
  // Multiplies the scale instead of setting it, so a scale of 1 becomes 1.2 and any other keeps
  // its proportion.
  Play game(Workshop(CraftSection::ShipParts, [] { TheSettings().GlobalScale *= 1.2; }));
  game.Step(kUntilPopUpsEnd);
  Tour::Tap(game, "Small gun");
  Tour::Tap(game, "Avalanche");
  BuyPoints(game, 2, 3);
  tour.Shoot(game, "large-scale");
}

}  // namespace

// The shot number runs on through all the stops: the first takes 01 to 08, so "ship" is 09. A shot
// added or moved renames the files of those after it.
void TourWorkshop(Tour& tour) {
  PersonalGear(tour);
  ShipAndDroid(tour);
  FullInventory(tour);
  BackToTheArmory(tour);
  LargeScale(tour);
}

}  // namespace playtest
