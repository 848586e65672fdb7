#pragma once

#include <optional>

#include "core/game_object.h"

namespace kelvoran {

// A round control in the armory's left half. At most one is selected, by a press or by the pad's cursor
// coming to rest on it.
class obj_CaseParent : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;
  Rect Bounds() const override { return Rect::Around(Position(), 2 * radius, 2 * radius); }

  // How far from its centre a press counts.
  virtual double Reach() const { return radius; }
  virtual void Press() = 0;
  // The inventory index of what it holds.
  virtual std::optional<int> ItemId() const { return std::nullopt; }
  virtual void Unselect() { selected = false; }
  // The same, its picture playing back to its first frame.
  virtual void Fold() { Unselect(); }

  bool IsSelected() const { return selected; }

 protected:
  // Takes the selection and the details panel from every other case.
  virtual void Select() { TakeSelection(false); }
  void TakeSelection(bool fold);
  void DrawDisc(Canvas& canvas, double border) const;

  double mainScale = 1;
  double radius = 0;

 private:
  bool selected = false;
};

// Gives a press to the armed ring that it lies in, or else to the nearest case within reach. The cases
// overlap, and one press must never work two of them.
void PressCases(Vec2 at);
void UnselectCases();
obj_CaseParent* SelectedCase();

}  // namespace kelvoran
