#pragma once

#include <optional>

#include "core/places.h"
#include "home/maps/star_map_controls.h"

namespace kelvoran {

// A jump that the player could buy: to the linked wormhole that is selected.
struct WarpOffer {
  Sector sector;
  Vec2 wormhole;
  double warpJumpCost = 0;
};

// The sector map's WARP-JUMP button: one tap arms it, and the next pays and moves the ship.
class WarpJumpButton {
 public:
  WarpJumpButton();

  bool Holds(Vec2 point) const { return button_.Holds(point); }
  Rect Face() const { return button_.Face(); }
  // Whether the ship has jumped.
  bool Tap(const std::optional<WarpOffer>& offer);
  void Disarm() { warpJumpConfirm = false; }
  void Draw(Canvas& canvas, const StarMapControls& controls, const std::optional<WarpOffer>& offer) const;
  // Where the note beside it stands on the display.
  Rect NoteBox(const StarMapControls& controls, const std::optional<WarpOffer>& offer) const;

  // Where the sector map's notes begin, at GUI scale 1.
  static constexpr double kNotesLeft = 105;

 private:
  MapButton button_;
  bool warpJumpConfirm = false;
};

}  // namespace kelvoran
