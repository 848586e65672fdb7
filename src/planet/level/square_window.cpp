/*
 * Keeps track of the middle square of the window and, when the character strays past the margin,
 * moves it one square per axis and lists the cells that have come in.
 */
#include "planet/level/square_window.h"

#include <cmath>

namespace kelvoran {
namespace {

// -1, 0 or 1 squares.
int StepAfter(double strayed) {
  return std::abs(strayed) > SquareWindow::margin ? static_cast<int>(Sign(strayed)) : 0;
}

}  // namespace

SquareWindow::SquareWindow(int planetSize, Vec2 start) : size(planetSize) {
  const Vec2 squares = (start - kPlanetCentre) / kSquareSide;
  playerSquare = {RoundToInt(squares.x), RoundToInt(squares.y)};
}

SquareWindow::Move SquareWindow::Follow(Vec2 character) {
  const Vec2 strayed = character - playerSquare.Centre();
  const Square step{StepAfter(strayed.x), StepAfter(strayed.y)};
  const Square reached{playerSquare.x + step.x, playerSquare.y + step.y};
  playerSquare = OnTorus(reached);

  Move move{.wrap = playerSquare.Centre() - reached.Centre()};
  for (const int column : {-1, 0, 1}) {
    for (const int row : {-1, 0, 1}) {
      // A straight step brings in three cells, a diagonal one five.
      const bool entering = (column != 0 && column == step.x) || (row != 0 && row == step.y);
      if (built_ && !entering) continue;
      const Square cell{playerSquare.x + column, playerSquare.y + row};
      // The square names the place on the planet, while the centre is left unwrapped, so that the
      // cell adjoins its neighbours.
      move.fresh.push_back({OnTorus(cell), cell.Centre()});
    }
  }
  built_ = true;
  return move;
}

Square SquareWindow::OnTorus(Square square) const {
  const int period = 2 * size + 1;
  // For size 2, index 3 becomes -2. The second period keeps negative remainders in range: -3
  // becomes 2.
  const auto wrap = [&](int index) { return ((index + size) % period + period) % period - size; };
  return {wrap(square.x), wrap(square.y)};
}

}  // namespace kelvoran
