// What the ship and the character have in common in being drawn.

#include "actors/bases/allies.h"
#include "actors/player/figure.h"
#include "actors/player/player.h"
#include "core/toolkit/particles.h"
#include "core/toolkit/shadows.h"
#include "core/toolkit/texts.h"

namespace kelvoran {
namespace {

constexpr double kFaintAlpha = 0.5;
// Room for the longest weapon and the longest flame.
constexpr double kFigureSize = 700;

}  // namespace

void obj_Player::ChooseLook() {
  tint = kWhite;
  if (beaming) return;
  if (ethereal) tint = CrystalColor();
  alpha = ethereal || stealthMode ? kFaintAlpha : 1;
}

void obj_Player::DrawBodyAndDecoy(Canvas& canvas, bool withShadow) {
  LayFigure(canvas, Position(), 0, alpha, withShadow);
  if (const auto* twin = decoyObject.InPlay()) LayFigure(canvas, twin->Position(), 180, 1, withShadow);
  AdvanceShieldArcs();
}

// On a surface the parts fade as one picture, rather than showing through each other.
void obj_Player::LayFigure(Canvas& canvas, Vec2 at, double turn, double opacity, bool withShadow) const {
  const Rect box = Rect::Around(at, kFigureSize, kFigureSize);
  if (withShadow) {
    canvas.OnSurface(box, ShadowA * alpha, [&] {
      DrawFigure({.canvas = canvas, .centre = at + ShadowOffset(), .turn = turn, .silhouette = true});
    });
  }
  const auto draw = [&] { DrawFigure({.canvas = canvas, .centre = at, .turn = turn}); };
  if (opacity < 1) {
    canvas.OnSurface(box, opacity, draw);
  } else {
    draw();
  }
  DrawShieldArcs(canvas, at, turn);
}

void obj_Player::EmitJet(Vec2 at, double heading) const {
  ParticleType jet = TheParticles().PartPropulsion;
  jet.direction = {heading, heading, 0, 5};
  jet.speed = {spd / 2, spd / 2};
  jet.size = {0.3, 0.3, -0.01};
  PartSystemBelow().Burst(jet, at, 1);
}

}  // namespace kelvoran
