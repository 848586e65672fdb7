/*
 * Lays out the title's slots and passes taps and drags on to them. The static functions keep no
 * list of their own but work on the buttons and crosses that are in the world. A SlotList object
 * holds just the state of one pointer stroke, which EndStroke reads and clears.
 */
#include "frontend/title/slot_list.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/game.h"
#include "frontend/title/delete_save.h"
#include "frontend/title/save_button.h"
#include "frontend/title/title_screen.h"

namespace kelvoran {

void SlotList::Build(obj_TitleScreenController& title) {
  const TitleLayout& layout = title.layout;
  const int spare = title.summaries.Count();
  // The slot that was played last may have been deleted since.
  const int middle = std::min(TheSettings().SaveIndex, spare);
  // One button more than there are summaries: 3 slots in use give indices 0 to 3, and Of(3) is
  // empty. A SaveIndex of 5 would then put slot 3 in the middle.
  for (int index = 0; index <= spare; ++index) {
    const Vec2 at{layout.w / 2, layout.h / 2 + (index - middle) * layout.yStep};
    auto& button = TheWorld().Create<obj_SaveButton>(at, title, index);
    if (title.summaries.Of(index).HoldsAGame()) TheWorld().Create<obj_DeleteSave>({}, title, button);
  }
}

void SlotList::Clear() {
  TheWorld().RemoveAll<obj_DeleteSave>();
  TheWorld().RemoveAll<obj_SaveButton>();
}

void SlotList::Scroll(double distance) {
  for (auto& button : TheWorld().All<obj_SaveButton>()) button.y += distance;
}

void SlotList::Tap(Vec2 point) {
  std::vector<std::pair<obj_SaveButton*, std::optional<obj_SaveButton::Hit>>> hits;
  for (auto& button : TheWorld().All<obj_SaveButton>()) hits.emplace_back(&button, button.HitAt(point));
  for (auto& cross : TheWorld().All<obj_DeleteSave>()) cross.Tap(point);

  // A slot folds up before another unfolds, which so ends up in the very middle.
  for (const auto& [button, hit] : hits) {
    if (!hit) button->Disarm();
  }
  for (const auto& [button, hit] : hits) {
    // An earlier button may have chosen a game, which clears the list; hits found before that no
    // longer count.
    if (hit && button->IsInPlay()) button->Tap(*hit);
  }
}

void SlotList::Hold(double pointerY, double slack) {
  // The first call has no earlier height and moves nothing. With a slack of 10, heights 100, 106
  // and 112 add up to 12, so dragging starts at the third and shifts the list by that call's 6
  // alone.
  const double moved = pointerY - prevMouseY.value_or(pointerY);
  prevMouseY = pointerY;
  totalMouseDif += moved;
  if (std::abs(totalMouseDif) >= slack) scrolling = true;
  if (scrolling) Scroll(moved);
}

bool SlotList::EndStroke() { return std::exchange(*this, {}).scrolling; }

}  // namespace kelvoran
