// The screens outside play: the home dimension, the options and pause screen, and the game over.

#include "app/room_table.h"
#include "home/base/buttons.h"
#include "playtest/soak/soak.h"

namespace playtest {
namespace {

bool Owes(Soaker& soaker, std::string_view what) {
  return soaker.Options().everyRoom && !soaker.Seen(std::string(what));
}

// How long the player looks about a screen before leaving it.
long Dwell(Soaker& soaker) { return (soaker.Options().everyRoom ? 2 : 25) * kSecondFrames; }

// Where the screen's back arrow stands, which is not always its usual place: the skills room's stands in
// from the corner, clear of the hotbar's top right case.
Vec2 BackArrow() {
  const obj_AdminBack* arrow = TheWorld().First<obj_AdminBack>();
  return arrow != nullptr ? arrow->Position() : BackArrowPlace();
}

// Out of the home dimension, or back a screen, by any of the ways there are.
void Leave(Soaker& soaker) {
  const int pick = soaker.Between(0, soaker.PadInHand() ? 3 : 2);
  if (pick == 0) {
    soaker.TapKey(Key::Escape);
  } else if (pick == 1) {
    soaker.TapKey(Key::Backspace);
  } else if (pick == 2) {
    soaker.Tap(BackArrow());
  } else {
    soaker.TapPad(PadControl::B);
  }
  soaker.Frame(soaker.Between(1, 12));
}

// What the maps offer beyond taps: zoom out to the galaxy, and the planet map of a landed player.
bool UseMap(Soaker& soaker, const std::string& place) {
  if (place == "sector map" && (Owes(soaker, "galaxy map") || soaker.Chance(0.1))) {
    for (int i = 0; i < 80 && PlaceName() == place; ++i) {
      soaker.Game().Services().input.FeedWheel(-1);
      soaker.Frame(2);
    }
    return true;
  }
  if (place == "sector map" && (Owes(soaker, "planet map") || soaker.Chance(0.1)) &&
      soaker.TapText("PLANET MAP")) {
    return true;
  }
  if (place == "galaxy map" && soaker.Chance(0.3)) {
    const Vec2 at = soaker.AnySpot();
    soaker.Tap(at);
    soaker.Tap(at);
    return true;
  }
  return false;
}

// The hub opens only to the pad's back button, from the armory.
bool ToHub(Soaker& soaker, const std::string& place) {
  if (place != "armory" || !(Owes(soaker, "hub") || (soaker.PadInHand() && soaker.Chance(0.1)))) return false;
  soaker.Game().ConnectPad(true);
  soaker.Frame();
  // The pad's cursor wakes at its first touch.
  soaker.TapPad(PadControl::Down);
  soaker.Frame(4);
  soaker.TapPad(PadControl::B);
  soaker.Frame(4);
  return true;
}

}  // namespace

void PlayHome(Soaker& soaker) {
  const std::string place = PlaceName();
  if (!IsFurnished(TheWorld().CurrentRoom())) {
    // A screen that the game does not build yet: nothing in it leads out.
    soaker.Note("unbuilt " + place);
    TheWorld().GoTo(TheState().PlayerRoom == Level::Planet ? rm_Planet : rm_Space);
    soaker.Frame();
    return;
  }
  // Each once a visit.
  static long triedAt = -1;
  if (triedAt != soaker.EnteredPlaceAt()) {
    triedAt = soaker.EnteredPlaceAt();
    if (UseMap(soaker, place) || ToHub(soaker, place)) return;
  }
  if (soaker.FramesRun() - soaker.EnteredPlaceAt() < soaker.Between(0, 2 * Dwell(soaker))) {
    soaker.Fidget();
    return;
  }
  if (place == "hub" && soaker.TapText(soaker.Chance(0.5) ? "RESEARCH" : "ARMORY")) return;
  Leave(soaker);
}

void PlayOptions(Soaker& soaker) {
  if (soaker.FramesRun() - soaker.EnteredPlaceAt() < soaker.Between(0, 2 * Dwell(soaker))) {
    soaker.Fidget();
    return;
  }
  if (soaker.errand == Errand::Restart && soaker.TapText("BACK TO TITLE")) {
    soaker.Frame(soaker.Between(1, 6));
    soaker.TapText("CONFIRM");
    soaker.errand = Errand::Roam;
    soaker.Frame(soaker.Between(1, 6));
    return;
  }
  if (soaker.Chance(0.4) && soaker.TapText("BACK TO GAME")) return;
  if (soaker.Chance(0.5)) {
    soaker.TapKey(Key::Escape);
  } else {
    Leave(soaker);
  }
}

void PlayGameOver(Soaker& soaker) {
  soaker.slotName.clear();
  soaker.Frame(soaker.Between(6, 30));
  soaker.Tap(soaker.AnySpot());
}

}  // namespace playtest
