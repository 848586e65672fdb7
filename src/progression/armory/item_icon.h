#pragma once

#include "core/toolkit/floating_motion.h"
#include "progression/armory/item_selection_menu.h"

namespace kelvoran {

// One record in the inventory overlay. A first press selects it. A second equips an item; for a relic it arms
// the attach, and a third pays for it. During a fusion a press only picks the relic or puts it back.
class obj_ItemIcon : public GameObject, public FloatingMotion {
 public:
  // The overlay takes its icons with it when it closes.
  obj_ItemIcon(const obj_ItemSelectionMenu& menu, int index);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), iconWidth, iconWidth); }

  bool Covers(Vec2 point) const { return Distance(point, Position()) < iconWidth / 2; }
  void Press();
  // Reads its record again, and goes if there is none.
  void Refresh();

  // As the mode draws it, but no wider than lets its disc clear its neighbours'.
  static double WidthIn(SelectionMenuMode mode);
  // How far above its place an icon of that width reaches, with its disc and its level.
  static double ReachAbove(double width);

  const int itemIndex;
  // Whether the grid was laid out with an icon in the row below this one, which the attach note keeps off.
  bool iconBelow = false;

 private:
  bool IsSelected() const;
  void Equip() const;
  void Attach() const;
  double CircleScale() const;
  void DrawCircles(Canvas& canvas) const;
  void DrawPicture(Canvas& canvas) const;
  void DrawLevel(Canvas& canvas) const;
  void DrawAttachNote(Canvas& canvas) const;
  static double LevelReach(double width);

  const obj_ItemSelectionMenu& menu;
  WornItem item;
  // It is in a slot, or on an item.
  bool blackBorder = false;
  bool confirmAttach = false;
  // The frames of wobble left; empty while it is not the selection.
  std::optional<int> ownPointerCount;
  double iconWidth = 0;
  double mainScale = 1;
};

// After the inventory has changed under the open overlay.
void RefreshItemIcons();

}  // namespace kelvoran
