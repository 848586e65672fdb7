/*
 * Turns the HUD's orders into settings on the player, the droid and the game state. Both ways out
 * of a level, the beam and the landing, recall the droid and let it speak. A landing can start
 * from LandOnPlanetBelow, which picks the planet, and runs through SpaceLandOnPlanet, which
 * removes the HUD at the end. RunInteract decides afresh at each call from the target's flags, so
 * a scan and the hack after it take two orders.
 */
#include "hud/orders/actions.h"

#include "actors/talk/talk.h"
#include "core/game.h"
#include "hud/cockpit.h"
#include "hud/orders/droid_commands.h"
#include "planet/player/character.h"
#include "planet/sites/chronian.h"
#include "space/bodies/planet.h"
#include "space/formations/fleets.h"
#include "space/player/ship.h"
#include "space/wildlife/solargon.h"

namespace kelvoran {
namespace {

// Only the first chronian of the player's faction speaks; the return keeps the others from joining
// in.
void LetChronianPlead() {
  constexpr std::string_view kPleas[] = {"Don't leave me!", "Don't go please!", "No! Take me to your ship!",
                                         "Come back for me!"};
  for (auto& chronian : TheWorld().All<obj_Chronian>()) {
    if (chronian.faction != kPlayerFaction) continue;
    chronian.CallOut(kPleas);
    return;
  }
}

void BringHunters(const obj_Player& ship, obj_Planet& planet) {
  // Cleared first, so that the flag tells of this landing alone. It is set again only by a
  // solargon whose objective is this very ship.
  TheState().SolargonLanding = false;
  for (const auto& army : TheWorld().All<obj_SpaceArmy>()) {
    if (army.objective == &ship) TheState().ArmyOnPlanet = true;
  }
  for (auto& solargon : TheWorld().All<obj_Solargon>()) {
    if (solargon.objective != &ship) continue;
    solargon.fleeing = TheState().SolargonLanding = true;
    solargon.planet = &planet;
  }
}

void SendToScan(obj_rUrivoParent& droid, obj_AliveParent& target) {
  GetAttention(droid);
  droid.SetMode(DroidMode::Scout);
  droid.ClearTarget();
  // Set after ClearTarget, so that the new target is the one that stands.
  droid.objective = &target;
  droid.scanCount = 0;
  droid.modeIsOnAuto = false;
  Talk(droid, Situation::Scan);
}

void SendToHack(obj_rUrivoParent& droid, obj_AliveParent& device) {
  droid.selected = droid.attached = false;
  Talk(droid, Situation::Hack);
  droid.StartHack(device);
  droid.angle = droid.direction;
}

}  // namespace

void BeamOutPlayer(const Cockpit& cockpit, const Room& room) {
  // A repeated order while the beam runs stops here, before the pleas and the droid's answer can
  // start over.
  if (cockpit.player.IsBeamingOut()) return;
  LetChronianPlead();
  cockpit.player.BeamOut(room);
  RecallDroid(cockpit.rUrivo);
  cockpit.rUrivo.ClearTarget();
  Talk(cockpit.rUrivo, Situation::BeamOut);
}

void SpaceLandOnPlanet(const Cockpit& cockpit, obj_Planet& planetToLand) {
  auto& [hud, player, droid] = cockpit;
  auto* ship = player.As<obj_Ship>();
  // A player who is not a ship cannot land; nothing has been changed yet, and the HUD stays.
  if (ship == nullptr) return;
  ship->StartLanding(planetToLand);

  RecallDroid(droid);
  droid.active = false;
  droid.forceProtect = true;
  Talk(droid, Situation::Protect);

  BringHunters(*ship, planetToLand);
  hud.Remove();
}

bool LandOnPlanetBelow(const Cockpit& cockpit, const std::function<bool(const obj_Planet&)>& meant) {
  obj_Planet* planetToLand = nullptr;
  for (auto& planet : TheWorld().All<obj_Planet>()) {
    if (!planet.playerIn || !meant(planet)) continue;
    // The flag is used up by the order, so it must be set anew before this planet can be chosen
    // again. The loop runs on: if the ship is over two planets that are meant, both flags are
    // cleared and the later one is taken.
    planet.playerIn = false;
    planetToLand = &planet;
  }
  if (planetToLand != nullptr) SpaceLandOnPlanet(cockpit, *planetToLand);
  return planetToLand != nullptr;
}

void RunDash(obj_Player& player, Vec2 toward) {
  if (auto* character = player.As<obj_Char>()) {
    // A character launches its fist at the point instead of dashing, and dashCount plays no part.
    character->LaunchFist(toward);
  } else if (player.dashCount <= 0) {
    // The count also locks the dash: until it is back to 0, further calls change neither it nor
    // the heading.
    player.dashCount = kSecond;
    player.dashDir = Direction(player.Position(), toward);
  }
}

bool RunInteract(obj_rUrivoParent& droid, obj_AliveParent& target) {
  if (droid.mode == DroidMode::Hack) return false;
  if (!target.scanned[kPlayerFaction]) {
    // Repeating the order on the target that the droid already has must not send it again, as that
    // would set scanCount back to 0.
    if (droid.objective != &target) SendToScan(droid, target);
    return false;
  }
  if (!target.hackable) return false;
  if (target.hacked) {
    Talk(droid, Situation::Hack, "We've already hacked that boss!");
    return false;
  }
  SendToHack(droid, target);
  return true;
}

}  // namespace kelvoran
