#pragma once

#include "core/game_object.h"
#include "core/toolkit/floating_motion.h"

namespace kelvoran {

// A rescued Chronian at play in the home dimension. It wanders about the screen, nearer and further by turns,
// and darts off into the distance with a giggle when it is tapped.
class obj_ChronianMenu : public GameObject, public FloatingMotion {
 public:
  // It turns toward `home` whenever it strays out of view.
  explicit obj_ChronianMenu(Vec2 home);

  void OnCreate() override;
  void OnPointerOver(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return GameObject::Bounds().Moved(floatingOffset); }

 private:
  void ChooseCourse();
  void TurnHomeward();

  Vec2 home;
  // Frames until its next change of course.
  double changeCount = 0;
};

// One for each Chronian in the ship, anywhere on the screen.
void CreateMenuChronians();

}  // namespace kelvoran
