#pragma once

#include "core/game_object.h"

namespace kelvoran {

// Gives back every essence point that is spent, for crystal: all levels go and the hotbar empties. It asks
// for a second tap, and shows itself only while there is something to give back.
class obj_ResetAbilities : public GameObject {
 public:
  obj_ResetAbilities();

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), width, height); }

  bool confirm = false;
  // In crystal, worked out every frame.
  double cost = 0;

 private:
  void Tap();
  void Reset() const;

  double width = 0;
  double height = 0;
  double mainScale = 1;
};

}  // namespace kelvoran
