/*
 * Builds a whole solar system from the game's seed, lays the save over it and places it for a
 * moment on the clock. Every drawing step seeds the generator anew, so a draw added to one does
 * not shift the others, though later steps do read earlier results, such as the satellite's state
 * and a planet's size. Saved changes come after generation and take no draws. PlaceSector draws
 * nothing either: it works back from the eclipse to find where each body is now.
 */
#include "worldgen/sector.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "core/change_lists.h"
#include "core/saves/fields.h"
#include "core/seeds.h"

namespace kelvoran {
namespace {

// Orbits and planet sizes come from these widths, so the pictures must keep to them.
constexpr double kSunWidth = 500;
constexpr double kPlanetWidth = 400;
static_assert(spr_Sun.width == kSunWidth && spr_DarkSun.width == kSunWidth);
static_assert(spr_Planet.width == kPlanetWidth);

constexpr int kMostPlanets = 21;
constexpr double kWidthPerSquare = 40;
constexpr int kLeastPlanetSize = 3;

// Where the darkness is not spreading, half of the suns eclipse once in the first thirty hours, and the rest
// in no one's lifetime.
constexpr double kEclipseSoon = 30 * 60 * kMinute;
constexpr double kEclipseNever = 239999999976;

// A ring's outer radius, and its inner one as a share of that: each the least and a spread above it.
struct RingShape {
  double radius = 0;
  double radiusSpread = 0;
  double hole = 0.1;
  double holeSpread = 0.5;
};

constexpr RingShape kSunAsteroids{kSystemLimit / 8, 1.1 * kSystemLimit};
// Mines reach between 0.25 and 0.85 of the system limit, with a hole of 0.5 to 0.8 of that radius.
constexpr RingShape kSunMines{kSystemLimit / 4, 0.6 * kSystemLimit, 0.5, 0.3};

// Rings drawn from the same seed get the same two rolls, so a system's asteroid and mine rings are
// large or small together.
Ring DrawRing(const RingShape& shape, double seed, Random& random) {
  random.Seed(seed);
  const double radius = shape.radius + random.Real(shape.radiusSpread);
  return {radius, radius * (shape.hole + random.Real(shape.holeSpread))};
}

std::optional<WormholeDescription> WormHoleCreation(double seed, bool firstSector, Random& random) {
  random.Seed(seed);
  // The first sector always gets a wormhole and skips this draw; elsewhere the chance is one in
  // three.
  if (!firstSector && random.Pick({1, 2, 3}) != 1) return std::nullopt;
  const double distance = 0.1 * rm_Space.width + random.Real(0.2 * rm_Space.width);
  return WormholeDescription{kSectorCentre + Polar(distance, random.Real(360)), firstSector};
}

BodyRoll DrawBody(Random& random) {
  BodyRoll body;
  body.scale = 0.5 + random.Real(0.7);
  body.imageAngle = random.Real(360);
  body.speed = (100 - random.Real(200)) / kSecond;
  if (body.speed == 0) body.speed = 100;
  body.rotation = (-16 + random.Real(32)) / kSecond;
  return body;
}

SunDescription DrawSun(const Galaxy& galaxy, Sector sector, double seed, Random& random) {
  random.Seed(seed);
  SunDescription sun{DrawBody(random)};
  // The rolled scale and speed are discarded, but their draws still count: without them the
  // eclipse draws below would change.
  sun.scale = kSunScale;
  sun.speed = 0;
  sun.noEclipse = !galaxy.EclipsesLast();
  if (galaxy.mode == PlayMode::Darkness) {
    sun.eclipseMoment = SectorEclipseTime(sector);
  } else {
    const bool soon = random.Pick({true, false});
    sun.eclipseMoment = Round(random.Real(soon ? kEclipseSoon : kEclipseNever));
  }
  // A lasting eclipse turns the planets toward the sector that the darkness came from.
  const Vec2 outward{static_cast<double>(sector.x), -static_cast<double>(sector.y)};
  // Only a passing eclipse draws its angle; a lasting one gets it from the sector's position.
  sun.angleWhenEclipse = sun.noEclipse ? random.Whole(360) : Direction({}, outward);
  return sun;
}

// A system that must stay empty still takes the four draws that would have decided.
SystemRoll FillSolarSystem(double seed, bool contentAllowed, Random& random) {
  random.Seed(seed);
  // The draw stands to the left of && so that it is taken even when content is not allowed.
  const auto holds = [&](double bound) { return random.Real(bound) < 0.5 && contentAllowed; };
  SystemRoll roll;
  if (holds(1)) roll.satelliteState = SignalState::Ok;
  // Half of the systems with a satellite have mines, as 0.5 is half of 1, but only a third of
  // those without, as it is a third of 1.5.
  if (holds(roll.satelliteState == SignalState::Ok ? 1 : 1.5)) roll.mineDensity = 0.5 + random.Real(1);
  if (holds(1)) roll.convoyState = ConvoyState::Invisible;
  if (holds(1)) roll.asteroidDensity = 0.5 + random.Real(1);
  return roll;
}

PlanetDescription DrawPlanet(Random& random) {
  PlanetDescription planet{DrawBody(random)};
  planet.identity.type = random.Pick({Biome::Ice, Biome::Desert, Biome::Jungle, Biome::Volcanic});
  return planet;
}

// Each planet takes a band of its own, from the sun outward, until one no longer fits.
std::vector<PlanetDescription> DrawPlanets(double seed, Random& random) {
  random.Seed(seed);
  std::vector<PlanetDescription> planets;
  double totalDist = kSunWidth / 2 * kSunScale;
  for (int index = 1; index <= kMostPlanets && totalDist < kSystemLimit; ++index) {
    PlanetDescription planet = DrawPlanet(random);
    // At scale 1 with a draw of 0.5 this is 750: the planet gets a band 1500 wide and orbits along
    // its middle.
    const double halfBand = planet.scale * 500 * (1 + random.Real(2));
    totalDist += 2 * halfBand;
    // The planet that does not fit is dropped and ends the search, so the indices run from 1
    // without gaps.
    if (totalDist > kSystemLimit) break;
    planet.planetIndex = index;
    planet.identity.seed = seed + index;
    planet.dist = totalDist - halfBand;
    planets.push_back(std::move(planet));
  }
  return planets;
}

// The first moon's index may be above 1, and whether there is another is drawn anew each time.
std::vector<PlanetDescription> DrawMoons(const PlanetDescription& planet, Random& random) {
  random.Seed(planet.identity.seed);
  std::vector<PlanetDescription> moons;
  // At scale 1 this is 3. First draws of 0.4 and 1.7 start at index 1 and set a bound of 2, which
  // makes moon 1; a next draw of 1.9 gives 2 again, and the loop stops.
  const double pull = 3 * planet.scale;
  double totalDist = kPlanetWidth / 2 * planet.scale;
  for (int index = 1 + static_cast<int>(random.Real(pull)); index < std::ceil(random.Real(pull)); ++index) {
    // This reference holds for one pass only, because the next emplace_back may move the moons.
    PlanetDescription& moon = moons.emplace_back(DrawPlanet(random));
    moon.planetIndex = planet.planetIndex;
    moon.moonIndex = index;
    moon.identity.seed = planet.identity.seed + index;
    // Replaces the scale that DrawBody rolled, which would suit a planet.
    moon.scale = 0.05 + random.Real(0.15);
    // A moon of scale 0.1 lies 95 beyond the planet's edge: a gap of 75 and 20 for half its own
    // width. The next one starts 40 further out.
    moon.dist = totalDist + 75 + moon.scale * 200;
    totalDist += moon.scale * 400;
  }
  return moons;
}

// Completes the identity before filling, since the odds depend on size, satellite and assault
// tier.
void FillBody(PlanetDescription& body, const SectorDescription& system, PlayMode mode, Random& random) {
  PlanetIdentity& identity = body.identity;
  // Ten squares for a scale of 1, so planets run from 5 to 12. Moons, at 0.2 or less, would get 2
  // at most and are raised to 3.
  identity.size = std::max(kLeastPlanetSize, static_cast<int>(kPlanetWidth * body.scale / kWidthPerSquare));
  identity.coordenates = BodyKey(system.sector, 0, body.planetIndex, body.moonIndex);
  identity.satelliteState = system.satelliteState;
  identity.assaultTier = AssaultTier(mode, system.sector);
  body.fill = FillPlanet(identity, random);
}

void DrawSurroundings(PlanetDescription& planet, Random& random) {
  const double width = kPlanetWidth * planet.scale;
  // Needs the size that FillBody sets. At size 10 the ring's radius lies between 300 and 5300.
  planet.mineRing = DrawRing({300, planet.identity.size * 500.0}, planet.identity.seed, random);
  planet.asteroidRing = DrawRing({4 * width, 6 * width}, planet.identity.seed, random);
  planet.moons = DrawMoons(planet, random);
}

void ApplySavedChanges(PlanetDescription& body, SignalState satelliteState, const engine::IniDocument& save) {
  // Changes the state alone; the mines were already drawn from the generated one and stay as they
  // are.
  body.identity.satelliteState = satelliteState;
  ApplySavedChanges(body.fill, body.identity.coordenates, save);
  SubtractUsedSites(body.fill, body.identity.coordenates, save);
  // Goes one level deep, as moons are given no moons of their own.
  for (PlanetDescription& moon : body.moons) ApplySavedChanges(moon, satelliteState, save);
}

// The spot from which a body at this speed joins the line-up just at the eclipse.
Placement OnOrbit(Vec2 centre, double dist, double speed, double timeToEclipse, double angleWhenEclipse) {
  const double circun = 2 * std::numbers::pi * dist;
  // With 250 frames left at a speed of 2, a body on a circle of 1000 has half a turn to go, so it
  // starts 180 degrees short of the line-up. The distance must not be 0, or the division fails.
  const double angle = angleWhenEclipse - 180 - std::fmod(timeToEclipse * speed, circun) * 360 / circun;
  return {.position = centre + Polar(dist, angle), .speed = speed, .timeToEclipse = timeToEclipse};
}

void Freeze(Placement& placed) {
  placed.eclipse = true;
  placed.speed = 0;
}

void PlacePlanet(PlanetDescription& planet, const SunDescription& sun, double timeToEclipse) {
  const bool dark = !sun.noEclipse && timeToEclipse <= 0;
  // Bodies under a lasting eclipse stand at the line-up itself, however long ago it began.
  if (dark) timeToEclipse = 0;
  planet.placed = OnOrbit(kSectorCentre, planet.dist, planet.speed, timeToEclipse, sun.angleWhenEclipse);
  if (dark) Freeze(planet.placed);
  for (PlanetDescription& moon : planet.moons) {
    // Moons circle the planet's placed position, so the planet has to be placed first.
    moon.placed = OnOrbit(planet.placed.position, moon.dist, moon.speed, timeToEclipse, sun.angleWhenEclipse);
    if (timeToEclipse == 0) Freeze(moon.placed);
  }
}

}  // namespace

std::string WormholeKey(Sector sector) { return "WormHole" + SectorKey(sector); }

SectorDescription GenerateSector(const Galaxy& galaxy, Sector sector, Random& random) {
  const double seed = SectorSeed(galaxy.SEED, sector);
  const bool origin = sector == Sector{};
  // Sector 0,0 stays empty except in Exploration.
  SectorDescription description{
      FillSolarSystem(seed, !origin || galaxy.mode == PlayMode::Exploration, random)};
  description.sector = sector;
  description.seed = seed;
  description.coordenates = SystemKey(sector);
  description.wormhole = WormHoleCreation(seed, sector == galaxy.firstSector, random);
  description.unfading = origin && galaxy.EclipsesLast();
  description.sun = DrawSun(galaxy, sector, seed, random);
  description.asteroidRing = DrawRing(kSunAsteroids, seed, random);
  description.mineRing = DrawRing(kSunMines, seed, random);
  description.planets = DrawPlanets(seed, random);
  for (PlanetDescription& planet : description.planets) {
    // Goes before DrawSurroundings, which needs the planet's size. The moons are filled after it,
    // once they exist.
    FillBody(planet, description, galaxy.mode, random);
    DrawSurroundings(planet, random);
    for (PlanetDescription& moon : planet.moons) FillBody(moon, description, galaxy.mode, random);
  }
  return description;
}

void ApplySavedChanges(SectorDescription& description, const engine::IniDocument& save) {
  const PlaceKey& key = description.coordenates;
  // A saved mark counts only where the seed gives a wormhole.
  if (description.wormhole && save.ReadNumber("map", WormholeKey(description.sector)) == 1) {
    description.wormhole->inverted = true;
  }
  // Read before the planets, which are each handed the saved state.
  description.satelliteState =
      SignalStateFromText(save.ReadText("map", kSatelliteStateKey + key, ToText(description.satelliteState)));
  description.convoyState =
      ConvoyStateFromText(save.ReadText("map", kConvoyStateKey + key, ToText(description.convoyState)));
  description.asteroidDensity = ReadPlaceFigure(save, kFieldDensityKey + key, description.asteroidDensity);
  for (PlanetDescription& planet : description.planets) {
    ApplySavedChanges(planet, description.satelliteState, save);
  }
}

void PlaceSector(SectorDescription& description, double Time) {
  SunDescription& sun = description.sun;
  sun.placed = {.position = kSectorCentre, .timeToEclipse = sun.eclipseMoment - Time};
  // If the moment was 300 frames ago, a lasting eclipse is held at 0, while a passing one keeps
  // -300 and its bodies are placed beyond the line-up.
  if (!sun.noEclipse && sun.placed.timeToEclipse <= 0) {
    sun.placed.timeToEclipse = 0;
    sun.placed.eclipse = true;
  }
  // The sun has counted its first frame by the time that the rest set out.
  const double timeToEclipse = sun.placed.timeToEclipse - 1;
  description.satellite =
      OnOrbit(kSectorCentre, kSatelliteOrbit, kSatelliteSpeed, timeToEclipse, sun.angleWhenEclipse);
  description.satellite.eclipse = sun.placed.eclipse;
  for (PlanetDescription& planet : description.planets) PlacePlanet(planet, sun, timeToEclipse);
}

SectorDescription SurveySector(const GameState& state, Sector sector, const engine::IniDocument& save,
                               Random& random) {
  SectorDescription description = GenerateSector(Galaxy::Of(state), sector, random);
  ApplySavedChanges(description, save);
  PlaceSector(description, state.Time);
  return description;
}

}  // namespace kelvoran
