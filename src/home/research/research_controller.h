#pragma once

#include <optional>

#include "home/base/admin_room_controller.h"
#include "home/research/research_page.h"
#include "hud/screen/badges.h"

namespace kelvoran {

// The research screen. Its left half is a grid of the kinds that have been researched, machines on one tab
// and creatures on the other, and its right half the page of the one selected. Either half scrolls.
class obj_ResearchController : public obj_AdminRoomControllerParent {
 public:
  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDrawScreen(Canvas& canvas) override;

 private:
  void BuildGrid();
  void Press(Vec2 at);
  void ChooseTab(ResearchType tab);
  void ClearSelection();
  void SelectIconAt(Vec2 at);
  void Drag(Vec2 at);
  // The half in which the pointer is.
  void Scroll(Vec2 pointer, double by);
  double TabBarHeight() const;
  // `badgeRight`: how far the badge on the tab reaches.
  void DrawTab(Canvas& canvas, ResearchType tab, double left, std::string_view label,
               double badgeRight) const;

  ResearchType selectedTab = ResearchType::Bio;
  std::optional<ResearchPage> page;
  // Set while a drag is under way.
  std::optional<double> prevMouseY;
  ResourceBadges badges;
};

// The laboratory has no door, and nothing in it but the way back.
class obj_LaboratoryController : public obj_AdminRoomControllerParent {};

}  // namespace kelvoran
