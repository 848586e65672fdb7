#pragma once

#include <limits>
#include <string_view>

#include "core/ability_ids.h"
#include "core/game_object.h"
#include "core/scores/achievements.h"

namespace kelvoran {

// An ability in the skills room: a disc that shows whether it is known, new and learned, and sells its next
// level for essence. The first tap arms it and shows the price, the second buys; a tap anywhere else
// disarms it.
class obj_AbilityNode : public GameObject {
 public:
  explicit obj_AbilityNode(AbilityId index);

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), 2 * radius, 2 * radius); }

  bool Covers(Vec2 point) const { return Distance(point, Position()) < radius; }
  // Takes the level from the save text again.
  void ReadCount();

  const AbilityId index;
  bool known = false;
  bool active = false;
  // The level shown and sold.
  int count = 0;
  std::string_view name;
  Achievement achievement = Achievement::None;
  bool confirm = false;
  double radius = 0;
  // The highest that the new mark's letters may reach: the foot of the ruler's letters over the first row.
  double markCeiling = -std::numeric_limits<double>::infinity();

 private:
  void Tap();
  void Buy();
  void DrawFace(Canvas& canvas) const;
  void DrawLevel(Canvas& canvas, double top) const;
  void DrawMark(Canvas& canvas) const;

  double mainScale = 1;
};

// The "i" beside a known ability, which opens its info text for the level shown.
class obj_AdminInfo : public GameObject {
 public:
  obj_AdminInfo();

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnDraw(Canvas& canvas) override;
  Rect Bounds() const override { return Rect::Around(Position(), 2 * radius, 2 * radius); }

  double radius = 0;
};

// How far a node's disc reaches from its middle, with its rim, at this GUI scale.
double AbilityNodeRadius(double scale);

// Disarms every node and the reset but the one that has just been armed, for the pad, whose taps reach only
// the control that it rests on.
void DisarmSkillsBut(const Instance& armed);

}  // namespace kelvoran
