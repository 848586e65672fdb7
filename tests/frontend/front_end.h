#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

#include "core/saves/secure_save.h"
#include "frontend/title/title_overlay.h"
#include "support/play.h"

namespace kelvoran {

// Works the title and the options as a player does: by what is written on the screen.
class FrontEnd : public testing::Test {
 protected:
  // Beside every panel and button.
  static constexpr Vec2 kNowhere{470, 540};
  // The veil's rise or fall, and two frames more.
  static constexpr int kFade = TitleOverlay::kFadeFrames + 2;

  // Leaves a game in the save folder.
  void Save(StartOptions start) {
    start.driver = options;
    Play play(start);
    // Enough for the game to have settled before it is saved.
    constexpr int kSettled = 10;
    play.Step(kSettled);
    ASSERT_TRUE(SecureSave());
    options.files = play.Files();
  }

  void Launch() {
    game.reset();
    game.emplace(options);
    options.files = game->Files();
    game->Step();
  }

  void SkipIntro() {
    game->Tap(kNowhere);
    game->Step(kFade);
  }

  void LaunchToMenu() {
    Launch();
    SkipIntro();
  }

  void Tap(std::string_view text, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(game->TapText(text)) << text;
  }

  Rect BoxOf(std::string_view text) { return game->FindText(text).value().box; }

  bool ReachesPlay() {
    return game->StepUntil([] { return !TheStage().OnTitleScreen && InRoom(rm_Space); }, 2 * kFade);
  }

  void StartNewGame(std::string_view mode, std::string_view death) {
    Tap("NEW GAME");
    Tap(mode, 2);
    Tap("ENTER");
    Tap(death);
    ASSERT_TRUE(ReachesPlay());
    game->Step(kFade);
  }

  void Continue(std::string_view name) {
    Tap(name, 2);
    ASSERT_TRUE(ReachesPlay());
    game->Step(kFade);
  }

  void Pause() {
    game->TapKey(Key::Escape);
    game->Step();
    ASSERT_TRUE(InRoom(rm_Options));
  }

  DriverOptions options;
  std::optional<Driver> game;
};

}  // namespace kelvoran
