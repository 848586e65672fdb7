// How the ship comes into the level: by a beam, by a take-off, or out of a warp-jump.

#include "actors/droid/droid.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/toolkit/sounds.h"
#include "space/bodies/astral_body.h"
#include "space/bodies/wormhole.h"
#include "space/level/space_controller.h"
#include "space/player/ship.h"

namespace kelvoran {
namespace {

// The droid holds its tongue while the ship arrives.
constexpr double kArrivalSilence = 3 * kSecond;

}  // namespace

void obj_SpaceController::BringInShip() {
  const GameState& state = TheState();
  auto& body = TheWorld().Create<obj_Ship>({state.PlayerX, state.PlayerY});
  obj_rUrivoParent& droid = *body.rUrivo.Get();
  player = ship = &body;
  rUrivo = &droid;
  TheWorld().CurrentScenery().follow = &body;
  TheView().CentreOn(body.Position());

  // Behind the title the ship never flies, and would leave the view zoomed in.
  runTakeOff = state.TakeOffToSpace && !titleScreen;
  positionShip = runTakeOff || state.WarpJump;
  if (positionShip) {
    droid.talkCounter = kArrivalSilence;
  } else {
    droid.active = true;
    body.BeamIn();
  }
  if (titleScreen) {
    body.SetActive(false);
    droid.SetActive(false);
  }
}

Instance* obj_SpaceController::FindTakeOffBody() const {
  const GameState& state = TheState();
  if (!state.ShipSolarSystem) return TheWorld().First<obj_WormHole>();
  for (auto& body : TheWorld().All<obj_AstralParent>()) {
    if (body.HasIndices(state.ShipSolarSystem, state.ShipPlanet, state.ShipMoon)) return &body;
  }
  return nullptr;
}

void obj_SpaceController::PlaceTakeOff() {
  Instance* body = FindTakeOffBody();
  if (body == nullptr) return;
  GameState& state = TheState();
  planetForTakeOff = body;
  if (state.ShipSolarSystem) timer[kSolargonTimer].Set(state.SolargonTakingOff);
  runTakeOff = positionShip = state.TakeOffToSpace = false;
  state.SolargonTakingOff = -1;
  state.SolargonOnPlanet = false;

  SeedFromClock();
  ship.Get()->StartTakeOff(*body);
}

void obj_SpaceController::PlaceWarpArrival() {
  GameState& state = TheState();
  state.WarpJump = state.TakeOffToSpace = state.ShipWormHole = false;
  PlayEffect(snd_WarpArrival);
  obj_Ship& body = *ship.Get();
  body.StartWarpArrival({state.PlayerX, state.PlayerY}, state.WarpJumpDir, state.WarpJumpDist);
  if (titleScreen) {
    TheView().left = body.x - TheView().width;
    TheView().top = body.y - TheView().height;
  }
}

}  // namespace kelvoran
