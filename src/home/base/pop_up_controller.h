#pragma once

#include <optional>

#include "core/toolkit/pop_up.h"

namespace kelvoran {

// Shows a home screen's notices one at a time, in a box at the top that opens, stays for as long as its text
// takes to read, and closes. A tap on the box closes it early.
class obj_PopUpController : public PopUpQueue {
 public:
  // Frames that the box takes to open, and to close.
  static constexpr double loadTime = 4.8;
  // A notice stays for a second, and for as long as its letters take to read at this pace.
  static constexpr double kLettersPerSecond = 15;

  obj_PopUpController();

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnPointer(const PointerEvent& event) override;
  void OnStep() override;
  void OnDrawScreen(Canvas& canvas) override;

  const std::optional<PopUpEntry>& Shown() const { return shown; }

 private:
  static constexpr int kShowTimer = 0;

  void Show(PopUpEntry entry);
  // The box at that share of its full size.
  Rect Box(double share) const;

  std::optional<PopUpEntry> shown;
  double duration = 0;
  double fontScale = 1;
  double textWidth = 0;
  double textHeight = 0;
};

}  // namespace kelvoran
