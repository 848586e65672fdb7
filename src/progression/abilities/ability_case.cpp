#include "progression/abilities/ability_case.h"

#include <algorithm>

#include "assets/sprites.h"
#include "core/ability_table.h"
#include "core/game.h"
#include "core/toolkit/sounds.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kRadius = 60;
constexpr double kInnerShare = 0.8;
// The small disc of an empty case, as a share of the radius, and its dark rim.
constexpr double kEmptyShare = 0.5;
constexpr double kEmptyRim = 2;
constexpr int kCasesAColumn = 5;
// What a case takes of its column at a GUI scale of 1: its disc picked up and, past the next one's, the foot
// of its name, with a little room between.
constexpr double kCaseHeight = 2 * kRadius + 12;

// The cases of a column stand a sixth of the height apart: at a large GUI scale a case grows only as far as
// keeps it clear of the next.
double CaseScale(Vec2 display) {
  return std::min(TheSettings().GlobalScale, display.y / (kCasesAColumn + 1) / kCaseHeight);
}

}  // namespace

obj_AbilityCase::obj_AbilityCase(int ID) : ID(ID) { clickable = true; }

void obj_AbilityCase::OnCreate() {
  mainScale = CaseScale(DisplaySize());
  radius = AbilityCaseRadius(DisplaySize());
  inRadius = kInnerShare * radius;
  index = TheState().AbilityCaseIndex.at(ID);
  Refresh();
}

void obj_AbilityCase::OnPointer(const PointerEvent& event) {
  if (event.kind != PointerEvent::Kind::Pressed || TheStage().OnPanel) return;
  if (Covers(event.inRoom)) Press();
}

void obj_AbilityCase::OnStep() { Refresh(); }

void obj_AbilityCase::OnDraw(Canvas& canvas) {
  if (!index) {
    canvas.Circle(Position(), (kEmptyShare * radius) + kEmptyRim, kBlack);
    canvas.Circle(Position(), kEmptyShare * radius, kGrey, kWhite);
    canvas.MarkButton(Rect::Around(Position(), radius + 4, radius + 4));
    return;
  }
  const double face = IsSelected() ? radius : inRadius;
  if (IsSelected()) {
    canvas.Circle(Position(), radius, kBlack, kCyan);
  } else {
    canvas.Circle(Position(), inRadius, kBlack, kWhite);
  }
  canvas.MarkButton(Rect::Around(Position(), 2 * face, 2 * face));
  canvas.Draw(icon, Position(), {.scale = mainScale});
  DrawTextBorder(canvas, Position() + Vec2{0, inRadius}, name, {.scale = mainScale});
}

bool obj_AbilityCase::IsSelected() const { return TheStage().CaseSelected == this; }

void obj_AbilityCase::Hold(std::optional<AbilityId> ability) {
  index = ability;
  Refresh();
}

void obj_AbilityCase::Refresh() {
  if (index == prevIndex) return;
  prevIndex = index;
  name = AbilityName(index);
  icon = AbilityIcon(index);
  sprite = icon ? icon : spr_AbilityCase;
  TheState().AbilityCaseIndex.at(ID) = index;
}

// The first press picks a filled case up; the next one puts it down, in exchange for what is there.
void obj_AbilityCase::Press() {
  Handle<obj_AbilityCase>& selected = TheStage().CaseSelected;
  obj_AbilityCase* from = selected.Get();
  if (from == nullptr) {
    if (!index) return;
    ClickSound();
    selected = this;
    return;
  }
  ClickSound();
  selected = {};
  if (from == this) return;
  const std::optional<AbilityId> moving = from->index;
  from->Hold(index);
  Hold(moving);
}

Vec2 AbilityCasePlace(int ID, Vec2 display) {
  // A case's rim touches the edge, at every GUI scale.
  const double inset = AbilityCaseRadius(display);
  const bool left = ID < kCasesAColumn;
  const int row = ID % kCasesAColumn;
  return {left ? inset : display.x - inset, display.y * (row + 1) / (kCasesAColumn + 1)};
}

double AbilityCaseRadius(Vec2 display) { return kRadius * CaseScale(display); }

double EmptyAbilityCaseRadius(Vec2 display) { return (kEmptyShare * AbilityCaseRadius(display)) + kEmptyRim; }

void CreateAbilityCases() {
  for (int ID = 0; ID < kAbilityCases; ++ID)
    TheWorld().Create<obj_AbilityCase>(AbilityCasePlace(ID, DisplaySize()), ID);
}

obj_AbilityCase* FindAbilityCase(int ID) {
  for (auto& abilityCase : TheWorld().All<obj_AbilityCase>()) {
    if (abilityCase.ID == ID) return &abilityCase;
  }
  return nullptr;
}

const obj_AbilityCase* FilledAbilityCaseAt(Vec2 point) {
  for (const auto& abilityCase : TheWorld().All<obj_AbilityCase>()) {
    if (abilityCase.index && abilityCase.Covers(point)) return &abilityCase;
  }
  return nullptr;
}

}  // namespace kelvoran
