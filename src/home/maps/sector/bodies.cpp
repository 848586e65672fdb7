/*
 * Runs a small copy of a solar system on the sector map. The sun owns the description and, in its
 * first begin step, creates the planets, moons, rings, satellite and convoy from it. From then on
 * it counts down to the eclipse and passes each change on to the planets. A planet or moon is
 * first carried along with its centre in the begin step, then steered round it in the step.
 */
#include "home/maps/sector/bodies.h"

#include <optional>
#include <utility>

#include "assets/sprites.h"
#include "core/game.h"
#include "core/toolkit/texts.h"
#include "home/maps/map_drawing.h"
#include "home/maps/sector/markers.h"
#include "home/maps/sector/travellers.h"

namespace kelvoran {
namespace {

constexpr double kSunDepth = obj_AstralParent::kDepth;
constexpr double kSunFrameSpeed = 0.5;
// The eclipse's ring grows by a tenth a frame, up to twice its size.
constexpr int kPulseFrames = 21;

}  // namespace

// Markers start out with system 0 and no planet or moon, so without the type check a satellite
// would answer to the same indices as the sun of system 0.
bool obj_SectorMapAstralParent::HasIndices(int solarSystem, int planet, int moon) const {
  return Is<obj_SectorMapPlanetParent>() && solarSystemIndex == solarSystem && planetIndex == planet &&
         moonIndex == moon;
}

obj_SectorMapPlanetParent::obj_SectorMapPlanetParent(MarkerType type, Sprite picture, const BodyRoll& roll,
                                                     const Placement& placed)
    : obj_SectorMapAstralParent(type), rotation(roll.rotation), eclipse(placed.eclipse) {
  sprite = picture;
  SetScale(roll.scale);
  angle = roll.imageAngle;
  speed = placed.speed;
  depth = kSunDepth;
}

void obj_SectorMapPlanetParent::OnStep() {
  angle += rotation;
  // A body in eclipse still spins, but its heading is left alone. So is that of a sun, which has
  // no centre to circle.
  if (eclipse) return;
  if (const Instance* centre = sun.InPlay())
    direction = orbit.Steer(direction, Position(), centre->Position());
}

obj_SectorMapPlanet::obj_SectorMapPlanet(const PlanetDescription& description,
                                         obj_SectorMapPlanetParent& centre)
    : obj_SectorMapPlanetParent(description.moonIndex ? MarkerType::Moon : MarkerType::Planet, spr_Planet,
                                description, description.placed),
      PlanetFill(description.fill),
      type(description.identity.type) {
  planetIndex = description.planetIndex;
  moonIndex = description.moonIndex.value_or(kNoIndex);
  sun = &centre;
  distToSun = description.dist;
  // Both values are handed down from the centre, so a moon has them from its planet, which has
  // them from the sun.
  noEclipse = centre.noEclipse;
  satelliteState = centre.satelliteState;
  follower.Moved(&centre);
  // The biome's number picks the picture, so the order of Biome must match the frames of
  // spr_Planet.
  frame = static_cast<int>(type);
  // Planet 2 lies at kSunDepth - 2, and a moon with planetIndex 2 and moonIndex 1 at kSunDepth -
  // 3. Moon 0 shares its planet's depth.
  depth = kSunDepth - planetIndex - description.moonIndex.value_or(0);
}

// The base reads the parameter before it is moved into system; after that only system may be read.
// timeToEclipse is declared after system and so can be initialised from it.
obj_SectorMapSun::obj_SectorMapSun(SectorDescription description)
    : obj_SectorMapPlanetParent(MarkerType::Sun, description.sun.placed.eclipse ? spr_DarkSun : spr_Sun,
                                description.sun, description.sun.placed),
      system(std::move(description)),
      timeToEclipse(system.sun.placed.timeToEclipse) {
  noEclipse = system.sun.noEclipse;
  satelliteState = system.satelliteState;
  frameSpeed = kSunFrameSpeed;
}

void obj_SectorMapSun::OnBeginStep() {
  timeToEclipse -= 1;
  // The exchange sets the flag as it tests it, so the system is filled once. No eclipse turn is
  // looked for in that frame, though the countdown already runs.
  if (!std::exchange(planetsCreated, true)) {
    FillSystem();
  } else if (const std::optional<bool> dark = EclipseTurn(timeToEclipse, eclipse, noEclipse)) {
    SetEclipse(*dark);
  }
}

void obj_SectorMapSun::OnDraw(Canvas& canvas) {
  if (const std::optional<double> fade = EclipseFade(timeToEclipse, noEclipse)) {
    DrawEclipse(canvas, *fade);
  } else {
    DrawSelf(canvas);
  }
  if (!system.unfading) return;
  const SpriteStyle style{.angle = -90, .tint = CrystalColor(), .alpha = 0.8};
  canvas.Draw(spr_UnfadingShip, Position(), style);
  canvas.Draw(spr_UnfadingShipHead, Position(), style);
}

void obj_SectorMapSun::FillSystem() {
  engine::World& world = TheWorld();
  if (system.convoyState == ConvoyState::Visible) {
    world.Create<obj_SectorMapConvoy>(Position(), system.coordenates);
  }
  // A satellite has a marker only while its signal is Ok. Mines are the other way round: they show
  // only once it is hacked.
  if (satelliteState == SignalState::Ok) world.Create<obj_SectorMapSatellite>(system.satellite.position);
  if (system.asteroidDensity > 0) {
    world.Create<obj_SectorMapAsteroidField>(Position(), system.asteroidRing, *this);
  }
  if (system.mineDensity > 0 && satelliteState == SignalState::Hacked) {
    world.Create<obj_SectorMapMineField>(Position(), system.mineRing, *this);
  }
  for (const PlanetDescription& planet : system.planets) RaisePlanet(planet, *this);
}

void obj_SectorMapSun::RaisePlanet(const PlanetDescription& description, obj_SectorMapPlanetParent& centre) {
  engine::World& world = TheWorld();
  auto& planet = world.Create<obj_SectorMapPlanet>(description.placed.position, description, centre);
  // Ends the recursion: a moon gets no empire mark, no rings and no moons of its own.
  if (description.moonIndex) return;

  planet.empirePlanet = IsEmpirePlanet(TheState(), system.sector, planet.planetIndex, std::nullopt);
  if (planet.mineDensity > 0 && satelliteState == SignalState::Hacked) {
    world.Create<obj_SectorMapMineField>(planet.Position(), description.mineRing, planet);
  }
  if (planet.asteroidDensity > 0) {
    world.Create<obj_SectorMapAsteroidField>(planet.Position(), description.asteroidRing, planet);
  }
  for (const PlanetDescription& moon : description.moons) RaisePlanet(moon, planet);
}

void obj_SectorMapSun::SetEclipse(bool dark) {
  eclipse = dark;
  // Only a lasting eclipse changes the sprite. One that passes is painted by DrawEclipse, and the
  // plain sun is still there afterwards.
  if (!noEclipse) sprite = spr_DarkSun;
  for (auto& planet : TheWorld().All<obj_SectorMapPlanet>()) {
    planet.eclipse = dark;
    if (dark && !planet.noEclipse) planet.speed = 0;
  }
}

void obj_SectorMapSun::DrawEclipse(Canvas& canvas, double fade) {
  SpriteStyle style = Style();
  // The dark sun is laid over the plain one, so a fade of 0 shows the plain sun and 1 the dark
  // one.
  canvas.Draw(spr_Sun, Position(), style);
  style.alpha = fade;
  canvas.Draw(spr_DarkSun, Position(), style);

  // Counted here and not in a step, so the ring grows only while the eclipse is drawn.
  pulseCount = (pulseCount + 1) % kPulseFrames;
  const double diameter = SmallMarkerDiameter();
  DrawShadowedCircle(canvas, Position(), diameter * pulseCount / 10, kPurple);
}

std::optional<MapLabel> obj_SectorMapSun::Label() const {
  // The same test as in OnDraw, so the label comes and goes with the ring.
  if (!EclipseFade(timeToEclipse, noEclipse)) return std::nullopt;
  return MapLabel{Position(), "ECLIPSE!", SmallMarkerDiameter() / spr_Circle.width, kPurple, kWhite};
}

obj_SectorMapDarkSun::obj_SectorMapDarkSun()
    : obj_SectorMapPlanetParent(MarkerType::BigSun, spr_DarkSun, {.scale = kSunScale}, {.eclipse = true}) {
  // Keeps HasIndices from taking it for the sun of system 0.
  solarSystemIndex = kNoIndex;
  noEclipse = false;
  frameSpeed = kSunFrameSpeed;
}

void obj_SectorMapDarkSun::OnCreate() {
  rotation = TheRandom().Real(-16, 16) / kSecond;
  angle = TheRandom().Real(360);
}

bool IsMapEclipsed() {
  // Only the first obj_SectorMapSun counts. Without one the map is not eclipsed, even if an
  // obj_SectorMapDarkSun is there.
  const obj_SectorMapSun* sun = TheWorld().First<obj_SectorMapSun>();
  return sun != nullptr && sun->eclipse;
}

}  // namespace kelvoran
