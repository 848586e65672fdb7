/*
 * Photographs the home room, its briefing and its research screens in a single running game that
 * starts from a well-advanced state. Every shot builds on the taps before it: the briefing is left
 * by a tap beside its panel before research opens, and the Essence page is chosen before one of
 * its entries.
 */
#include "core/game.h"
#include "playtest/tour/areas.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

constexpr Vec2 kBesidePanel{40, 540};
constexpr int kRingSettles = 26;

void MakeVeteran(GameState& state) {
  state.Time = 20 * kMinute;
  state.SunTimeToEclipse = 26 * kMinute;
  state.ChroniansInShip = 4;
  state.PlayerPower = state.PointsLeft = 3;
  state.RefinedScrap = 1250;
  state.NewRangedAddons = 3;
  state.DiscoveredType = {4, 7, 1};
  state.ResearchUncheckedTotal = 6;
  state.bio.fill({.level = 3, .unchecked = true});
  state.tech.fill({.level = 2, .unchecked = true});
}

void OpenEntry(Driver& game, int column, int row) {
  // Both coordinates are multiples of a sixth of the display's width, the row as well, so the grid
  // is square: on a display 1200 wide, column 1 of row 0 is tapped at (400, 200).
  game.Tap(Vec2{column + 1.0, row + 1.0} * (DisplaySize().x / 6));
  game.Step(kRingSettles);
}

}  // namespace

void TourHome(Tour& tour) {
  Play game({.prepare = MakeVeteran, .room = rm_Admin, .driver = Tour::Rendered()});
  game.Step(30);
  tour.Shoot(game, "hub");
  Tour::Tap(game, "Mission Briefing");
  tour.Shoot(game, "briefing");
  game.Tap(kBesidePanel);

  Tour::Tap(game, "RESEARCH");
  game.Step(40);
  tour.Shoot(game, "arrival");
  OpenEntry(game, 0, 0);
  tour.Shoot(game, "droid");
  OpenEntry(game, 1, 0);
  Tour::Tap(game, "Stats");
  tour.Shoot(game, "ship-stats");

  Tour::Tap(game, "Essence");
  OpenEntry(game, 0, 1);
  tour.Shoot(game, "creature");
  Tour::Tap(game, "Stats");
  tour.Shoot(game, "creature-stats");
}

}  // namespace playtest
