#pragma once

#include "core/game_object.h"
#include "core/toolkit/floating_motion.h"
#include "home/research/research_entry.h"

namespace kelvoran {

// One specimen of the research screen's grid, afloat in its cell, with its level and its unread mark.
class obj_ResearchIcon : public GameObject, public FloatingMotion {
 public:
  obj_ResearchIcon(ResearchType type, const ResearchEntry& entry, double iconWidth);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  bool IsAt(Vec2 point) const { return Distance(point, Position()) < iconWidth / 2; }
  // Rings it, and marks its entry as read.
  void Select();

  const ResearchEntry& entry;
  bool selected = false;

 private:
  ResearchProgress& Progress() const;
  void MarkRead() const;
  void DrawRing(Canvas& canvas) const;
  void DrawLabels(Canvas& canvas) const;

  ResearchType type;
  double iconWidth;
  // Frames for which the ring still throbs.
  int ownPointerCount = 0;
};

}  // namespace kelvoran
