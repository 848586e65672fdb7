#pragma once

#include <optional>
#include <string>

#include "core/game_object.h"

// A widget only moves its own value, which its row reads. None answers while a panel is open.
namespace kelvoran {

// The base of the option rows and their widgets. They keep the GUI scale at which they were made.
class obj_OptionsButton : public GameObject {
 public:
  // A row that would not fit at the GUI scale is made at a smaller one.
  explicit obj_OptionsButton(std::optional<double> scale = {}) : scale_(scale) {}

  void OnCreate() override;

 protected:
  double mainScale = 1;
  // The left edge of the label.
  double textX = 0;

 private:
  std::optional<double> scale_;
};

// A slider, whose position is the middle of its track.
class obj_Scroller : public obj_OptionsButton {
 public:
  obj_Scroller(double position, double width, double maxPosition);

  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // From 0 to maxPosition, and whole once it has been moved.
  double position;
  std::string text;

 private:
  Rect Track() const;
  double KnobReach() const;

  double width;
  double maxPosition;
  // Where the knob is while it is grabbed. Let go, it snaps to its value.
  std::optional<double> scrollX;
};

obj_Scroller& CreateScroller(Vec2 at, double position, double width = 400, double maximum = 100);

// A round box that a press switches.
class obj_CheckBox : public obj_OptionsButton {
 public:
  explicit obj_CheckBox(bool checked, std::optional<double> scale = {});

  void OnPointer(const PointerEvent& event) override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), 2 * Radius(), 2 * Radius()); }

  bool checkBox;

 private:
  double Radius() const { return 25 * mainScale; }
};

}  // namespace kelvoran
