#include "progression/armory/item_displayer.h"

#include <algorithm>
#include <utility>

#include "actors/items/inventory.h"
#include "assets/sprites.h"
#include "core/toolkit/buttons.h"
#include "core/toolkit/info_panel.h"
#include "core/toolkit/texts.h"
#include "progression/armory/depths.h"
#include "progression/armory/item_details.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory_state.h"

namespace kelvoran {
namespace {

constexpr double kRowsOnDisplay = 15;
// They lie above the panel's top edge.
constexpr int kBlankRows = 2;

// At GUI scale 1.
constexpr double kFirstScroll = 25;
constexpr double kDotColumn = 50;
constexpr double kTextColumn = 75;
constexpr double kRightMargin = 35;
constexpr double kDotSize = 30;
constexpr double kDotReach = 25;

}  // namespace

void obj_ItemDisplayer::OnCreate() {
  const Vec2 display = DisplaySize();
  depth = armory_depth::kBackground;
  mainScale = TheSettings().GlobalScale;
  rowHeight = display.y / kRowsOnDisplay;
  area = {display.x / 2, 120 * mainScale, display.x - 105 * mainScale, display.y - 60 * mainScale};
}

void obj_ItemDisplayer::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed) return;
  for (int row = 0; row < std::ssize(rows) && !TheStage().OnPanel; ++row) {
    const StatLine& line = rows[row];
    if (line.info.empty() || Distance(event.inRoom, DotPlace(row)) >= kDotReach * mainScale) continue;
    ShowInfo(line.stat, line.info);
  }
}

void obj_ItemDisplayer::OnStep() {
  const std::optional<int> selected = TheArmory().SelectedItem;
  if (std::exchange(itemId, selected) != selected && selected) ShowRecord(*selected);

  const double moved = scroll.Drag() + scroll.Wheel();
  if (!rows.empty() && !TheStage().OnPanel) yScroll += moved;
}

void obj_ItemDisplayer::OnDraw(Canvas& canvas) {
  if (rows.empty()) return;
  const double inset = 5 * mainScale;
  DrawRoundRect(canvas, area.Centre() - Vec2{inset, inset} / 2, area.Width() - inset, area.Height() - inset,
                kWhite);
  const double margin = Margin();
  for (int row = 0; row < std::ssize(rows); ++row) {
    if (RowY(row) > area.top + margin && RowY(row) < area.bottom - margin) DrawRow(canvas, row);
  }
}

void obj_ItemDisplayer::Clear() {
  rows.clear();
  itemId.reset();
  yScroll = 0;
}

void obj_ItemDisplayer::ShowPreview(const obj_Item& item) {
  TheArmory().SelectedItem.reset();
  BeginBlocks();
  DescribeItem(rows, item);
}

void obj_ItemDisplayer::ShowSheet(std::string title, const StatSheet& sheet) {
  TheArmory().SelectedItem.reset();
  BeginBlocks();
  // No blank line comes first, so the title needs a push to stand where an item's does.
  yScroll += rowHeight;
  rows.push_back({std::move(title), ""});
  rows.insert(rows.end(), sheet.begin(), sheet.end());
}

void obj_ItemDisplayer::ShowRows(StatSheet newRows) {
  TheArmory().SelectedItem.reset();
  rows = std::move(newRows);
}

// Beside the inventory an item and its relic are shown apart; otherwise a worn item is shown as it acts.
void obj_ItemDisplayer::ShowRecord(int index) {
  Inventory inventory = TheInventory();
  BeginBlocks();
  inventory.MarkSeen(index);
  std::optional<obj_Item> item = inventory.Item(index);
  if (!IsInventoryOpen() && inventory.IsEquiped(index)) item = inventory.Merged(index);
  if (!item) return;
  DescribeItem(rows, *item);

  const std::optional<int> link = item->IsRelic() ? inventory.GetItem(index) : inventory.GetAddon(index);
  if (!link || !IsInventoryOpen()) return;
  if (const auto linked = inventory.Item(*link)) DescribeItem(rows, *linked, "Attached to ");
}

void obj_ItemDisplayer::BeginBlocks() {
  rows.assign(kBlankRows, {});
  yScroll = FirstScroll();
}

double obj_ItemDisplayer::Margin() const { return 0.05 * area.Width(); }

// The title, the first row with a text, stands at the panel's top. Where a large GUI scale brings the top
// down past it, the rows start lower, by the least that sets the whole title inside the band in which rows
// are drawn.
double obj_ItemDisplayer::FirstScroll() const {
  const double title = kBlankRows + 1;
  const double halfLine = MeasureText("Ag", {.scale = mainScale, .font = font_Label}).y / 2;
  return std::max(kFirstScroll * mainScale, area.top + Margin() + halfLine - (rowHeight * title));
}

Vec2 obj_ItemDisplayer::DotPlace(int row) const { return {area.left + kDotColumn * mainScale, RowY(row)}; }

void obj_ItemDisplayer::DrawRow(Canvas& canvas, int row) const {
  const StatLine& line = rows[row];
  if (line.stat.empty()) return;
  const double left = area.left + kTextColumn * mainScale;
  const double room = area.right - kRightMargin * mainScale - left;
  const double scale = std::min(mainScale, room / MeasureText(line.stat, {.font = font_Label}).x);
  DrawTextShadow(canvas, {left, RowY(row)}, line.stat,
                 {.scale = scale, .font = font_Label, .align = kMiddleLeft});
  if (line.info.empty()) return;
  canvas.Draw(spr_SmallInfo, DotPlace(row), {.scale = kDotSize * mainScale / spr_SmallInfo.width});
}

obj_ItemDisplayer& TheItemDisplayer() { return *TheWorld().First<obj_ItemDisplayer>(); }

void ClearItemDisplayer() { TheItemDisplayer().Clear(); }

void SelectItem(std::optional<int> index) {
  TheArmory().SelectedItem = index;
  ClearItemDisplayer();
}

}  // namespace kelvoran
