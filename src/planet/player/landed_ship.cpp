/*
 * Moves the landed ship through rest, fly-in and take-off. OnCreate stands it at the centre, or
 * starts a fly-in if the saved state asks for one; FlyIn then runs every step until TouchDown
 * wakes the character and the HUD. A tap on the cabin leads through StartTakeOff to FlyOff, which
 * speeds up until HandOverToSpace writes the state, saves and changes the room. While it flies,
 * `scaleX` serves as its height, and size, shadow and docked droid follow from it.
 */
#include "planet/player/landed_ship.h"

#include "actors/ai/army_calls.h"
#include "actors/items/inventory.h"
#include "actors/player/player.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/saves/save_game.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/sounds.h"
#include "planet/player/planet_droid.h"

namespace kelvoran {
namespace {

constexpr Vec2 kRoomCentre{rm_Planet.width / 2, rm_Planet.height / 2};
constexpr double kDrawnWidth = 300;
constexpr double kDockDistance = 134;
constexpr double kOpenCabinAlpha = 0.3;
// In the air it looks twice as large this far from the centre.
constexpr double kClimbDistance = 500;

// Each frame of the fly-in covers this share of what is left.
constexpr double kApproachShare = 1.0 / 12;
// Degrees a frame at a view's width from the centre; nearer, it turns faster.
constexpr double kApproachTurn = 40 / kSecond;
constexpr double kTouchDownDistance = 10;

constexpr double kLiftOffSpeed = 0.01375;
constexpr double kAcceleration = 1.1;
constexpr double kTakeOffTurn = 64 / kSecond;
constexpr double kLatestChase = 10 * kSecond;

// While the ship flies, the character is aboard and the HUD is off.
void SetCrewActive(bool active) {
  // Either may be absent, and is then passed over.
  if (auto* hud = TheStage().GUI.Get()) hud->SetActive(active);
  if (auto* player = TheStage().MainPlayer.Get()) player->SetActive(active);
}

// Docks or frees the droid at once. Take-off leaves `reallyAttached` alone instead, so that the
// droid has to fly to its dock first.
void SetDroidDocked(bool docked) {
  for (auto& droid : TheWorld().All<obj_PlanetrUrivo>()) {
    droid.attached = droid.reallyAttached = droid.forceProtect = docked;
  }
}

}  // namespace

obj_LandedShip::obj_LandedShip() {
  faction = kPlayerFaction;
  scanned[kPlayerFaction] = true;
  priority = 0;
  fixed = true;
  hp = maxHp = 1000;
  SetShield(100000);
}

void obj_LandedShip::OnCreate() {
  MoveTo(kRoomCentre);
  obj_AliveParent::OnCreate();
  TheStage().LandedShip = this;
  LoadParts();
  angle = TheState().LandedShipImageAngle;
  // HandOverToSpace sets this flag and TouchDown clears it, so coming back to a planet already
  // landed on starts with the ship at rest.
  if (TheState().PositionPlayer) StartFlyIn();
}

void obj_LandedShip::LoadParts() {
  const Inventory inventory = TheInventory();
  hull = inventory.Worn(EquipmentSlot::Hull);
  leftWeapon = inventory.Worn(EquipmentSlot::ShipLeftWeapon);
  rightWeapon = inventory.Worn(EquipmentSlot::ShipRightWeapon);
  bigWeapon = inventory.Worn(EquipmentSlot::ShipBigWeapon);
  sprite = hull ? hull->TOP : spr_DesignDefaultHull;
  // Whatever the hull, it is drawn 300 wide: a picture of 600 gets a scale of 0.5.
  scale = baseScale = kDrawnWidth / sprite.width;
  shieldScale = Width() / spr_EnergyShield.width;
}

void obj_LandedShip::OnPointerOver(const PointerEvent& event) {
  using enum PointerEvent::Kind;
  // With keys and mouse the left button is the trigger, and letting go of it is no tap.
  if (event.kind != RightReleased && (event.kind != Released || !TheSettings().TouchScreen)) return;
  if (!TheStage().OnPanel && IsOverCabin(event.inRoom)) StartTakeOff();
}

void obj_LandedShip::OnStep() {
  obj_AliveParent::OnStep();
  const obj_Player* player = TheStage().MainPlayer.Get();
  // Cleared every step and set again only at rest, so there is no boarding in flight, during a
  // beam or without a player.
  charIn = false;
  beaming = player != nullptr && player->beaming;
  if (landing) {
    FlyIn();
  } else if (takingOff) {
    FlyOff();
  } else if (player != nullptr && !beaming) {
    charIn = IsOverCabin(player->Position());
    alpha = charIn ? kOpenCabinAlpha : 1;
  }
  // Starts from `baseScale` each time, so that the growth with height does not pile up from step
  // to step.
  scale = baseScale * scaleX;
  addonAngle += 1;
}

// After the ship has moved, so that the droid never trails behind its dock.
void obj_LandedShip::OnEndStep() {
  for (auto& droid : TheWorld().All<obj_PlanetrUrivo>()) {
    if (!droid.reallyAttached) continue;
    droid.MoveTo(DockPoint(scale));
    // Twice the size matches the droid's own Altitude near a ship at rest, so docking does not
    // make it jump.
    droid.SetScale(droid.scale * 2 * scaleX);
    droid.speed = 0;
    droid.alpha = 1;
  }
}

Vec2 obj_LandedShip::DockPoint(double atScale) const {
  return Position() - Polar(kDockDistance * atScale, angle);
}

bool obj_LandedShip::IsOverCabin(Vec2 point) const {
  return Distance(point, Position()) < sprite.originX / 2.0;
}

double obj_LandedShip::Bank(double turn) {
  const double dist = Distance(Position(), kRoomCentre);
  alpha = 1;
  // At the centre it has its plain size, 500 away twice that.
  SetScale(1 + dist / kClimbDistance);
  direction = angle = WrapAngle(Rotate(angle, Direction(Position(), kRoomCentre), turn));
  return dist;
}

void obj_LandedShip::StartFlyIn() {
  landing = true;
  SetCrewActive(false);
  SetDroidDocked(true);
  TheView().CentreOn(kRoomCentre);

  // Seeded from the clock, so that the side it arrives from varies.
  SeedFromClock();
  const double bearing = TheRandom().Real(360);
  const double side = TheRandom().Pick({1, -1});
  // Half the view and a whole hull out: with 1000 and 200 that is 700.
  MoveTo(kRoomCentre + Polar(TheView().width / 2 + sprite.width, bearing));
  // Aimed 25 to 50 degrees past the centre, to either side, which bends the approach. From a
  // bearing of 90, 30 degrees off gives 300.
  direction = angle = bearing + 180 + side * TheRandom().Real(25, 50);
}

void obj_LandedShip::FlyIn() {
  const double dist = Distance(Position(), kRoomCentre);
  if (dist < kTouchDownDistance) {
    TouchDown();
    return;
  }
  // Half a view's width away it turns twice as fast. The return above keeps `dist` from being zero
  // here.
  Bank(kApproachTurn * TheView().width / dist);
  // From 120 away it moves 10. Such steps shrink without end, which is why touch-down comes at a
  // set distance.
  speed = dist * kApproachShare;
}

void obj_LandedShip::TouchDown() {
  speed = 0;
  SetScale(1);
  landing = false;
  GameState& state = TheState();
  if (state.ArmyOnPlanet) SetArmyOnPlanet();
  PlayEffect(snd_TouchDown, kTopPriority, Position());
  SetCrewActive(true);
  SetDroidDocked(false);

  // The character slept through the flight, so it is brought to where the ship came to rest.
  if (auto* player = TheStage().MainPlayer.Get()) player->MoveTo(Position());
  state.LandedShipImageAngle = angle;
  state.PositionPlayer = false;
  state.PlayerX = x;
  state.PlayerY = y;
  state.PlanetRouteX = kRoomCentre.x;
  state.PlanetRouteY = kRoomCentre.y;
}

void obj_LandedShip::StartTakeOff() {
  if (!charIn || landing || takingOff) return;
  PlayEffect(snd_TakeOff);
  takingOff = true;
  // FlyOff multiplies the speed, so it must start above zero. After 50 frames it is about 1.6.
  speed = kLiftOffSpeed;
  SetCrewActive(false);
  for (auto& droid : TheWorld().All<obj_PlanetrUrivo>()) droid.attached = droid.forceProtect = true;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    auto* chaser = actor.As<ShipChaser>();
    if (chaser != nullptr && actor.objective == TheStage().MainPlayer) chaser->TakeOffWithShip();
  }
}

void obj_LandedShip::FlyOff() {
  const double dist = Bank(kTakeOffTurn);
  if (dist > TheView().width - HalfWidth()) {
    HandOverToSpace();
  } else {
    speed *= kAcceleration;
  }
}

void obj_LandedShip::HandOverToSpace() {
  takingOff = false;
  GameState& state = TheState();
  state.TakeOffToSpace = state.PositionPlayer = true;
  state.PlayerRoom = Level::Space;
  state.PlanetRouteActive = false;

  // Stays -1 if no chaser is about. One already in the air gives 1, another a random wait of up to
  // ten seconds; with several, the last in the loop decides.
  state.SolargonTakingOff = -1;
  for (const auto& actor : TheWorld().All<obj_AliveParent>()) {
    if (const auto* chaser = actor.As<ShipChaser>()) {
      state.SolargonTakingOff = chaser->IsTakingOff() ? 1 : TheRandom().Real(kLatestChase);
    }
  }
  state.SolargonOnPlanet = false;

  // Saved after the fields above are set, so that the save holds them, and before the room
  // changes.
  SaveGame(SavedRoom::Space);
  TheWorld().GoTo(rm_Space);
}

}  // namespace kelvoran
