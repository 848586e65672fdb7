/*
 * Photographs the flight HUD twice over, for touch and then for keys, with the scheme's name at
 * the front of the shot names. Per scheme, one game starts without preparation and has loot
 * written into its HUD, and a second starts with a full hotbar and a route to follow. Both pass
 * through AwaitHud, since the HUD and its layout can be read once the level is in play.
 */
#include <algorithm>
#include <stdexcept>

#include "core/game.h"
#include "core/toolkit/quest.h"
#include "hud/cockpit.h"
#include "playtest/tour/areas.h"
#include "space/level/markers.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

constexpr int kArrival = 100;

void FillHotbar(GameState& state) {
  using enum AbilityId;
  constexpr AbilityId kActive[] = {Berserk, Bomb, Charge, Confuse, Chrono, Ether, Heal, Vortex, Nix, Warp};
  // The ten abilities fill the first ten cases in this order, Berserk in 0 and Warp in 9. The copy
  // does not check bounds, so the cases must number at least ten.
  std::ranges::copy(kActive, state.AbilityCaseIndex.begin());
  for (const AbilityId ability : kActive) state.Ability(ability).AbilityCount = 1;
  state.Ability(Heal).AbilityCln = kMinute;
  state.Quest = kQuestSpeedMode;
}

HudState& AwaitHud(Play& play) {
  // StepUntil gives up after 30 seconds of frames. Throwing then ends the tour with a clear
  // message before FindHud's result is dereferenced.
  if (!play.StepUntil([] { return TheStage().GUI.IsInPlay(); }, 30 * kSecond)) {
    throw std::runtime_error("the level has no HUD");
  }
  play.Step(kArrival);
  return *FindHud();
}

void NewPilot(Tour& tour, const std::string& scheme, const DriverOptions& driver) {
  Play play({.driver = driver});
  HudState& hud = AwaitHud(play);
  tour.Shoot(play, scheme + "-arrival");

  hud.gottenCrystal = 120;
  hud.gottenScrap = 14;
  hud.gottenProtoplasm = hud.gottenAddons = 2;
  play.Tap(hud.layout.rurivoIcon);
  play.Step(24);
  tour.Shoot(play, scheme + "-loot-and-droid");

  Tour::Tap(play, "Collect");
  // The tip sits tipDist above the weapon icon, so the tap is placed from the layout and follows
  // the icon in both schemes.
  play.Tap(hud.layout.weaponIcon - Vec2{0, hud.layout.tipDist});
  play.Step(2);
  tour.Shoot(play, scheme + "-tip");
}

void Veteran(Tour& tour, const std::string& scheme, const DriverOptions& driver) {
  Play play({.prepare = FillHotbar, .driver = driver});
  const HudLayout& layout = AwaitHud(play).layout;
  play.Tap(layout.changeIcon);
  tour.Shoot(play, scheme + "-modes");

  // A goal in the next system to the right, for the warp to head for.
  GameState& state = TheState();
  const Vec2 ship = TheStage().MainPlayer.Get()->Position();
  state.SpaceRouteActive = true;
  state.SectorRouteX = state.SectorX + 1;
  state.SectorRouteY = state.SectorY;
  state.RouteX = ship.x;
  state.RouteY = ship.y - 4000;
  TheSpaceMarkers().checkGps = true;

  Tour::Tap(play, "Hyper");
  // Either branch steers right and keeps doing so through the 90 frames below: by touch, a held
  // pointer is moved 100 to the right, otherwise the key stays down.
  if (layout.touch) {
    play.Press({600, 600});
    play.Step();
    play.MovePointer({700, 600});
  } else {
    play.SetKey(Key::Right, true);
  }
  play.Step(90);
  tour.Shoot(play, scheme + "-warp");
}

}  // namespace

void TourHud(Tour& tour) {
  for (const bool touch : {false, true}) {
    DriverOptions driver = Tour::Rendered();
    driver.touchSystem = touch;
    NewPilot(tour, touch ? "touch" : "keys", driver);
    Veteran(tour, touch ? "touch" : "keys", driver);
  }
}

}  // namespace playtest
