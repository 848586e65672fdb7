/*
 * Runs the Empire's satellite from its orbit to its end. Orbit must give it a centre and the
 * system's key before its fate is recorded, since RecordFate logs the fate under that key. In each
 * step it follows the sun, turns its dish and checks whether it has been lost. Destruction and
 * hacking both lead to RecordFate, which clears the marker and has the planets reveal their
 * signals.
 */
#include "space/bodies/satellite.h"

#include <algorithm>
#include <utility>

#include "actors/ai/army_calls.h"
#include "actors/combat/self_destruct.h"
#include "actors/combat/tiers.h"
#include "actors/droid/droid.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "space/bodies/planet.h"
#include "space/fields/fields.h"
#include "space/level/markers.h"
#include "space/level/surroundings.h"

namespace kelvoran {
namespace {

constexpr int kBlastSlot = 0;
constexpr double kDishWidth = 75;
constexpr double kBaseHackTime = 30 * kSecond;
// Hurt from further off than this, it does not know whom to report.
constexpr double kAlarmRange = 3000;

}  // namespace

obj_Satellite::obj_Satellite() {
  // It weighs as much as its body, but its wings reach three times as far.
  SetSprite(spr_Satellite, 50);
  SetScale(1);
  shieldScale *= 2;
  partsSpr = spr_SatelliteParts;
  partsSnd = snd_Parts;

  faction = kEmpireFaction;
  SetResearchKind(TechKind::Satellite);
  Power = 10;
  hp = maxHp = 30;
  SetShield(50);
  alive = false;
  haunterResist = true;

  unarmed = neutral = true;
  hunger = 0;
  priority = 0;
  canCollide = false;
  perception = 0;
  viewAngle = 360;
  hackable = true;
  slot[kBlastSlot].dmg = 200;
  slot[kBlastSlot].aoeRange = Width();
}

void obj_Satellite::OnCreate() {
  obj_SpaceEnemy::OnCreate();
  if (TheState().GameMode == PlayMode::Training) DecreaseTier(kTrainingFactor);
  const obj_rUrivoParent* droid = TheStage().MainrUrivo.Get();
  // Each point of hack takes off 5 percent: with 4 points the 30 seconds become 24. Without a
  // droid the full time stands.
  hackTime = kBaseHackTime * (1 - 0.05 * (droid != nullptr ? droid->hack : 0));
}

void obj_Satellite::Orbit(obj_PlanetParent& centre, PlaceKey system) {
  sun = &centre;
  solarSystemIndex = centre.solarSystemIndex;
  eclipse = centre.eclipse;
  coordenates = std::move(system);
  speed = kSatelliteSpeed;
}

void obj_Satellite::OnBeginStep() {
  // Entries of 1 or less do not count as hurt, so slight damage raises no alarm.
  const bool hurt = std::ranges::any_of(damageReceived, [](double damage) { return damage > 1; });
  if (hurt && Distance(Position(), ShipPosition()) <= kAlarmRange) CallArmy(Position());
}

// The base removes it when it dies, and the rest still runs in that frame to record the loss.
void obj_Satellite::OnStep() {
  obj_SpaceEnemy::OnStep();
  Circle();
  TurnDish();
  // The fate is written once; without this exit a later step could count the discovery and log the
  // loss a second time.
  if (destroyed) return;
  SelfDestructStep(*this, kBlastSlot);
  // Running out of hp records nothing for a hacked one, because OnHacked logs its own fate.
  if ((hp <= 0 && !hacked) || haunted) {
    destroyed = true;
    RecordFate(SignalState::Destroyed);
  }
}

void obj_Satellite::OnDraw(Canvas& canvas) {
  obj_SpaceEnemy::OnDraw(canvas);
  isOnView = OnView(*this);
  if (!isOnView) return;
  DrawSelf(canvas);
  // The dish comes out 75 wide whatever the width of its sprite: one 150 wide would be drawn at
  // scale 0.5.
  const double parabolicScale = kDishWidth / spr_AntennaTop.width;
  SpriteStyle dish = Style();
  dish.frame = parabolicPosition;
  dish.scale = {parabolicScale, parabolicScale};
  dish.angle = parabolicAngle;
  canvas.Draw(spr_AntennaTop, Position(), dish);
  DrawShield(canvas);
}

void obj_Satellite::OnRemove() {
  obj_SpaceEnemy::OnRemove();
  // A removal marked disappear is a quiet one, without the explosion and without showing the army.
  if (disappear) return;
  TheSpaceMarkers().showArmy = true;
  Explosion(Position(), HalfWidth() + 20);
}

void obj_Satellite::OnHacked() {
  faction = kPlayerFaction;
  RecordFate(SignalState::Hacked);

  GameState& state = TheState();
  ResearchProgress& research = state.ResearchOf(TechKind::Satellite);
  ++research.level;
  research.unchecked = true;
  state.changes.hackedSectors.push_back(SectorKey(state.CurrentSector()));

  SpaceMarkers& markers = TheSpaceMarkers();
  markers.showArmy = true;
  // While the satellite worked, Announce left before counting mine fields, so those standing now
  // join the total together.
  markers.mineFieldTotal += TheWorld().Count<obj_MineField>();
}

void obj_Satellite::Circle() {
  const obj_PlanetParent* centre = sun.InPlay();
  if (centre == nullptr) return;
  // The shift comes before the steering, so that Steer compares the satellite with its centre
  // after both have moved.
  MoveBy(follower.Moved(centre));
  direction = orbit.Steer(direction, Position(), centre->Position());
  // It faces the sun.
  angle = direction + 90;
}

void obj_Satellite::TurnDish() {
  // The count starts at 0, so the first call rolls a turn at once. A roll of 3 seconds at 80
  // degrees a second swings the dish by about 240 degrees before the next roll.
  if (parabolicCount > 0) {
    parabolicCount -= 1;
    parabolicAngle += parabolicRotation;
    return;
  }
  parabolicCount = TheRandom().Real(2, 4) * kSecond;
  parabolicPosition = TheRandom().Pick({0, 1});
  parabolicRotation = TheRandom().Real(-160, 160) / kSecond;
}

void obj_Satellite::RecordFate(SignalState fate) {
  TheSpaceMarkers().satellite = {};
  ++TheState().NewSolarSystemsDiscovered;
  TheState().changes.satellites.push_back({coordenates, fate});
  for (auto& planet : TheWorld().All<obj_Planet>()) {
    planet.satelliteState = fate;
    // Chests are listed after a hack alone; a destroyed satellite still gives up distress calls
    // and crystal.
    planet.RevealSignals(fate == SignalState::Hacked);
  }
}

}  // namespace kelvoran
