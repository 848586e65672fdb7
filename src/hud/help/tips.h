#pragma once

#include <string>
#include <string_view>

#include "core/vocabulary.h"

namespace kelvoran {

enum class TipTopic {
  Eclipse,
  Ulvarin,
  PlayerModes,
  Stealth,
  Speed,
  Combat,
  rUrivoModes,
  rUrivoAuto,
  rUrivoScout,
  rUrivoAttack,
  rUrivoGather,
  rUrivoProtect,
  ChangeWeapons,
};

// Pauses the level; the options room then opens the tip in a panel.
void ShowTip(TipTopic topic);
// The dot that offers one.
void DrawTip(Canvas& canvas, Vec2 at, double tipScale);

std::string WarpSpeedExplained();

// The red arrow with which the tutorial points at a control, backing away from it and jumping close again.
class TutorialArrow {
 public:
  // It stands `distance` from the target, in that direction. Each call moves the pulse on by a frame.
  void TextArrow(Canvas& canvas, Vec2 target, double direction, double distance,
                 std::string_view text = "Press");
  // All that the arrow and its words cover over their pulse.
  static Rect Reach(Vec2 target, double direction, double distance, std::string_view text = "Press");

 private:
  static constexpr int pressArrowCountMax = 24;
  int pressArrowCount = 0;
};

}  // namespace kelvoran
