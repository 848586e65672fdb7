/*
 * Photographs planets by biome and light, then the places worth visiting on one of them. Landing
 * builds the starting state, with size and seed fixed so that the biomes can be compared, and
 * TouchDown waits until the character can be moved. Light within a game is changed through the
 * overlay, but an eclipse is part of the starting state and therefore takes a game of its own.
 * TourBiome ends each weather change with a heavy shower already in full fall.
 */
#include <string>

#include "actors/player/player.h"
#include "core/overlay_base.h"
#include "planet/level/planet_controller.h"
#include "planet/weather/weather.h"
#include "playtest/tour/areas.h"
#include "support/play.h"

namespace playtest {
namespace {

using namespace kelvoran;

enum class Sky { Lit, Eclipsed };

// A planet with a station, crystal, pods and chests. The game begins as the ship comes in to land.
StartOptions Landing(Biome biome, Sky sky, double meteorites = 0) {
  const auto prepare = [=](GameState& state) {
    state.PlayerRoom = Level::Planet;
    state.Planet = biome;
    state.PlanetSize = 7;
    state.ShipPlanetSeed = 16;
    state.PlanetMeteorites = meteorites;
    state.PlanetLightAlphaEclipse = 0.4;
    // Zero means that the eclipse is due at once; an hour keeps it away for the length of the
    // shots.
    state.SunTimeToEclipse = sky == Sky::Lit ? 60 * kMinute : 0;
  };
  return {.prepare = prepare, .driver = Tour::Rendered()};
}

obj_Player& Character() { return *TheStage().MainPlayer.Get(); }

void TouchDown(Driver& play) {
  // Protection comes before the wait, so that nothing on the ground or in the sky can hurt the
  // character as it lands.
  Character().invulnerable = true;
  play.StepUntil([] { return Character().IsInPlay(); });
}

// Whatever the sky had in mind, it is pouring in a moment.
void CallShower(Driver& play) {
  Precipitation& shower = TheWorld().First<obj_Weather>()->precipitation;
  for (int frame = 0; frame < 10 * kSecond; ++frame) {
    // The sizes are set again before each step, because stepping may move them toward another
    // goal. Ten seconds of rain are run here without the rest of the level advancing, and the
    // single frame after the loop brings the result to the screen.
    shower.size = shower.sizeGoal = shower.maxSize;
    shower.Step();
  }
  play.Step();
}

void SetDarkness(Driver& play, double lightAlpha) {
  if (OverlayBase* overlay = TheStage().OverDrawer.Get()) overlay->lightAlpha = lightAlpha;
  CallShower(play);
}

// A square a frame, which is as fast as the level can follow.
void Visit(Driver& play, Vec2 site) {
  const Vec2 spot = site + Vec2{180, 120};
  // The direction is worked out afresh each frame. From ten and a half squares away the character
  // takes ten moves, and MoveTo then covers the remaining half, so it never overshoots the spot.
  // The second of waiting lets the level settle around it.
  while (Distance(Character().Position(), spot) > kSquareSide) {
    Character().MoveBy(Polar(kSquareSide, Direction(Character().Position(), spot)));
    play.Step();
  }
  Character().MoveTo(spot);
  play.Step(static_cast<int>(kSecond));
}

void TourBiome(Tour& tour, Biome biome, const std::string& name) {
  {
    Play play(Landing(biome, Sky::Lit));
    TouchDown(play);
    SetDarkness(play, 0);
    tour.Shoot(play, name + "-day");
    SetDarkness(play, OverlayBase::lightAlphaMax);
    tour.Shoot(play, name + "-night");
  }
  Play play(Landing(biome, Sky::Eclipsed));
  TouchDown(play);
  CallShower(play);
  tour.Shoot(play, name + "-eclipse");
}

void TourSites(Tour& tour) {
  Play play(Landing(Biome::Desert, Sky::Lit, 2));
  // The landing is shot before TouchDown, which would wait until it is over.
  play.Step(12);
  tour.Shoot(play, "landing");
  TouchDown(play);
  const PlanetLayout& layout = FindPlanetController()->layout;
  const std::pair<const char*, Vec2> sites[] = {{"station", layout.signalSquare->Centre()},
                                                {"pod", layout.pods.front().square.Centre()},
                                                {"crystal", layout.chunks.front().Position()}};
  for (const auto& [name, site] : sites) {
    Visit(play, site);
    tour.Shoot(play, name);
  }
}

}  // namespace

void TourPlanet(Tour& tour) {
  TourBiome(tour, Biome::Desert, "desert");
  TourBiome(tour, Biome::Ice, "ice");
  TourBiome(tour, Biome::Jungle, "jungle");
  TourBiome(tour, Biome::Volcanic, "volcanic");
  TourSites(tour);
}

}  // namespace playtest
