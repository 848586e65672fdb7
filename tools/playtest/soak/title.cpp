// On the title: new games in every mode, continued games, and some wandering through its pages.

#include <algorithm>
#include <iostream>

#include "core/toolkit/mode_texts.h"
#include "playtest/soak/soak.h"

namespace playtest {
namespace {

// Beside every panel and button, at the left edge.
Vec2 BesidePanel(Soaker& soaker) { return {40, soaker.Game().Platform().DisplaySize().y / 2}; }
constexpr int kFade = 26;

bool InPlay() {
  const std::string place = PlaceName();
  return place != "title" && place != "start" && place != "transition";
}

// Taps that text if it is there. Says whether it was.
bool Press(Soaker& soaker, std::string_view text, int times = 1) {
  for (int i = 0; i < times; ++i) {
    const bool tapped = soaker.TapText(text);
    if (soaker.Options().verbose)
      std::cout << soaker.FramesRun() << "      tap " << text << (tapped ? "" : " (not there)") << '\n';
    if (!tapped) return false;
    soaker.Frame(soaker.Between(1, 8));
  }
  return true;
}

// The mode's face beside the new game's slot: another slot's caption may read the same.
bool PressMode(Soaker& soaker, const std::string& title, Vec2 slot) {
  for (int i = 0; i < 2; ++i) {
    std::optional<SeenText> nearest;
    for (const SeenText& seen : soaker.Game().Texts()) {
      if (seen.text != title && seen.text != "Confirm#" + title) continue;
      if (!nearest || Distance(seen.box.Centre(), slot) < Distance(nearest->box.Centre(), slot))
        nearest = seen;
    }
    if (!nearest) return false;
    soaker.Tap(nearest->box.Centre());
    soaker.Frame(soaker.Between(1, 8));
  }
  return true;
}

bool ReachPlay(Soaker& soaker) {
  for (int i = 0; i < 4 * kFade && !InPlay(); ++i) soaker.Frame();
  return InPlay();
}

// Drags the slot list up or down, to bring other buttons into sight.
void ScrollSlots(Soaker& soaker, double upward = 0.5) {
  const double lift = soaker.Chance(upward) ? -soaker.Uniform(200, 500) : soaker.Uniform(200, 500);
  // Beside the slots' faces, so that the press arms none of them.
  const double middle = soaker.Game().Platform().DisplaySize().y / 2;
  soaker.Drag({400, middle}, {400, middle + lift}, soaker.Between(4, 10));
}

void Continue(Soaker& soaker) {
  if (!soaker.Game().Sees(soaker.slotName)) {
    ScrollSlots(soaker);
    return;
  }
  // The first tap arms the slot, whose caption then asks to confirm.
  const bool reached = Press(soaker, soaker.slotName) &&
                       Press(soaker, soaker.Game().Sees("CONFIRM") ? "CONFIRM" : soaker.slotName) &&
                       ReachPlay(soaker);
  if (!reached && !soaker.ContinueOwed() && soaker.Chance(0.5)) {
    // Perhaps a finished game, whose slot shows the score alone: start another.
    soaker.slotName.clear();
  }
}

void NewGame(Soaker& soaker) {
  PlayMode mode = soaker.NextMode();
  // The training has a slot of its own, the first, which offers a new game only while it is empty.
  if (mode == PlayMode::Training && !soaker.Game().Sees("TRAINING")) {
    if (!soaker.Game().Sees("Trailer")) {
      ScrollSlots(soaker, 0.1);
      return;
    }
    if (soaker.Options().mode == PlayMode::Training) {
      // The training's slot is taken: go on with it, by its caption if need be.
      if (soaker.slotName.empty()) soaker.slotName = "Training";
      Continue(soaker);
      return;
    }
    soaker.NewGameBegun();
    mode = soaker.NextMode();
  }
  const std::string title = ModeTitleString(mode);
  if (mode != PlayMode::Training && !soaker.Game().Sees("NEW GAME")) {
    // The new game's slot is the last.
    ScrollSlots(soaker, 0.9);
    return;
  }
  if (mode == PlayMode::Training) {
    if (!Press(soaker, "TRAINING") || !Press(soaker, "Confirm#Training")) return;
    for (int i = soaker.Between(0, 3); i > 0; --i)
      Press(soaker, std::string(1, char('A' + soaker.Between(0, 25))));
    if (!Press(soaker, "ENTER")) return;
  } else {
    const Vec2 slot = soaker.Game().FindText("NEW GAME")->box.Centre();
    if (!Press(soaker, "NEW GAME") || !PressMode(soaker, title, slot) || !Press(soaker, "ENTER")) return;
    const bool overOwed = soaker.Options().everyRoom && !soaker.Seen("game over");
    if (!Press(soaker, overOwed || soaker.Chance(0.5) ? "#ON" : "#OFF")) return;
  }
  if (!ReachPlay(soaker)) return;
  soaker.slotName = TheState().SaveName;
  soaker.NewGameBegun();
}

}  // namespace

void PlayTitle(Soaker& soaker) {
  if (PlaceName() != "title") {
    soaker.Frame();
    return;
  }
  // The intro, the rating prompt and the panels give way to a tap beside them.
  const auto& texts = soaker.Game().Texts();
  const bool panel = std::ranges::any_of(texts, [](const SeenText& seen) { return seen.text.size() > 120; });
  if (!soaker.Game().Sees("Credits") || TheStage().OnPanel || panel) {
    soaker.Frame(soaker.Between(0, 60));
    soaker.Tap(BesidePanel(soaker));
    soaker.Frame(kFade);
    return;
  }
  // A game that was under way when the program stopped is continued before all else.
  if (soaker.ContinueOwed()) {
    if (soaker.Chance(0.2)) soaker.Tap(BesidePanel(soaker));
    Continue(soaker);
    return;
  }
  // A long stay means that something on the title is armed or scrolled away: look about.
  const bool lingering = soaker.FramesRun() - soaker.EnteredPlaceAt() > 40 * kSecondFrames;
  if (soaker.Chance(lingering ? 0.5 : 0.2)) {
    if (soaker.Chance(0.5)) {
      soaker.Fidget();
    } else {
      soaker.Tap(BesidePanel(soaker));
      ScrollSlots(soaker);
    }
    return;
  }
  const bool overOwed = soaker.Options().everyRoom && !soaker.Seen("game over");
  if (soaker.slotName.empty() || soaker.NewGameOwed() || soaker.Chance(overOwed ? 0.6 : 0.2)) {
    NewGame(soaker);
  } else {
    Continue(soaker);
  }
}

}  // namespace playtest
