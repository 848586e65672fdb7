#include "progression/armory/category_tab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/music.h"
#include "core/toolkit/sounds.h"
#include "progression/armory/body_buttons.h"
#include "progression/armory/depths.h"
#include "progression/armory/doors.h"
#include "progression/armory/droid_upgrades.h"
#include "progression/armory/item_buttons.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory/slot_case.h"
#include "progression/press_button.h"

namespace kelvoran {
namespace {

struct TabRow {
  std::string_view text;
  Sound music;
  // The droid has neither a stat sheet nor life to restore.
  Instance& (*stats)(Vec2 at) = nullptr;
  RestoreButton& (*restore)(Vec2 at) = nullptr;
};

template <class Control, class Kind = Instance>
Kind& Create(Vec2 at) {
  return TheWorld().Create<Control>(at);
}

// By CraftSection.
constexpr std::array<TabRow, 3> kTabs{{
    {"Ship", mus_Parts, Create<obj_ShipInfo>, Create<obj_RepairShip, RestoreButton>},
    {"Gear", mus_Creation, Create<obj_CharInfo>, Create<obj_HealChar, RestoreButton>},
    {"rUrivo", mus_Armory},
}};

// From the middle of the left half: one part that grows with the GUI scale, and one that does not.
struct CasePlace {
  EquipmentSlot slot;
  Vec2 scaled;
  Vec2 fixed = {};
};

// Back to front. The character faces the viewer, so its left hand is on the right; the ship points up.
constexpr CasePlace kCasePlaces[] = {
    {EquipmentSlot::Suit, {0, -50}},
    {EquipmentSlot::BigWeapon, {0, 100}},
    {EquipmentSlot::LeftWeapon, {100, 0}},
    {EquipmentSlot::RightWeapon, {-100, 0}},
    {EquipmentSlot::Hull, {0, -50}},
    {EquipmentSlot::ShipBigWeapon, {0, 100}},
    {EquipmentSlot::ShipRightWeapon, {100, 0}},
    {EquipmentSlot::ShipLeftWeapon, {-100, 0}},
    {EquipmentSlot::rUrivoWeapon, {0, 100}, {-100, 0}},
};

const TabRow& RowOf(CraftSection section) { return kTabs.at(static_cast<std::size_t>(section)); }

// The least x at which a disc of that radius, its middle at that height, clears a box on its left.
double ClearRightOf(const Rect& box, double height, double radius) {
  const double apart = std::max({box.top - height, height - box.bottom, 0.0});
  if (apart >= radius) return std::numeric_limits<double>::lowest();
  return box.right + std::sqrt((radius * radius) - (apart * apart));
}

// The antenna's case stands across from the weapon's by the same offset at every GUI scale, though both grow
// with it: at a large one the two discs, the round chassis that the weapon's case shows, wherever it floats,
// and the mark of new relics on the weapon's right, would lie under the antenna's. It gives way to the right
// by the least that clears them, with a border's width between the discs, and stays put where nothing meets.
// It keeps clear of a chassis while none is worn too, since one may be chosen while the tab is open; but no
// relic turns new then, so a mark that is not shown now does not come.
void KeepClearOfTheWeapon(obj_CaseParent& antenna, const SlotCase& weapon) {
  const double radius = antenna.Bounds().Width() / 2;
  const double down = std::abs(antenna.y - weapon.y);
  double least = std::numeric_limits<double>::lowest();
  if (NewRelicsFor(weapon.equipedIndex) > 0)
    least = ClearRightOf(NewMarkAround(weapon.NewMarkAt()), antenna.y, radius);
  for (const double reach :
       {(1.1 * radius) + (weapon.Bounds().Width() / 2), radius + weapon.PictureReach()}) {
    if (down < reach) least = std::max(least, weapon.x + std::sqrt((reach * reach) - (down * down)));
  }
  antenna.x = std::max(antenna.x, least);
}

}  // namespace

obj_CategoryButtonParent::obj_CategoryButtonParent(CraftSection section)
    : PressButton({100, 50}), section(section) {}

template <class Control, class... Args>
Control& obj_CategoryButtonParent::Add(Vec2 at, Args&&... args) {
  auto& control = TheWorld().Create<Control>(at, std::forward<Args>(args)...);
  controls.emplace_back(&control);
  return control;
}

void obj_CategoryButtonParent::OnDraw(Canvas& canvas) {
  const Color color = selected ? kGreen : kWhite;
  DrawFace(canvas, color, RowOf(section).text, color);
  if (HasNews()) DrawNewMark(canvas, {x - 60 * mainScale, y});
}

void obj_CategoryButtonParent::Open() {
  selected = true;
  const double s = mainScale;
  const Vec2 display = DisplaySize();
  const Vec2 middle{display.x / 4, display.y / 2};
  // The body's case in the middle and the big one below it.
  SlotCase* middleCase = nullptr;
  SlotCase* bigCase = nullptr;
  for (const CasePlace& place : kCasePlaces) {
    if (SectionOf(place.slot) != section) continue;
    SlotCase& slotCase = CreateSlotCase(place.slot, middle + place.scaled * s + place.fixed);
    controls.emplace_back(&slotCase);
    if (place.scaled.x == 0 && place.fixed.x == 0) (place.scaled.y < 0 ? middleCase : bigCase) = &slotCase;
  }

  const double bottomRow = display.y - 25 * s;
  auto& recycle = Add<obj_RecycleButton>({5 * display.x / 6, bottomRow});
  auto& unequip = Add<obj_EquipButton>({4 * display.x / 6, bottomRow});
  // A large GUI scale would lay the two on each other: Unequip gives way to the left, as far as the middle,
  // and Recycle to the right by what is still wanting.
  unequip.x = std::max(std::min(unequip.x, recycle.Bounds().left - unequip.width / 2),
                       (display.x + unequip.width) / 2);
  recycle.x = std::max(recycle.x, unequip.Bounds().right + recycle.width / 2);
  if (const TabRow& row = RowOf(section); row.stats != nullptr) {
    controls.emplace_back(&row.stats({middle.x, bottomRow}));
    RestoreButton& restore = row.restore({middle.x, display.y - 85 * s});
    controls.emplace_back(&restore);
    // A large GUI scale brings the big case down onto the line of hp above the button.
    if (bigCase != nullptr && middleCase != nullptr) bigCase->GiveWayUp(restore.LineTop(), *middleCase);
  } else {
    auto& antenna = Add<obj_rUrivoAntennaCase>(middle + Vec2{50, 50 * s});
    if (const auto* weapon = TheWorld().First<obj_rUrivoWeaponCase>()) KeepClearOfTheWeapon(antenna, *weapon);
    auto& portrait = Add<GameObject>(middle);
    portrait.sprite = spr_rUrivo;
    portrait.depth = armory_depth::kBackground;
  }
}

void obj_CategoryButtonParent::OnPress() {
  if (selected) return;
  PlayEffect(snd_Tab);
  PlayMusic(RowOf(section).music);
  CloseInventory();
  UnselectCases();
  SelectItem(std::nullopt);
  for (auto& tab : TheWorld().All<obj_CategoryButtonParent>()) tab.Close();
  Open();
}

void obj_CategoryButtonParent::Close() {
  selected = false;
  for (const Handle<Instance>& handle : std::exchange(controls, {})) {
    if (Instance* control = handle.Get()) control->Remove();
  }
}

bool obj_CategoryButtonParent::HasNews() const {
  return HasNewDesigns(section) || std::ranges::any_of(kCasePlaces, [this](const CasePlace& place) {
           return SectionOf(place.slot) == section && NewRelicsFor(place.slot) > 0;
         });
}

}  // namespace kelvoran
