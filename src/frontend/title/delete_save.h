#pragma once

#include "core/game_object.h"

namespace kelvoran {

class obj_SaveButton;
class obj_TitleScreenController;

// The cross beside a slot that holds a game. One tap turns it red, and a second deletes the game.
class obj_DeleteSave : public GameObject {
 public:
  obj_DeleteSave(obj_TitleScreenController& title, obj_SaveButton& owner);

  void OnDrawScreen(Canvas& canvas) override;

  // Any tap: one elsewhere disarms it.
  void Tap(Vec2 point);

 private:
  Vec2 Place() const;
  void DeleteGame();

  obj_TitleScreenController& title;
  // It goes no sooner than its cross.
  obj_SaveButton& owner;
  double w;
  bool confirm = false;
};

}  // namespace kelvoran
