#pragma once

#include <vector>

#include "core/vocabulary.h"
#include "worldgen/planet_layout.h"

namespace kelvoran {

// The three by three squares of a planet that exist at a time, and their arithmetic on the torus.
class SquareWindow {
 public:
  // How far the character may stray from the middle square's centre. It is more than half a square, so that
  // walking along a border rebuilds nothing.
  static constexpr double margin = 900;

  struct Cell {
    Square square;
    // Where it lies in the room at present.
    Vec2 centre;
  };

  struct Move {
    // Not zero when the window has gone over the planet's edge: the whole world is to move by this.
    Vec2 wrap;
    // The cells to build; none if the window has stayed put.
    std::vector<Cell> fresh;
  };

  SquareWindow() = default;
  SquareWindow(int planetSize, Vec2 start);

  // Once a frame. The first call gives all nine cells.
  Move Follow(Vec2 character);

  Square PlayerSquare() const { return playerSquare; }
  Rect Limits() const { return Rect::Around(playerSquare.Centre(), 3 * kSquareSide, 3 * kSquareSide); }

 private:
  Square OnTorus(Square square) const;

  int size = 1;
  Square playerSquare;
  bool built_ = false;
};

}  // namespace kelvoran
