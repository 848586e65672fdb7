#include "progression/armory/body_buttons.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/game.h"
#include "core/toolkit/balances.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"
#include "planet/player/character.h"
#include "progression/armory/case_parent.h"
#include "progression/armory/depths.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_selection_menu.h"
#include "progression/armory/slot_case.h"
#include "space/player/ship.h"

namespace kelvoran {
namespace {

constexpr Vec2 kSize{300, 50};
// In crystal, for a body with no life left.
constexpr double kFullCost = 50;

// The foot of the cases' discs that stand above that box, across its width.
double DiscsFoot(const Rect& box) {
  double foot = std::numeric_limits<double>::lowest();
  for (const SlotCase& slotCase : TheWorld().All<SlotCase>()) {
    const Rect disc = slotCase.Bounds();
    if (disc.top < box.top && disc.left < box.right && disc.right > box.left)
      foot = std::max(foot, disc.bottom);
  }
  return foot;
}

template <class Body>
StatSheet StatsOf() {
  return GetPlayerStats(Body());
}

}  // namespace

const ArmoryBody kCharacterBody{
    "Personal Stats", StatsOf<obj_Char>, "Heal", "Heal: ", "Personal Hp: ", kGreen, &Crew::PlanetHp};
const ArmoryBody kShipBody{
    "Ship Stats", StatsOf<obj_Ship>, "Repair", "Repair: ", "Ship's Hp: ", kRed, &Crew::SpaceHp};

obj_PlayerInfo::obj_PlayerInfo(const ArmoryBody& body) : PressButton(kSize), body(body) {
  clickable = false;
  depth = armory_depth::kLeftHalf;
}

void obj_PlayerInfo::OnDraw(Canvas& canvas) { DrawFace(canvas, selected ? kGreen : kWhite, body.buttonText); }

void obj_PlayerInfo::OnPress() {
  if (IsInventoryOpen()) return OnPressBeside();
  ClickSound();
  if (std::exchange(selected, true)) return;
  UnselectCases();
  TheItemDisplayer().ShowSheet(std::string(body.buttonText), body.stats());
}

RestoreButton::RestoreButton(const ArmoryBody& body) : PressButton(kSize), body(body) {
  clickable = false;
  depth = armory_depth::kLeftHalf;
}

void RestoreButton::OnCreate() {
  PressButton::OnCreate();
  cost = Round(kFullCost - kFullCost * Hp());
}

void RestoreButton::OnDraw(Canvas& canvas) {
  const std::string price = ShownNumber(cost) + " Crystal";
  if (Hp() >= 1) {
    DrawFace(canvas, kDarkGrey, body.restoreLabel, kDarkGrey);
  } else if (confirm) {
    const Color rim = CrystalColor();
    DrawFace(canvas, rim, "Confirm " + price, CrystalColor());
  } else {
    DrawFace(canvas, kWhite, std::string(body.offerLabel) + price);
  }
  const std::string line = Line();
  TextLook look = LineLook();
  Vec2 at{x, y - 50 * mainScale};
  // The case above gives way up from its letters where a large GUI scale brings it down onto them. Should it
  // still reach them, the line gives way down by the least, its letters on the case's foot, and where that
  // leaves them no room above this button, it sets itself as large as the room lets it. A scale past the
  // slider's end, which a settings file may hold, can leave no room at all: then it keeps its own place
  // rather than turn over.
  const Vec2 size = MeasureText(line, look);
  const InkDepths ink = InkDepth(line, look);
  const double foot = DiscsFoot(Rect::Around(at, size.x, size.y));
  const double room = Bounds().top - foot;
  if (at.y - (size.y / 2) + ink.top < foot && room > 0) {
    const double share = std::min(1.0, room / (ink.bottom - ink.top));
    look.scale *= share;
    at.y = foot + (share * ((size.y / 2) - ink.top));
  }
  DrawTextBorder(canvas, at, line, look);
}

void RestoreButton::OnPress() {
  if (IsInventoryOpen() || Hp() >= 1) return OnPressBeside();
  ClickSound();
  if (!std::exchange(confirm, true)) return;
  SaveCrystal(-cost);
  TheState().*body.hp = 1;
}

double RestoreButton::Hp() const { return TheState().*body.hp; }

std::string RestoreButton::Line() const {
  return std::string(body.hpLabel) + ShownNumber(Hp() * 100) + " percent";
}

TextLook RestoreButton::LineLook() const {
  return {.color = body.hpColor, .scale = 0.9 * mainScale, .font = font_NormalBig};
}

double RestoreButton::LineTop() const {
  const std::string line = Line();
  const TextLook look = LineLook();
  return y - (50 * mainScale) - (MeasureText(line, look).y / 2) + InkDepth(line, look).top;
}

}  // namespace kelvoran
