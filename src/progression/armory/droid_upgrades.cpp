/*
 * Lists the droid's upgrades in the details panel and sells further levels for scrap. Selecting
 * the case writes one line for each entry of kUpgrades and makes a button for it, which keeps a
 * reference into that table and follows its line as the panel scrolls. The level is read from the
 * save whenever it is needed, so the text and the price agree once a purchase has been written.
 */
#include "progression/armory/droid_upgrades.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/droid/droid_parts.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/balances.h"
#include "core/toolkit/glossary.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "progression/armory/item_displayer.h"

namespace kelvoran {

struct DroidUpgrade {
  // The key of its level in the save text.
  std::string_view stat;
  Gloss glossaryKey;
  int row;
  std::string_view label;
  // Once anything has been bought.
  std::string_view labelAfter;
  // Percentages: at level 1, and for each level after it.
  double start = 0;
  double step = 20;

  // A level below 1 counts as 1, which keeps the price above zero and the bonus from falling below
  // its start.
  int Level() const { return std::max(SaveOpen()->ReadWhole("main", stat, 1), 1); }
};

namespace {

constexpr DroidUpgrade kUpgrades[] = {
    {kBoostingKey, Gloss::rUrivoShield, 4, "Shield: +", "Shield:  +", 20, 5},
    {kScoutingKey, Gloss::rUrivoScan, 6, "Scan: +", "Scan:  +"},
    {kGatheringKey, Gloss::rUrivoGather, 8, "Collect: +", "Collect: +"},
    {kHackingKey, Gloss::rUrivoHack, 10, "Hack: +", "Hack:  +"},
};
// The last upgrade sits in row 10, counted from 0, so the sheet needs at least 11 rows; a lower
// upgrade needs a larger sheet.
constexpr int kPanelRows = 11;
// Between one line of the upgrades and the next.
constexpr int kRowsApart = 2;
constexpr double kScrapPerLevel = 100;

void ShowLevels(std::string_view DroidUpgrade::*label) {
  StatSheet rows(kPanelRows);
  for (const DroidUpgrade& upgrade : kUpgrades) {
    // At level 3 the shield shows 20 + 2 * 5 = 30 %, and the scan, with the default start and
    // step, 0 + 2 * 20 = 40 %.
    const double bonus = upgrade.start + (upgrade.Level() - 1) * upgrade.step;
    rows.at(upgrade.row) = {std::string(upgrade.*label) + ShownNumber(bonus) + " %",
                            StatInfo(upgrade.glossaryKey)};
  }
  TheItemDisplayer().ShowRows(std::move(rows));
}

}  // namespace

void obj_rUrivoAntennaCase::OnDraw(Canvas& canvas) {
  canvas.Draw(spr_rUrivoAntennaFront, Position());
  DrawDisc(canvas, 5 * mainScale);
  DrawTextShadow(canvas, Position(), "Antenna", {.scale = 0.7 * mainScale});
}

void obj_rUrivoAntennaCase::Press() {
  if (IsSelected()) return;
  ClickSound();
  Select();
}

void obj_rUrivoAntennaCase::Unselect() {
  obj_CaseParent::Unselect();
  TheWorld().RemoveAll<obj_UpgraderUrivo>();
}

void obj_rUrivoAntennaCase::Select() {
  TakeSelection(true);
  ShowLevels(&DroidUpgrade::label);
  for (const DroidUpgrade& upgrade : kUpgrades) {
    // The height of 0 is only provisional, since OnCreate sets the real one through FollowRow.
    TheWorld().Create<obj_UpgraderUrivo>({DisplaySize().x / 2 + 150 * mainScale, 0}, upgrade);
  }
}

obj_UpgraderUrivo::obj_UpgraderUrivo(const DroidUpgrade& upgrade)
    : PressButton({250, 50}), upgrade(upgrade) {}

// Under its line and clear of the next, onto which a large GUI scale would otherwise lay it, lower and
// flatter by the least that clears both.
void obj_UpgraderUrivo::OnCreate() {
  PressButton::OnCreate();
  const obj_ItemDisplayer& panel = TheItemDisplayer();
  const double line = MeasureText("Shield: +20 %", {.scale = mainScale, .font = font_Label}).y;
  const double gap = panel.RowY(kRowsApart) - panel.RowY(0);
  // Capping the height at gap - line also keeps the lower limit of the clamp below from passing
  // the upper one, which std::clamp requires. With a line of 20, a gap of 90 and a height of 50,
  // the limits are 35 and 55, and a drop of 45 stands.
  height = std::min(height, gap - line);
  drop = std::clamp(45 * mainScale, (line + height) / 2, gap - ((line + height) / 2));
  FollowRow();
}

void obj_UpgraderUrivo::OnDraw(Canvas& canvas) {
  const std::string price = ShownNumber(Cost()) + " scrap";
  if (TheState().RefinedScrap < Cost()) {
    DrawFace(canvas, kDarkGrey, "Not enough scrap", kDarkGrey);
  } else if (confirm) {
    DrawFace(canvas, kRed, "Confirm for " + price);
  } else {
    DrawFace(canvas, kGreen, "Upgrade for " + price);
  }
}

void obj_UpgraderUrivo::OnPress() {
  // A button scrolled out of the panel treats the press as one beside it, which also drops a
  // pending confirmation.
  if (!visible) return OnPressBeside();
  if (TheState().RefinedScrap < Cost()) {
    WarningPopUp(TheState().PlayerTech < upgrade.Level() ? "We need to increase our tech level first boss."
                                                         : "Sorry boss, we do not have enough scrap.");
    return;
  }
  ClickSound();
  // The exchange yields the old value: the first press gets false and only arms the button, the
  // second gets true, disarms it and buys.
  if (std::exchange(confirm, !confirm)) Upgrade();
}

void obj_UpgraderUrivo::FollowRow() {
  const obj_ItemDisplayer& panel = TheItemDisplayer();
  y = panel.RowY(upgrade.row) + drop;
  // It shows only while the whole button lies inside the panel, not merely its middle.
  visible = y > panel.Area().top + height / 2 && y < panel.Area().bottom - height / 2;
}

void obj_UpgraderUrivo::Upgrade() {
  // The scrap must be paid before the level is written, because Cost reads the saved level: going
  // from 1 to 2 costs 100, but after the write it would be 200.
  SaveScrap(-Cost());
  SaveOpen()->WriteNumber("main", upgrade.stat, upgrade.Level() + 1.0);
  ShowLevels(&DroidUpgrade::labelAfter);
}

double obj_UpgraderUrivo::Cost() const { return upgrade.Level() * kScrapPerLevel; }

}  // namespace kelvoran
