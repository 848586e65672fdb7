#include "progression/armory/slot_case.h"

#include <algorithm>
#include <array>
#include <string>

#include "actors/items/equipment.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory/body_buttons.h"
#include "progression/armory/confirm_ring.h"
#include "progression/armory/doors.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/press_button.h"

namespace kelvoran {
namespace {

constexpr double kUnfoldSpeed = 0.25;
constexpr double kDriftRadius = 25;
// Between a disc's rim and its shaded face, and between the discs of a column.
constexpr double kBorder = 5;
constexpr double kPlaceholderScale = 0.7;

struct CaseRow {
  std::string_view name;
  double stealthBonus;
  // The hint of an empty case: the first part, the bonus, and after a break "Tap" and the second part.
  std::string_view unequipedText;
  std::string_view afterTap;
  SlotCase& (*create)(Vec2 at);
  double itemHeight = 150;
  // The large pictures grow with the GUI scale twice over.
  bool large = false;
  double angle = 0;
  bool mirrored = false;
  Sprite placeholder = {};
};

template <class Case>
SlotCase& Create(Vec2 at) {
  return TheWorld().Create<Case>(at);
}

// By EquipmentSlot.
constexpr std::array<CaseRow, kEquipmentSlots> kCases{{
    {.name = "Left weapon",
     .stealthBonus = kNoSmallWeaponStealth,
     .unequipedText = "Not having a left hand weapon equiped boosts your stealth by ",
     .afterTap = " again in order to equip a left hand weapon.",
     .create = Create<obj_LeftWeaponCase>,
     .mirrored = true},
    {.name = "Right weapon",
     .stealthBonus = kNoSmallWeaponStealth,
     .unequipedText = "Not having a right hand weapon equiped boosts your stealth by ",
     .afterTap = " again in order to equip a right hand weapon.",
     .create = Create<obj_RightWeaponCase>},
    {.name = "Big weapon",
     .stealthBonus = kNoBigWeaponStealth,
     .unequipedText = "Not having an two handed weapon equiped boosts your stealth by ",
     .afterTap = " again in order to equip an two handed weapon.",
     .create = Create<obj_BigWeaponCase>,
     .itemHeight = 300,
     .large = true,
     .angle = 90},
    {.name = "Exo-suit",
     .stealthBonus = kNoProtectionStealth,
     .unequipedText = "Not having an exo-suit equiped boosts your stealth by ",
     .afterTap = " again in order to equip an exo-suit.",
     .create = Create<obj_SuitCase>,
     .itemHeight = 300,
     .large = true,
     .placeholder = spr_UlvarinFront},
    // No bonus, so the whole hint.
    {.name = "Weapon",
     .stealthBonus = 0,
     .afterTap = "Tap again in order to equip an rUrivo weapon.",
     .create = Create<obj_rUrivoWeaponCase>},
    {.name = "Left gun",
     .stealthBonus = kNoSmallWeaponStealth,
     .unequipedText = "Not having a left weapon installed boosts your stealth by ",
     .afterTap = " again in order to install a left weapon.",
     .create = Create<obj_ShipLeftWeaponCase>,
     .mirrored = true},
    {.name = "Right gun",
     .stealthBonus = kNoSmallWeaponStealth,
     .unequipedText = "Not having a right weapon installed boosts your stealth by ",
     .afterTap = " again in order to install a right weapon.",
     .create = Create<obj_ShipRightWeaponCase>},
    {.name = "Big gun",
     .stealthBonus = kNoBigWeaponStealth,
     .unequipedText = "Not having a big weapon installed boosts your stealth by ",
     .afterTap = " again in order to install a big weapon.",
     .create = Create<obj_ShipBigWeaponCase>,
     .itemHeight = 225},
    {.name = "Hull",
     .stealthBonus = kNoProtectionStealth,
     .unequipedText = "Not having a hull installed boosts your stealth by ",
     .afterTap = " again in order to install a hull.",
     .create = Create<obj_HullCase>,
     .itemHeight = 300,
     .large = true,
     .angle = 90,
     .placeholder = spr_DesignDefaultHull},
}};

const CaseRow& RowOf(EquipmentSlot slot) { return kCases.at(static_cast<std::size_t>(slot)); }

std::string Label(const CaseRow& row) {
  const std::string name(row.name);
  return row.stealthBonus > 0 ? name + "#+" + ShownNumber(row.stealthBonus) + " stealth" : name;
}

std::string UnequipedText(EquipmentSlot slot) {
  const CaseRow& row = RowOf(slot);
  if (row.stealthBonus == 0) return std::string(row.afterTap);
  return std::string(row.unequipedText) + ShownNumber(row.stealthBonus) + "#Tap" + std::string(row.afterTap);
}

}  // namespace

void SlotCase::OnCreate() {
  obj_CaseParent::OnCreate();
  StartBreathing(TheRandom().Real(0.8, 1), 1.0 / 480);
}

void SlotCase::OnStep() {
  obj_CaseParent::OnStep();
  if (rise) KeepAboveTheLine();
  Floating(kDriftRadius);
}

// Unfolded it holds on its last frame, folded on its first.
void SlotCase::OnAnimationEnd() {
  frame = frameSpeed < 0 ? 0 : sprite.frames - 1;
  frameSpeed = 0;
}

void SlotCase::OnDraw(Canvas& canvas) {
  const std::optional<WornItem> item = TheInventory().Worn(equipedIndex);
  if (!item) {
    const CaseRow& row = RowOf(equipedIndex);
    canvas.Draw(row.placeholder, Position(), {.scale = kPlaceholderScale, .angle = row.angle});
  }
  DrawDisc(canvas, kBorder);
  if (item) {
    DrawItem(canvas, *item);
  } else {
    DrawEmpty(canvas);
  }
  if (NewRelicsFor(equipedIndex) > 0) DrawNewMark(canvas, NewMarkAt());
}

void SlotCase::Press() {
  ClickSound();
  if (!IsSelected()) {
    Select();
    if (TheStage().Cursor == this) TheStage().Cursor = TheStage().FirstCursor;
    if (ItemId()) return;
  }
  TheWorld().Create<ConfirmRing>(Position(), *this);
}

void SlotCase::Unselect() {
  obj_CaseParent::Unselect();
  frame = frameSpeed = 0;
}

void SlotCase::Fold() {
  obj_CaseParent::Unselect();
  frameSpeed = frame > 0 ? -kUnfoldSpeed : 0;
}

void SlotCase::Unfold() {
  const std::optional<WornItem> item = TheInventory().Worn(equipedIndex);
  if (!item) return;
  sprite = item->TOP;
  frame = 0;
  frameSpeed = kUnfoldSpeed;
}

void SlotCase::Select() {
  obj_CaseParent::Select();
  Unfold();
}

// The large pictures grow with the GUI scale twice over, but no further than keeps them inside the left half
// and below SHOW INVENTORY.
double SlotCase::FittingScale(Sprite picture) const {
  const CaseRow& row = RowOf(equipedIndex);
  const double itemHeight = row.itemHeight * (row.large ? mainScale : 1);
  const double scale = itemHeight * mainScale / picture.height;
  const Vec2 half = PictureSize(picture, scale) / 2;
  const double aside = std::min(x, DisplaySize().x / 2 - x);
  const double above = y - ShowInventoryFoot();
  return scale * std::min({1.0, aside / half.x, above / half.y});
}

// A picture over the heal or repair button also keeps clear of the line of hp above it, wherever it floats,
// since the line is drawn over it. At a large GUI scale the big case rises for it first, as far as it may.
double SlotCase::PictureScale(Sprite picture) const {
  const double scale = FittingScale(picture);
  const auto* restore = TheWorld().First<RestoreButton>();
  if (restore == nullptr || restore->y <= y) return scale;
  const double half = PictureSize(picture, scale).y / 2;
  const double room = restore->LineTop() - y - kDriftRadius;
  return scale * std::clamp(room / half, 0.0, 1.0);
}

double SlotCase::PictureReach() const {
  const CaseRow& row = RowOf(equipedIndex);
  return (row.itemHeight * (row.large ? mainScale : 1) * mainScale / 2) + kDriftRadius;
}

void SlotCase::GiveWayUp(double line, const SlotCase& above) {
  rise = Rise{.rest = y, .line = line, .highest = above.Bounds().bottom + kBorder + radius};
  KeepAboveTheLine();
}

// From its own place, whatever is in it now: an item chosen or taken off while the tab is open moves it as
// far as opening the tab again would.
void SlotCase::KeepAboveTheLine() {
  y = rise->rest;
  double foot = Bounds().bottom;
  if (const std::optional<WornItem> item = TheInventory().Worn(equipedIndex)) {
    // Either picture, since a tap turns the one into the other.
    for (const Sprite picture : {item->TOP, item->SIDE})
      foot = std::max(foot, y + (PictureSize(picture, FittingScale(picture)).y / 2) + kDriftRadius);
  }
  if (foot > rise->line) y = std::max(y - (foot - rise->line), std::min(y, rise->highest));
}

Vec2 SlotCase::PictureSize(Sprite picture, double scale) const {
  const Vec2 size = Vec2{static_cast<double>(picture.width), static_cast<double>(picture.height)} * scale;
  return RowOf(equipedIndex).angle == 90 ? Vec2{size.y, size.x} : size;
}

Rect SlotCase::PictureBounds() const {
  const std::optional<WornItem> item = TheInventory().Worn(equipedIndex);
  if (!item) return {};
  const Sprite picture = IsSelected() ? item->TOP : item->SIDE;
  const Vec2 size = PictureSize(picture, PictureScale(picture));
  return Rect::Around(Position(), size.x, size.y);
}

void SlotCase::DrawItem(Canvas& canvas, const WornItem& item) const {
  const CaseRow& row = RowOf(equipedIndex);
  const Sprite picture = IsSelected() ? item.TOP : item.SIDE;
  const double scale = PictureScale(picture) * floatingScaleFactor;
  const Vec2 at = Position() + floatingOffset;
  const Vec2 shadow = Vec2{3, 3} * floatingScaleFactor;
  SpriteStyle style{frame, {row.mirrored ? -scale : scale, scale}, row.angle};
  DrawWithShadow(canvas, picture, at, shadow, style);
  style.frame = item.addonIndex;
  DrawWithShadow(canvas, item.addonTop, at, shadow, style);
}

void SlotCase::DrawEmpty(Canvas& canvas) const {
  DrawTextShadow(canvas, Position(), Label(RowOf(equipedIndex)), {.scale = 0.7 * mainScale});
  if (!IsSelected() || IsInventoryOpen()) return;
  const Vec2 display = DisplaySize();
  const std::string hint = UnequipedText(equipedIndex);
  const double width = display.x / 2.5 / mainScale;
  TextLook look{.scale = mainScale};
  // Smaller where a large GUI scale would run it out of the details' panel and up onto WORKSHOP.
  const double room = display.y - 2 * TheItemDisplayer().Area().top;
  const double share = std::min(1.0, room / MeasureLongText(hint, width, 25 * mainScale, look).y);
  look.scale *= share;
  DrawLongTextShadow(canvas, {0.75 * display.x, display.y / 2}, hint, width, 25 * mainScale * share, look);
}

SlotCase& CreateSlotCase(EquipmentSlot slot, Vec2 at) { return RowOf(slot).create(at); }

std::span<const ItemType> RelicTypesFor(EquipmentSlot slot) {
  static constexpr std::array kSuit{ItemType::Suit};
  static constexpr std::array kHull{ItemType::Hull};
  static constexpr std::array kWeapon{ItemType::Mele, ItemType::Ranged};
  if (slot == EquipmentSlot::Suit) return kSuit;
  if (slot == EquipmentSlot::Hull) return kHull;
  return kWeapon;
}

int NewRelicsFor(EquipmentSlot slot) {
  int total = 0;
  for (const ItemType type : RelicTypesFor(slot)) total += TheInventory().NewAddons(type);
  return total;
}

CraftSection SectionOf(EquipmentSlot slot) {
  if (slot == EquipmentSlot::rUrivoWeapon) return CraftSection::rUrivo;
  return slot < EquipmentSlot::rUrivoWeapon ? CraftSection::PersonalGear : CraftSection::ShipParts;
}

}  // namespace kelvoran
