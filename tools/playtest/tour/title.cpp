/*
 * Photographs the title screens: the first start, a return with saved games, the pause options,
 * the title over a planet and a changed GUI scale. Stops that begin at the title use a plain
 * Driver, and those that need a running game use Play. Return depends on VeteranSaves, which plays
 * and saves three short games beforehand and hands their files to the driver. Most taps wait out a
 * fade before the next shot.
 */
#include "core/saves/secure_save.h"
#include "core/scores/scores.h"
#include "frontend/options/rows.h"
#include "playtest/tour/areas.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

constexpr Vec2 kBesidePanel{40, 540};
constexpr int kFade = 26;

void FirstStart(Tour& tour) {
  Driver game(Tour::Rendered());
  game.Step(36);
  tour.Shoot(game, "banner");
  game.Step(80);
  tour.Shoot(game, "logo");
  game.Tap(kBesidePanel);
  game.Step(kFade);
  tour.Shoot(game, "first-menu");

  Tour::Tap(game, "NEW GAME");
  Tour::Tap(game, "Darkness");
  tour.Shoot(game, "modes");
  Tour::Tap(game, "Confirm#Darkness");
  tour.Shoot(game, "name");
  Tour::Tap(game, "ENTER");
  tour.Shoot(game, "permanent-death");
}

// A finished game, and two that go on.
DriverOptions VeteranSaves() {
  DriverOptions saves = Tour::Rendered();
  const auto save = [&](StartOptions options, int crystal, bool over) {
    // The options take the files gathered so far and the game gives them back after saving, so the
    // saves pile up: the third game starts with the first two on disk and the result holds all
    // three slots.
    options.driver = saves;
    Play play(options);
    // The time grows with the slot, 40 minutes for slot 0, 80 for slot 1 and 120 for slot 2, so
    // the games can be told apart in the list.
    TheState().Time = 40 * kMinute * (options.slot + 1);
    TheState().GAMEOVER = over;
    AddScore(TheState(), ScoreKind::Crystal, crystal);
    SecureSave();
    saves.files = play.Files();
  };
  save({.mode = PlayMode::Training, .name = "Agent 0", .slot = 0}, 100, false);
  save({.mode = PlayMode::Exploration, .name = "Marisol", .slot = 2}, 61250, true);
  save({.mode = PlayMode::Assault, .name = "Halcyon", .slot = 1}, 9300, false);
  return saves;
}

void Return(Tour& tour) {
  Driver game(VeteranSaves());
  game.Step(116);
  tour.Shoot(game, "rating");
  game.Tap(kBesidePanel);
  game.Step(kFade);
  Tour::Tap(game, "Halcyon");
  tour.Shoot(game, "slots");

  Tour::Tap(game, "Local#Leaderboard");
  // Twice the fade, since one screen has to go before the other comes.
  game.Step(2 * kFade);
  tour.Shoot(game, "leaderboard");
  game.Tap(kBesidePanel);
  game.Step(2 * kFade);
  Tour::Tap(game, "Credits");
  game.Step(200);
  tour.Shoot(game, "credits");
}

void Pause(Tour& tour) {
  Play game({.driver = Tour::Rendered()});
  game.Step(kFade);
  game.TapKey(Key::Escape);
  game.Step();
  tour.Shoot(game, "options");
  Tour::Tap(game, "BACK TO TITLE");
  tour.Shoot(game, "options-leaving");
}

void OverAPlanet(Tour& tour) {
  Play game(
      {.prepare = [](GameState& state) { state.PlayerRoom = Level::Planet; }, .driver = Tour::Rendered()});
  game.Step(10 * kFade);
  // The save must be written before the relaunch, which starts again from the files and so finds a
  // game that was left on a planet.
  SecureSave();
  game.Relaunch();
  game.Tap(kBesidePanel);
  game.Step(kFade);
  tour.Shoot(game, "over-a-planet");
}

// The GUI scale dragged to its right end in the options opened from the title, or to its left end where it
// stood there already: the options keep the scale that they opened with, as the title does on return.
void ScaleChanged(Tour& tour) {
  Driver game(Tour::Rendered());
  game.Step(36);
  game.Tap(kBesidePanel);
  game.Step(kFade);
  game.TapKey(Key::Escape);
  game.Step();
  const Vec2 display = game.Platform().displaySize;
  // The slider is found by its label, so the drag stays on its row at any scale. If the label is
  // not on screen, value() throws and the tour stops here.
  const double row = game.FindText("GUI Scale").value().box.Centre().y;
  const bool larger = TheSettings().GlobalScale < kScaleSlider.most;
  // On a display 1000 wide the drag runs from 600 to 1000 or to 0, far enough to reach the
  // slider's end either way.
  game.Drag({0.6 * display.x, row}, {larger ? display.x : 0, row});
  game.Step();
  tour.Shoot(game, "options-rescaled");
  game.TapKey(Key::Escape);
  game.Step();
  tour.Shoot(game, "menu-rescaled");
}

}  // namespace

void TourTitle(Tour& tour) {
  FirstStart(tour);
  Return(tour);
  Pause(tour);
  OverAPlanet(tour);
  ScaleChanged(tour);
}

}  // namespace playtest
