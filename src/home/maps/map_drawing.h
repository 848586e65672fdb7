#pragma once

#include <string_view>

#include "core/palette.h"
#include "core/vocabulary.h"

// The strokes that the maps are drawn with.
namespace kelvoran {

class LabelRoom;

// The throb of a circle that has just been put somewhere. It dies away in a second.
class Pulse {
 public:
  void Start() { count_ = kFrames; }
  void Step();
  bool IsRunning() const { return count_ > 0; }
  // What the circle's size is multiplied by.
  double Factor() const;

 private:
  static constexpr int kFrames = 24;

  int count_ = 0;
};

void DrawMapCircle(Canvas& canvas, Vec2 at, double diameter, Color color);
// The same over its shadow, which lies that far down and to the right.
void DrawShadowedCircle(Canvas& canvas, Vec2 at, double diameter, Color color, double shadow = 5);
void DrawMapLabel(Canvas& canvas, Vec2 at, std::string_view text, double scale, Color color = kWhite,
                  Color border = kBlack);

// The name of something on a map, where it asks to stand.
struct MapLabel {
  Vec2 at;
  std::string_view text;
  double scale = 1;
  Color color = kWhite;
  Color border = kBlack;
};
// The same, moved up or down off the names set before it, if it must. One that names its owner keeps to where
// it stood in the frame before.
void DrawMapLabel(Canvas& canvas, const MapLabel& label, LabelRoom& room, const void* owner = nullptr);
// Across the whole view, through its centre.
void DrawCrossHairs(Canvas& canvas, double width, Color color);
// The label of a pointed button, set smaller if it would be wider than `room`.
void DrawButtonLabel(Canvas& canvas, Vec2 at, std::string_view text, double scale, double room,
                     Color color = kWhite);

// The player as the star maps show them: the ship's hull in space, the character on a planet.
void DrawPlayerFigure(Canvas& canvas, Sprite figure, Vec2 at, double width);
Sprite PlayerFigure();

}  // namespace kelvoran
