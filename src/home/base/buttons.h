#pragma once

#include <optional>
#include <string>

#include "core/game_object.h"
#include "core/palette.h"

// The widgets that the home screens share. None of them answers while a panel is open.
namespace kelvoran {

// Clicks when its own sprite is pressed.
class obj_ButtonParent : public GameObject {
 public:
  obj_ButtonParent();

  void OnPointerOver(const PointerEvent& event) override;

  Sound clickSound;

 protected:
  void PlayClick() const;
};

// A button in the game's pointed shape. It takes the GUI scale as it is made, and answers only where the
// pointer falls inside its shape.
class RomboidParent : public obj_ButtonParent {
 public:
  void OnCreate() override;
  void OnPointerOver(const PointerEvent& /*event*/) override {}
  Rect Bounds() const override { return Rect::Around(Position(), width, height); }

  bool Covers(Vec2 point) const;

  double width;
  double height;

 protected:
  // The size is given at GUI scale 1.
  explicit RomboidParent(Vec2 size);

  // The GUI scale when it was made.
  double mainScale = 1;
};

// A labelled pointed button, which acts when the pointer is released on it.
class RomboidButton : public RomboidParent {
 public:
  explicit RomboidButton(std::string text, Vec2 size = {300, 100});

  void OnPointer(const PointerEvent& event) override;
  void OnDraw(Canvas& canvas) override;

  std::string text;
  // A callout to the right of it, which stays short of the edge when one is given.
  std::string tip;
  std::optional<double> calloutEdge;
  Color borderColor = kBlack;

 protected:
  virtual void OnTap() = 0;

  // Of the label and the callout above the centre, as a share of the height.
  double labelLift = 0;
  Canvas::Press press = Canvas::Press::Face;
};

// Leads to another home screen.
class obj_GoToAdminButton : public RomboidButton {
 public:
  explicit obj_GoToAdminButton(std::string text = "none", std::optional<Room> rm = {});

  std::optional<Room> rm;

 protected:
  void OnTap() override;
};

// The red arrow in the corner, for which Backspace will do as well. It keeps the GUI scale that it was made
// at, as its place does, though the options change the scale while it waits.
class obj_AdminBack : public GameObject {
 public:
  void OnCreate() override;
  void OnKeyReleased(Key key) override;
  void OnPointerOver(const PointerEvent& event) override;
  void OnDraw(Canvas& canvas) override;

 protected:
  // As a rule it leaves the home dimension.
  virtual void GoBack();

  double mainScale = 1;
};

// The top right corner, and an arrow there.
Vec2 BackArrowPlace();
obj_AdminBack& CreateAdminBack();

// An "i" that opens an info panel. It is hidden while it has nothing to say.
class obj_InfoButton : public GameObject {
 public:
  obj_InfoButton();

  void OnPointerOver(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  std::string title;
  std::optional<std::string> content;
  bool selected = false;
};

}  // namespace kelvoran
