/*
 * Draws the delete cross beside a save slot and turns two taps in a row into a deletion. The
 * stored game goes first, and only then do the cross and, at the end of the list, the slot's
 * button leave the screen.
 */
#include "frontend/title/delete_save.h"

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/shapes.h"
#include "frontend/title/save_button.h"
#include "frontend/title/title_screen.h"

namespace kelvoran {

obj_DeleteSave::obj_DeleteSave(obj_TitleScreenController& title, obj_SaveButton& owner)
    : title(title), owner(owner), w(title.layout.bH / 2) {
  depth = kSlotDepth;
}

// Worked out from the owner on each call, so the cross follows its slot when the slot moves.
Vec2 obj_DeleteSave::Place() const { return owner.Position() + Vec2{0.6 * title.layout.bW, 0}; }

void obj_DeleteSave::OnDrawScreen(Canvas& canvas) {
  const double scale = w / spr_DeleteCross.width;
  canvas.Draw(spr_DeleteCross, Place() + Vec2{5, 5}, {.scale = scale, .tint = kBlack});
  canvas.Draw(spr_DeleteCross, Place(), {.scale = scale, .tint = confirm ? kRed : kWhite});
  canvas.MarkScrolling(true);
  canvas.MarkButton(Rect::Around(Place(), w, w));
  canvas.MarkScrolling(false);
}

void obj_DeleteSave::Tap(Vec2 point) {
  const bool hit = PointInSquare(point, Place(), w / 2);
  if (hit && confirm) DeleteGame();
  // A hit that has just tried to delete also disarms, so after a failure it takes two new taps to
  // try again.
  confirm = hit && !confirm;
}

void obj_DeleteSave::DeleteGame() {
  const int index = owner.index;
  if (!title.summaries.Delete(index)) {
    ShowSlotTrouble();
    return;
  }
  Remove();
  // A slot still within the count keeps its button and loses just the cross. With index 2 and a
  // count of 2 left, button 2 goes and button 3 becomes 2, one step higher.
  if (index < title.summaries.Count()) return;

  // The list has grown shorter, and the spare slot takes this one's place.
  owner.Remove();
  for (auto& button : TheWorld().All<obj_SaveButton>()) {
    if (button.index < index) continue;
    --button.index;
    button.y -= title.layout.yStep;
  }
}

}  // namespace kelvoran
