#pragma once

#include <optional>
#include <string>

#include "core/game_object.h"
#include "home/base/buttons.h"

// The right-hand half of the workshop: a row for each stat of the chosen design, on which points are bought,
// with the design's special above and the costs below. Its rows are empty while no design is chosen.
namespace kelvoran {

// An info dot that explains a stat or a special by its name. It has nothing to say for "none".
class obj_ItemCreationInfo : public obj_InfoButton {
 public:
  void OnCreate() override;
  void OnPointerOver(const PointerEvent& event) override;

  void SetName(std::string_view shown);

  std::string name = "none";
};

// The "!" beside the first row, while a design is chosen.
class obj_ItemExclamation : public obj_ItemCreationInfo {
 public:
  void OnCreate() override;
  void OnStep() override;
};

// "Special: " and the chosen design's trait, above the rows.
class obj_SpecialItemInfo : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  std::string name = "none";
  std::string text = "none";

 private:
  Handle<obj_ItemCreationInfo> dot;
};

// One row of the sheet; `row` 0 is the main stat. It makes its buttons while it has a stat to show.
class obj_PointsParent : public GameObject {
 public:
  obj_PointsParent(int row, bool last) : row(row), last(last) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  // The stat's name, or "none" while the row is empty.
  std::string Name() const;

  const int row;
  // It draws the column headers, and the last one the totals.
  bool First() const { return row == 0; }
  const bool last;

 private:
  void DrawTotals(Canvas& canvas) const;
  void RemoveButtons();

  Handle<obj_ItemCreationInfo> dot;
  Handle<obj_ItemExclamation> mainMark;
  Handle<GameObject> minus;
  Handle<GameObject> plus;
};

// Buys or sells a point of its row: at once on a press, and every fifth frame while it is held.
class PointsButton : public GameObject {
 public:
  PointsButton(int row, int step) : row(row), step(step) {}

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), 2 * radius, 2 * radius); }

  const int row;
  const int step;

 private:
  bool Usable() const;

  double radius = 20;
  bool held = false;
  // Frames to wait before the next point.
  int wait = 0;
};

class obj_MinusPoints : public PointsButton {
 public:
  explicit obj_MinusPoints(int row) : PointsButton(row, -1) {}
};

class obj_PlusPoints : public PointsButton {
 public:
  explicit obj_PlusPoints(int row) : PointsButton(row, +1) {}
};

}  // namespace kelvoran
