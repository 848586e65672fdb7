/*
 * Walks through the equipment room twice: first in a fresh game with nothing worn, then in one
 * fitted out with gear, spares and a relic. FitOutAVeteran prepares the state before the second
 * game starts, and the stages after it all play on in that one game. They tap by label, by
 * equipment slot or by place in the item grid, and shoot after the taps. What one stage selects,
 * recycles, heals or upgrades is what the next one finds, so the stages cannot be reordered
 * freely.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "actors/items/relics.h"
#include "playtest/tour/areas.h"
#include "progression/armory/item_icon.h"
#include "progression/armory/slot_case.h"
#include "support/gear.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

// Steps to wait after a menu closes or a purchase is confirmed, before a case is tapped again.
constexpr int kUntilCasesListen = 8;

Vec2 CaseAt(EquipmentSlot slot) {
  // Looks the case up among those present at the moment, so its page must be open. Without a match
  // the result is a default position, not an error.
  for (auto& slotCase : TheWorld().All<SlotCase>()) {
    if (slotCase.equipedIndex == slot) return slotCase.Position();
  }
  return {};
}

// The icon at that column of that row of the inventory's grid, which starts lower at a large GUI scale.
Vec2 Cell(int column, int row = 0) {
  std::vector<Vec2> places;
  for (const auto& icon : TheWorld().All<obj_ItemIcon>()) places.push_back(icon.Position());
  // Sorting by height and then from left to right gives reading order, whatever order the world
  // lists the icons in. With four to a row, Cell(1, 1) is number 5, the sixth icon.
  std::ranges::sort(places, {}, [](Vec2 at) { return std::pair{at.y, at.x}; });
  const std::size_t k = (static_cast<std::size_t>(row) * 4) + static_cast<std::size_t>(column);
  return k < places.size() ? places[k] : Vec2{};
}

void Close(Driver& game) {
  // An item menu must be open, since its close button is used without a test.
  game.Tap(TheWorld().First<obj_CloseItemSelectionMenu>()->Position());
  game.Step(kUntilCasesListen);
}

void FitOutAVeteran(GameState& state) {
  using enum EquipmentSlot;
  state.PlayerRoom = Level::Planet;
  state.Crystal = 900;
  state.RefinedScrap = 150;
  // Life is left below full on foot and in the ship, so that the later heal and repair have
  // something to mend.
  state.PlanetHp = 0.62;
  state.SpaceHp = 0.5;
  state.DiscoveredType = {1, 1, 0};
  Inventory inventory = TheInventory();
  for (const char* spare : {"Axe", "Shotgun", "Shield", "Hammer", "Katana", "Falcon"})
    inventory.Store(Design(spare));
  for (const auto& [slot, name] : {std::pair{Suit, "Lion"},
                                   {BigWeapon, "Rifle"},
                                   {LeftWeapon, "Gun"},
                                   {Hull, "Shark"},
                                   {ShipBigWeapon, "Lance"},
                                   {ShipLeftWeapon, "Beam"},
                                   {ShipRightWeapon, "Seeker"},
                                   {rUrivoWeapon, "Apple"}}) {
    Give(slot, Design(name));
  }
  RelicMaker maker(TheGame().saves->items, TheRandom());
  const int relic = inventory.Store(maker.CreateAddon(3, ItemType::Mele)).value_or(0);
  // RightWeapon is absent from the list above because its weapon is given here, where Give's
  // result tells Attach what the relic goes on.
  inventory.Attach(relic, Give(RightWeapon, Design("Machete")));
  inventory.StoreFoundRelics(12);
}

void FirstVisit(Tour& tour) {
  Play game({.room = rm_Equipment, .driver = Tour::Rendered()});
  game.Step(24);
  tour.Shoot(game, "first-visit");
  // The first picture is taken while the pop-ups may still show; the taps wait until they have
  // ended.
  game.Step(kUntilPopUpsEnd);
  Tour::Tap(game, "Gear");
  tour.Shoot(game, "nothing-worn");
  Tour::Tap(game, "Exo-suit");
  tour.Shoot(game, "empty-slot");
  Tour::Tap(game, "Item");
  tour.Shoot(game, "no-items");
}

void Relics(Tour& tour, Driver& game) {
  // WornGear tapped this same case last. There two taps come before the choice from the ring, here
  // just one.
  game.Tap(CaseAt(EquipmentSlot::RightWeapon));
  Tour::Tap(game, "Relic");
  game.Tap(Cell(1));
  game.Tap(Cell(1));
  tour.Shoot(game, "attach");
  Tour::Tap(game, "FUSION RELICS");
  game.Tap(Cell(1));
  game.Tap(Cell(2));
  tour.Shoot(game, "fusion");
  game.Tap(Cell(0));
  tour.Shoot(game, "fusion-too-dear");
  Close(game);
}

void WornGear(Tour& tour, Driver& game) {
  game.Tap(CaseAt(EquipmentSlot::Suit));
  tour.Shoot(game, "suit");
  game.Tap(CaseAt(EquipmentSlot::RightWeapon));
  tour.Shoot(game, "gear");
  // The second tap on the same case brings up the ring, from which Item is then chosen.
  game.Tap(CaseAt(EquipmentSlot::RightWeapon));
  tour.Shoot(game, "ring");
  Tour::Tap(game, "Item");
  game.Tap(Cell(1, 1));
  tour.Shoot(game, "items");
  Close(game);
}

void InventoryAndHealing(Tour& tour, Driver& game) {
  Tour::Tap(game, "SHOW INVENTORY");
  game.Tap(Cell(0));
  tour.Shoot(game, "details-relic");
  game.Tap(Cell(3));
  Tour::Tap(game, "Recycle for");
  tour.Shoot(game, "inventory");
  Close(game);
  game.Tap(CaseAt(EquipmentSlot::BigWeapon));
  tour.Shoot(game, "details-big-weapon");
  // The first tap only asks and the confirming one pays, so the picture between them shows the
  // offer.
  Tour::Tap(game, "Heal: ");
  tour.Shoot(game, "heal");
  Tour::Tap(game, "Confirm ");
  tour.Shoot(game, "healed");
}

void ShipAndDroid(Tour& tour, Driver& game) {
  Tour::Tap(game, "Ship");
  Tour::Tap(game, "Ship Stats");
  Tour::Tap(game, "Repair: ");
  tour.Shoot(game, "ship");
  Tour::Tap(game, "Confirm ");
  tour.Shoot(game, "repaired");
  // The case is tapped next, and it does not listen straight after the confirmation.
  game.Step(kUntilCasesListen);
  game.Tap(CaseAt(EquipmentSlot::Hull));
  tour.Shoot(game, "details-hull");
  game.Tap(CaseAt(EquipmentSlot::ShipLeftWeapon));
  tour.Shoot(game, "details-ship-gun");
  Tour::Tap(game, "rUrivo");
  game.Tap(CaseAt(EquipmentSlot::rUrivoWeapon));
  tour.Shoot(game, "details-droid-weapon");
  Tour::Tap(game, "Antenna");
  tour.Shoot(game, "droid");
  Tour::Tap(game, "Upgrade for 100");
  tour.Shoot(game, "droid-upgrade-armed");
  Tour::Tap(game, "Confirm for 100");
  tour.Shoot(game, "droid-upgraded");
}

void Pad(Tour& tour, Driver& game) {
  game.ConnectPad();
  TheSettings().Gamepad = 0;
  // ShipAndDroid ended on the droid's page, so the gear page is opened again first.
  Tour::Tap(game, "Gear");
  game.SetPadAxis(engine::PadControl::LeftX, -1);
  game.StepUntil([] { return SelectedCase() != nullptr; });
  // The stick is let go as soon as a case is selected, or the selection could travel on. The extra
  // step lets the game see it released before the picture.
  game.SetPadAxis(engine::PadControl::LeftX, 0);
  game.Step();
  tour.Shoot(game, "pad");
}

void Veteran(Tour& tour) {
  // The pop-ups are waited out once here, for all the stages that follow.
  Play game({.prepare = FitOutAVeteran, .room = rm_Equipment, .driver = Tour::Rendered()});
  game.Step(kUntilPopUpsEnd);
  WornGear(tour, game);
  Relics(tour, game);
  InventoryAndHealing(tour, game);
  ShipAndDroid(tour, game);
  Pad(tour, game);
}

}  // namespace

void TourArmory(Tour& tour) {
  FirstVisit(tour);
  Veteran(tour);
}

}  // namespace playtest
