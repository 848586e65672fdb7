#pragma once

#include <optional>
#include <string>

#include "core/game_object.h"
#include "core/palette.h"

namespace kelvoran {

enum class TextAnimation {
  // Drifts off on a curve, then shrinks away.
  Move,
  // Swells, and rides on its objective for as long as that lasts.
  Fix,
  // Shakes on the spot, then shrinks away slowly.
  Tremble,
};

struct FloatingLook {
  Font font = font_Bubble;
  TextAnimation animation = TextAnimation::Move;
  // The player, unless given.
  Handle<Instance> objective;
  double scale = 1.5;
  // What its drift and its trembling are rolled on: the running game's, unless given. Given dice must last
  // as long as the text.
  Random* dice = nullptr;
};

// As a floating text's colour: it flickers through the crystal colours.
inline constexpr std::nullopt_t kCrystalFlicker = std::nullopt;

// A word or number that shows at a point of the world for a moment. The over-layer draws them all, so that
// the night does not dim them.
class obj_ShowText : public GameObject {
 public:
  obj_ShowText(std::string text, std::optional<Color> color, const FloatingLook& look);

  void OnStep() override;

  std::string text;
  Color color;
  bool crystalColor;
  Font font;
  double scale;
  TextAnimation animation;
  Handle<Instance> objective;
  // Frames left at full size.
  double life = kSecond;

 private:
  void Start();
  void Age();
  void Animate();
  Random& Dice() const;

  Random* dice_;
  bool started_ = false;
  double shrinkStep_ = 0;
  double turnRate_ = 0;
  Vec2 anchor_;
};

obj_ShowText& ShowText(Vec2 at, std::string text, std::optional<Color> color, const FloatingLook& look = {});
// Those that are in view. For the over-layer's end-of-world pass.
void DrawFloatingTexts(Canvas& canvas);

}  // namespace kelvoran
