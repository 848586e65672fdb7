#pragma once

#include <optional>

#include "core/palette.h"
#include "core/vocabulary.h"

namespace kelvoran {

class obj_AliveParent;

// One frame's lights. Each is a mask that is added to the picture, the brighter the darker the night.
struct Lighting {
  // A beam that lights the way, and the fainter light of what merely shines.
  void Lamp(Sprite mask, Vec2 at, SpriteStyle style) const;
  void Glow(Sprite mask, Vec2 at, SpriteStyle style) const;
  // A round glow on a body, that many times its own scale.
  void Halo(const Instance& body, double size, Color color) const;
  // A machine's signal lamp, which shows by day too.
  void Bulb(Vec2 at, Color color, double size = 0.5) const;
  // Two of them on the blink, to either side, at that share of the body's half-height.
  void SideBulbs(const Instance& body, double spread, double size = 0.5) const;

  // What shines alike in space and on a planet.
  void LightGhosts() const;
  void LightExplosions() const;
  void LightShots() const;

  Canvas& canvas;
  double lightAlpha = 0;
  // The breathing of whatever glows.
  double glowScale = 1;
  // The colour of the machines' lamps, while they are lit.
  std::optional<Color> blink;
};

void DrawPlanetLights(const Lighting& light);
void DrawSpaceLights(const Lighting& light);

}  // namespace kelvoran
