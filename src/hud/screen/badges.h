#pragma once

#include <optional>

#include "core/vocabulary.h"

namespace kelvoran {

// Whether a screen draws its badges in display units or in room units.
enum class BadgePass { Screen, World };

// The player's resources, as the home screens show them: each an icon with its figure, sized by the GUI
// scale. Drawing one also tests the pointer, and a press on it opens a panel that explains the resource.
class ResourceBadges {
 public:
  explicit ResourceBadges(BadgePass pass = BadgePass::Screen) : pass_(pass) {}

  // Reseeds TheRandom() from the clock, so that it shimmers on a screen that is drawn from a fixed seed.
  void DrawCrystal(Canvas& canvas, Vec2 at, double size = 1) const;
  // Refined scrap.
  void DrawTech(Canvas& canvas, Vec2 at, double size = 1);
  // Essence.
  void DrawPower(Canvas& canvas, Vec2 at, double size = 1) const;
  void DrawChronian(Canvas& canvas, Vec2 at, double size = 1) const;
  // A line of text in place of an icon, with a trembling skull when the crystal would not pay for a respawn.
  void DrawRespawnCost(Canvas& canvas, Vec2 at, double scale = 1) const;

  // How far to the right of its place the scrap or the essence badge reaches with this figure: its icon, or
  // its figure if that is wider.
  static double Reach(double figure, double size = 1);
  // How far from its place a press still opens a badge's panel.
  static double PressRadius(double size = 1);

 private:
  // Where the pointer has just gone down, unless a panel is open.
  std::optional<Vec2> Press() const;
  bool IsPressed(Vec2 at, double scale) const;

  BadgePass pass_;
  double techRotation = 0;
};

// The essence symbol scrolling behind a round window with a cyan rim, 0.8 of `size` across.
void DrawEssenceDisc(Canvas& canvas, Vec2 at, double size);

// Any of the frames of an icon that shimmers.
double ShimmerFrame();

}  // namespace kelvoran
