#include "progression/workshop/creation_buttons.h"

#include <array>
#include <cmath>
#include <span>

#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory_state.h"
#include "progression/workshop/design_news.h"
#include "progression/workshop/workshop_controller.h"

namespace kelvoran {
namespace {

using enum CraftKind;

struct SectionRow {
  CraftSection section;
  // Its kind buttons, left to right.
  std::span<const CraftKind> kinds;
  // The rows of the sheet that it builds at once; none waits for a kind.
  int sheetRows = 0;
  // The droid's section lists its designs straight away, in the kinds' row, and a press on one of them
  // empties the sheet first.
  bool listsDesigns = false;
};

constexpr std::array kGearKinds{BigWeapon, SmallWeapon, Suit};
constexpr std::array kShipKinds{BigGun, SmallGun, Hull};

// Left to right.
constexpr std::array<SectionRow, 3> kSectionTabs{{
    {CraftSection::PersonalGear, kGearKinds},
    {CraftSection::ShipParts, kShipKinds, 5},
    {CraftSection::rUrivo, {}, 4, true},
}};

const SectionRow& RowOf(CraftSection section) {
  for (const SectionRow& row : kSectionTabs) {
    if (row.section == section) return row;
  }
  return kSectionTabs.front();
}

// Between two designs, at GUI scale 1.
constexpr double kDesignGap = 20;

// A quarter, a half and three quarters of the width.
double QuarterX(int place) { return DisplaySize().x * (place + 1) / 4; }

template <class Button>
void RemoveAll() {
  for (auto& button : TheWorld().All<Button>()) button.Remove();
}

// Spread evenly across the screen, the tips of the first and the last on its edges. A row too long for the
// screen at this GUI scale has narrower buttons, with room for a "!" between them. Returns the first.
Instance* PlaceDesigns(CraftKind kind, double y) {
  const std::span<const CraftingTemplate> designs = TemplatesOf(kind);
  const double s = TheSettings().GlobalScale;
  const double count = std::max<double>(std::ssize(designs), 1);
  const double width = std::min(150 * s, (DisplaySize().x - kDesignGap * s * (count - 1)) / count);
  const double margin = width / 2;
  const double step = (DisplaySize().x - 2 * margin) / std::max(count - 1, 1.0);
  Instance* first = nullptr;
  for (int place = 0; place < std::ssize(designs); ++place) {
    auto& button = TheWorld().Create<obj_DesignCreationButton>({margin + place * step, y}, designs[place]);
    button.width = width;
    if (first == nullptr) first = &button;
  }
  return first;
}

void UnmarkAll() {
  for (auto& kind : TheWorld().All<obj_KindCreationButton>()) kind.chosen = false;
}

}  // namespace

obj_CreationSectionParent::obj_CreationSectionParent(CraftSection section)
    : PressButton({300, 100}), TYPEID(section) {}

void obj_CreationSectionParent::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed || !Covers(event.inRoom)) return;
  // The tabs answer beside an open panel, but a press on the panel's own column is the panel's.
  const double fromMiddle = std::abs(event.at.x - DisplaySize().x / 2);
  if (TheStage().OnPanel && fromMiddle < DisplaySize().x / 4) return;
  OnPress();
}

void obj_CreationSectionParent::OnStep() {
  if (!build) return;
  build = false;
  BuildContent();
}

void obj_CreationSectionParent::OnDraw(Canvas& canvas) {
  const Color color = chosen ? kGreen : kWhite;
  if (chosen) canvas.Circle(Position(), 0.45 * width, {kGreen, 0.25}, {kGreen, 0});
  DrawFace(canvas, color, SectionName(TYPEID), color, 1.5);
  const double nameWidth =
      MeasureText(SectionName(TYPEID), {.scale = LabelScale(SectionName(TYPEID), 1.5), .font = font_Normal})
          .x;
  if (NewDesigns(TYPEID) > 0) DrawNewMark(canvas, {x + nameWidth / 2 + 15 * mainScale, y});
}

void obj_CreationSectionParent::Choose() {
  for (auto& tab : TheWorld().All<obj_CreationSectionParent>()) tab.chosen = false;
  chosen = true;
  build = true;
}

void obj_CreationSectionParent::OnPress() {
  if (chosen) return;
  PlayEffect(snd_Tab);
  Choose();
  TheWorkshop().section = TYPEID;
  TheArmory().ArmoryTab = TYPEID;
  RemoveAll<obj_EquipmentCreationParent>();
  ClearItemCreation();
}

void obj_CreationSectionParent::BuildContent() const {
  const SectionRow& row = RowOf(TYPEID);
  const WorkshopLayout layout;
  Instance* first = nullptr;
  for (int place = 0; place < std::ssize(row.kinds); ++place) {
    auto& kind =
        TheWorld().Create<obj_KindCreationButton>({QuarterX(place), layout.kindsY}, row.kinds[place]);
    if (first == nullptr) first = &kind;
  }
  if (row.sheetRows > 0) CreateCreationButtons(row.sheetRows);
  if (row.listsDesigns) first = PlaceDesigns(CraftKind::rUrivo, layout.kindsY);

  MenuCursor& pad = TheStage();
  pad.Cursor = pad.FirstCursor = first;
  pad.BackRoom = rm_Equipment;
}

obj_EquipmentCreationParent::obj_EquipmentCreationParent(std::string_view name)
    : PressButton({150, 50}), name(name) {}

void obj_EquipmentCreationParent::OnDraw(Canvas& canvas) {
  const Color color = !IsAvailable() ? kDarkGrey : IsChosen() ? kGreen : kWhite;
  DrawFace(canvas, color, name, color);
  if (IsNew()) DrawNewMark(canvas, {x + 0.5 * width + 8 * mainScale, y});
}

obj_KindCreationButton::obj_KindCreationButton(CraftKind kind)
    : obj_EquipmentCreationParent(InfoOf(kind).label), CASEID(kind) {}

void obj_KindCreationButton::OnPress() {
  PlayClick();
  UnmarkAll();
  chosen = true;
  ResetItemCreation();
  RemoveAll<obj_DesignCreationButton>();
  const CraftKindInfo& kind = InfoOf(CASEID);
  if (kind.TYPEID == CraftSection::PersonalGear) CreateCreationButtons(kind.rows);
  PlaceDesigns(CASEID, WorkshopLayout().designsY);
}

bool obj_KindCreationButton::IsNew() const { return NewDesigns(CASEID) > 0; }

obj_DesignCreationButton::obj_DesignCreationButton(const CraftingTemplate& design)
    : obj_EquipmentCreationParent(design.name), design(design) {}

void obj_DesignCreationButton::OnPress() {
  if (RowOf(design.TYPEID()).listsDesigns) ResetItemCreation();
  if (!IsResearched(design)) {
    WarningPopUp("We have not researched this technology yet boss.");
    return;
  }
  PlayClick();
  MarkDesignSeen(design);
  TheWorkshop().chosen.emplace(design);
}

bool obj_DesignCreationButton::IsChosen() const {
  const std::optional<CraftingOrder>& chosen = TheWorkshop().chosen;
  return chosen && &chosen->Design() == &design;
}

bool obj_DesignCreationButton::IsNew() const { return IsNewDesign(design); }

bool obj_DesignCreationButton::IsAvailable() const { return IsResearched(design); }

}  // namespace kelvoran
