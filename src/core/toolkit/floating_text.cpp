/*
 * Shows short texts in the world. ShowText creates the object; its first step runs Start, which
 * fixes the rates from the scale and animation of that moment, and then each step runs Age before
 * Animate. DrawFloatingTexts draws them apart from the stepping.
 */
#include "core/toolkit/floating_text.h"

#include <utility>

#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/texts.h"

namespace kelvoran {

obj_ShowText::obj_ShowText(std::string text, std::optional<Color> color, const FloatingLook& look)
    : text(std::move(text)),
      color(color.value_or(kWhite)),
      crystalColor(!color),
      font(look.font),
      scale(look.scale),
      animation(look.animation),
      objective(look.objective),
      dice_(look.dice) {}

void obj_ShowText::OnStep() {
  // Not at its creation, so that whoever made it may still change it.
  if (!std::exchange(started_, true)) Start();
  Age();
  Animate();
  if (crystalColor) color = CrystalColor();
}

void obj_ShowText::Start() {
  switch (animation) {
    case TextAnimation::Move:
      // Twelve steps take the text from full size to nothing once its life is over: a scale of 1.5
      // shrinks by 0.125 a step.
      shrinkStep_ = scale / 12;
      speed = Dice().Real(0.5, 1.5);
      direction = Dice().Real(360);
      friction = 0.01;
      turnRate_ = Dice().Real(-1, 1);
      break;
    case TextAnimation::Fix:
      shrinkStep_ = scale / 20;
      // A level's camera follows the player.
      if (!objective.IsSet()) objective = TheWorld().CurrentScenery().follow;
      break;
    case TextAnimation::Tremble:
      shrinkStep_ = scale * 0.02;
      // Each shake is measured from here, not from the last position, so that the text does not
      // wander off.
      anchor_ = Position();
      break;
  }
}

void obj_ShowText::Age() {
  if (life > 0) {
    --life;
    return;
  }
  scale -= shrinkStep_;
  if (scale <= kTolerance) Remove();
}

void obj_ShowText::Animate() {
  switch (animation) {
    case TextAnimation::Move:
      direction -= turnRate_;
      break;
    case TextAnimation::Fix:
      if (const Instance* host = objective.InPlay()) {
        // While life lasts, the text grows by a twentieth of its first scale a frame. Afterwards
        // Age takes off the same step just before, so the size holds until the host goes.
        scale += shrinkStep_;
        MoveTo(host->Position());
      } else {
        Remove();
      }
      break;
    case TextAnimation::Tremble:
      angle = Dice().Real(-3, 3);
      x = anchor_.x - 5 + Dice().Real(5);
      y = anchor_.y - 5 + Dice().Real(5);
      break;
  }
}

// With dice of its own, the text's motion takes no draws from TheRandom.
Random& obj_ShowText::Dice() const { return dice_ != nullptr ? *dice_ : TheRandom(); }

obj_ShowText& ShowText(Vec2 at, std::string text, std::optional<Color> color, const FloatingLook& look) {
  return TheWorld().Create<obj_ShowText>(at, std::move(text), color, look);
}

void DrawFloatingTexts(Canvas& canvas) {
  canvas.MarkEffects(true);
  for (const auto& shown : TheWorld().All<obj_ShowText>()) {
    if (!CoorOnView(shown.Position())) continue;
    DrawTextShadow(canvas, shown.Position(), shown.text,
                   {.color = shown.color, .scale = shown.scale, .angle = shown.angle, .font = shown.font});
  }
  canvas.MarkEffects(false);
}

}  // namespace kelvoran
