#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/toolkit/modal_panel.h"

namespace kelvoran {

// The reading panel of every help, briefing and warning: a column down the middle half of the screen, which
// the wheel or a drag scrolls and a tap beside it closes.
class obj_InfoPanel : public ModalPanel {
 public:
  obj_InfoPanel(std::string_view title, std::string_view text, std::optional<bool> swallowRelease);

  void OnCreate() override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDrawScreen(Canvas& canvas) override;

  const std::string title;
  const std::string text;
  // The scroll offset, from -maxTextHeight up to 0, which shows the top.
  double textHeight = 0;
  double maxTextHeight = 0;

 private:
  void Drag(Vec2 pointer);
  void Release(Vec2 pointer);
  void ScrollBy(double amount);

  double mainScale = 1;
  std::optional<bool> negateRelease;
  // Set while a drag is under way.
  std::optional<double> prevMouseY;
};

// Opens a panel. One that is opened by a press beside its column ignores the release of that press;
// `swallowRelease` decides that instead when it is given.
obj_InfoPanel& ShowInfo(std::string_view title, std::string_view text,
                        std::optional<bool> swallowRelease = {});

}  // namespace kelvoran
