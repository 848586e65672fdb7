/*
 * Lays a planet's lights through the caller's Lighting, whose glowScale and blink set the size of
 * some and the flashing of others. DrawPlanetLights runs the groups in a fixed order: crew,
 * ghosts, troops, wilds, explosions, shots, and machines last.
 */
#include "actors/droid/droid.h"
#include "actors/pickups/crystal_concentration.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/texts.h"
#include "creatures/species/solargon_planet.h"
#include "hud/layers/lighting.h"
#include "planet/player/character.h"
#include "planet/player/landed_ship.h"
#include "planet/sites/antenna.h"
#include "planet/sites/auto_turret.h"
#include "planet/sites/escape_pod.h"

namespace kelvoran {
namespace {

// How far a trooper's lamp shines.
constexpr double kSpotReach = 400;

// Subtracting the Polar offset puts the glow at the character's back whichever way it faces. A
// positive suitLightScale gives an orange glow of that size; failing that, only a character
// without a suit glows, in green. Alpha follows the character's, so the glow fades along with it.
void LightSuit(const Lighting& light, const obj_Char& character) {
  const auto glowBehind = [&](double distance, double size, Color color) {
    light.Glow(spr_light_mask_point_small, character.Position() - Polar(distance, character.angle),
               {.scale = size, .angle = character.angle, .tint = color, .alpha = character.alpha});
  };
  if (character.suitLightScale > 0) {
    glowBehind(20, character.suitLightScale, kOrange);
  } else if (!character.equipment.suit) {
    glowBehind(5, 0.5 * light.glowScale, kGreen);
  }
}

void LightCrew(const Lighting& light) {
  const obj_Char* character = TheWorld().First<obj_Char>();
  if (character == nullptr) return;
  LightSuit(light, *character);
  // Stealth puts out both lamps, the droid's too, but the test comes after LightSuit, so the suit
  // still glows.
  if (character->stealthMode) return;
  light.Lamp(spr_light_mask_1, character->Position(), {.scale = 8, .angle = character->angle + 90});
  if (const obj_rUrivoParent* droid = TheStage().MainrUrivo.InPlay()) {
    light.Lamp(spr_light_mask_5, droid->Position(), {.scale = 3, .angle = droid->angle + 90});
  }
}

void LightTroops(const Lighting& light) {
  for (const auto& unit : TheWorld().All<obj_PlanetEnemy>()) {
    const bool trooper = unit.kind == CreatureKind::Soldier || unit.kind == CreatureKind::PlanetSupportRobot;
    const bool mec = unit.kind == CreatureKind::EliteSoldier || unit.kind == CreatureKind::GiantRobot;
    // The margin keeps a lamp lit while its bearer is out of view but its light may reach in.
    if ((trooper || mec) && !unit.stealthMode && OnView(unit, kSpotReach + (mec ? unit.HalfWidth() : 0))) {
      light.Lamp(spr_light_mask_spot, unit.Position(), {.scale = mec ? 6 : 4.5, .angle = unit.angle});
    }
  }
}

void LightWilds(const Lighting& light) {
  for (const auto& deposit : TheWorld().All<obj_CrystalConcentration>()) {
    if (OnView(deposit, 800 * deposit.scaleY)) light.Halo(deposit, 18 * light.glowScale, CrystalColor());
  }
  for (const auto& solargon : TheWorld().All<obj_SolargonPlanet>()) {
    if (OnView(solargon, solargon.Width()))
      light.Halo(solargon, 3 * light.glowScale, solargon.eclipse ? kCyan : kOrange);
  }
}

void LightMachines(const Lighting& light) {
  for (const auto& turret : TheWorld().All<obj_AutoTurret>()) {
    const bool aiming = turret.objective.IsInPlay();
    // An aiming turret shows a steady red bulb, an idle one a green bulb only while blink holds a
    // value.
    if (aiming || light.blink) light.Bulb(turret.GunPosition(), aiming ? kRed : kGreen, 0.25);
  }
  // The beacons below dereference blink, so this return must stay ahead of them.
  if (!light.blink) return;
  for (const auto& ship : TheWorld().All<obj_LandedShip>()) {
    if (OnView(ship)) light.SideBulbs(ship, 0.7);
  }
  const auto beacon = [&](const Instance& body, double side) {
    if (OnView(body)) light.Bulb(body.Position() + Polar(0.8 * body.HalfHeight(), side), *light.blink);
  };
  for (const auto& dish : TheWorld().All<obj_AntennaTop>()) beacon(dish, dish.topAngle + 90);
  for (const auto& pod : TheWorld().All<obj_PlanetEscapePod>()) beacon(pod, pod.angle - 90);
}

}  // namespace

void DrawPlanetLights(const Lighting& light) {
  LightCrew(light);
  light.LightGhosts();
  LightTroops(light);
  LightWilds(light);
  light.LightExplosions();
  light.LightShots();
  LightMachines(light);
}

}  // namespace kelvoran
