#include "playtest/tour/areas.h"

namespace playtest {

void TourTitle(Tour& tour) {
  kelvoran::Driver game(Tour::Rendered());
  game.Step(36);
  tour.Shoot(game, "banner");
}

}  // namespace playtest
