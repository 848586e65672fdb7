/*
 * Draws the suns, burns actors that come too near and carries the eclipse through a system.
 * obj_Sun counts down in OnBeginStep: its first frame fills the system, and later ones run the
 * eclipse, the fire and the hiding of far planets. SetEclipse and BreakDarkness change the light,
 * and both hand it on through TellSystem. obj_DarkSun has no system and does its own countdown in
 * OnStep.
 */
#include "space/bodies/sun.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "actors/bases/enemy_parent.h"
#include "assets/sprites.h"
#include "core/game.h"
#include "core/overlay_base.h"
#include "core/toolkit/camera.h"
#include "space/bodies/planet.h"
#include "space/bodies/satellite.h"
#include "space/fields/fields.h"
#include "space/formations/convoy.h"
#include "space/formations/fleets.h"
#include "space/level/markers.h"
#include "space/level/surroundings.h"
#include "space/wildlife/solargon.h"
#include "worldgen/orrery.h"

namespace kelvoran {
namespace {

constexpr int kFramesBetweenBurns = 9;
constexpr double kDepthPerFireDamage = 100;

}  // namespace

Star::Star(const BodyRoll& roll, const Placement& placed)
    : obj_PlanetParent(placed.eclipse ? spr_DarkSun : spr_Sun, roll, placed),
      timeToEclipse(placed.timeToEclipse) {
  frameSpeed = 0.5;
}

void Star::OnDraw(Canvas& canvas) {
  if (!OnView(*this)) return;
  const std::optional<double> fade = EclipseFade(timeToEclipse, noEclipse);
  if (!fade) {
    DrawSelf(canvas);
    return;
  }
  SpriteStyle style = Style();
  canvas.Draw(spr_Sun, Position(), style);
  // The dark sun is laid over the whole bright one, so at a fade of 0.3 it covers the light by 30
  // percent.
  style.alpha = *fade;
  canvas.Draw(spr_DarkSun, Position(), style);
}

void Star::Burn(bool heldBack) {
  if (damageCount < kFramesBetweenBurns) {
    ++damageCount;
    return;
  }
  // The count stays full while the fire is held back, so the first call that is free again burns
  // at once instead of waiting nine more.
  if (heldBack) return;
  damageCount = 0;
  AttackSlot fire;
  fire.type = AttackType::None;
  for (auto& actor : TheWorld().All<obj_AliveParent>()) {
    // The fire reaches as far as the sun's full width from its centre, less the actor's
    // half-width. For a sun 1000 wide and an actor of half-width 50 at distance 600 it is (1000 -
    // 600 - 50) / 100 = 3.5; zero or less does no harm.
    fire.fireDmg = (Width() - DistanceTo(actor) - actor.HalfWidth()) / kDepthPerFireDamage;
    if (fire.fireDmg > 0) DoDamage({.position = Position()}, fire, actor, TheHitScene());
  }
}

// The base is built before the member, so Star reads description.sun before the move. From then on
// the constructor must read system, not description.
obj_Sun::obj_Sun(SectorDescription description)
    : Star(description.sun, description.sun.placed), system(std::move(description)) {
  astralType = AstralType::Sun;
  noEclipse = system.sun.noEclipse;
  satelliteState = system.satelliteState;
}

void obj_Sun::OnCreate() {
  // SetEclipse brings the Rodideroz at a change of light; a sun that is dark from the start makes
  // its first ones here.
  if (eclipse) TheWorld().Create<obj_SpaceRodideroz>(Position(), *this);
}

void obj_Sun::OnBeginStep() {
  timeToEclipse -= 1;
  // exchange returns the old flag and sets it in one go, so FillSystem runs once. That frame
  // counts down but runs no eclipse and no fire.
  if (!std::exchange(planetsCreated, true)) {
    FillSystem();
    return;
  }
  RunEclipse();
  if (!eclipse) Burn(Distance(Position(), ShipPosition()) > TheView().width);
  if (!TheStage().OnTitleScreen) HideWhenFar();
}

void obj_Sun::BreakDarkness() {
  eclipse = false;
  noEclipse = true;
  sprite = spr_Sun;
  // This puts the countdown just past the end of an eclipse. With a duration of 100, a time of 40
  // becomes -101, while -300 stays as it is.
  timeToEclipse = std::min(timeToEclipse, -eclipseDuration - 1);
  for (auto& body : TheWorld().All<obj_PlanetParent>()) body.noEclipse = true;
  for (auto& enemy : TheWorld().All<obj_EnemyParent>()) enemy.eclipse = false;
  TellSystem();
  if (OverlayBase* overlay = TheStage().OverDrawer.Get()) {
    overlay->eclipse = false;
    overlay->sunEclipseTime = timeToEclipse;
  }
}

void obj_Sun::FillSystem() {
  engine::World& world = TheWorld();
  if (system.convoyState != ConvoyState::Destroyed) {
    world.Create<obj_SpaceConvoy>(Position(), *this, system.coordenates, system.convoyState);
  }
  if (satelliteState == SignalState::Ok) {
    world.Create<obj_Satellite>(system.satellite.position).Orbit(*this, system.coordenates);
  } else {
    TheSpaceMarkers().showArmy = true;
  }
  if (system.asteroidDensity > 0) {
    world.Create<obj_AsteroidField>(Position(), system.asteroidRing, system.asteroidDensity, *this);
  }
  if (system.mineDensity > 0) {
    world.Create<obj_MineField>(Position(), system.mineRing, system.mineDensity, *this);
  }
  for (const PlanetDescription& planet : system.planets) obj_Planet::Raise(planet, *this);
}

void obj_Sun::RunEclipse() {
  if (const std::optional<bool> dark = EclipseTurn(timeToEclipse, eclipse, noEclipse)) SetEclipse(*dark);
}

// The Rodideroz come through whenever the light changes, either way.
void obj_Sun::SetEclipse(bool dark) {
  eclipse = dark;
  // A lasting eclipse changes the sprite itself; a passing one keeps the bright sprite and relies
  // on the fade in OnDraw.
  if (!noEclipse) sprite = spr_DarkSun;
  TheWorld().Create<obj_SpaceRodideroz>(Position(), *this);
  for (auto& solargon : TheWorld().All<obj_Solargon>()) solargon.SetEclipse(dark);
  TellSystem();
}

void obj_Sun::TellSystem() const {
  for (auto& planet : TheWorld().All<obj_Planet>()) {
    planet.eclipse = eclipse;
    // Planets stop in a lasting eclipse. In a passing one they keep their speed and drift straight
    // on, since OnStep does not steer in the dark.
    if (eclipse && !planet.noEclipse) planet.speed = 0;
  }
  for (auto& field : TheWorld().All<obj_AsteroidField>()) {
    // Fields that circle a planet are left as they are; the sun's own field alone is told.
    if (field.sun == this) field.eclipse = eclipse;
  }
  for (auto& satellite : TheWorld().All<obj_Satellite>()) satellite.eclipse = eclipse;
}

// The gap between the two bounds keeps the system from flickering.
void obj_Sun::HideWhenFar() {
  if (checkVisible > 0) {
    --checkVisible;
    return;
  }
  const double gap = Distance(Position(), ShipPosition()) - limit - TheView().width;
  // With a limit of 5000 and a view 1000 wide, the planets vanish beyond 7000 from the sun and
  // return below 6000. Between the two they stay as they were.
  if (visible ? gap <= TheView().width : gap >= 0) return;
  visible = !visible;
  for (auto& planet : TheWorld().All<obj_Planet>()) planet.visible = visible;
}

obj_DarkSun::obj_DarkSun() : Star({.scale = kSunScale}, {}) {
  astralType = AstralType::DarkSun;
  noEclipse = false;
  limit = 0.4 * rm_Space.width;
}

void obj_DarkSun::OnCreate() {
  angle = TheRandom().Real(360);
  rotation = TheRandom().Real(-16, 16) / kSecond;
}

void obj_DarkSun::OnStep() {
  Star::OnStep();
  if (eclipse) return;
  // With timeToEclipse at 3, two steps call Burn and the third turns it dark; at 0 it goes dark in
  // its first step. The early return above then keeps it so.
  timeToEclipse = std::max(timeToEclipse - 1, 0.0);
  if (timeToEclipse > 0) {
    Burn();
  } else {
    eclipse = true;
    sprite = spr_DarkSun;
  }
}

}  // namespace kelvoran
