#pragma once

#include <functional>
#include <vector>

#include "actors/ai/creep.h"
#include "actors/player/player.h"
#include "planet/level/creature_factory.h"
#include "planet/level/planet_controller.h"
#include "support/play.h"

namespace kelvoran {

// A creature that only stands there, and knows what it was meant to be.
class Dummy : public Creep {
 public:
  explicit Dummy(CreatureKind madeAs) : kind(madeAs) {
    Power = 1;
    hp = maxHp = 10;
    unarmed = invulnerable = true;
    priority = 0;
  }

  CreatureKind kind;
};

class DummyFactory : public CreatureFactory {
 public:
  Creep& Create(CreatureKind kind, Vec2 at) override { return TheWorld().Create<Dummy>(at, kind); }
  Creep& CreateLandingSolargon(Vec2 at, Vec2 /*landingPoint*/) override {
    return Create(CreatureKind::SolargonPlanet, at);
  }
};

// A game on an ice planet of size 7 with a station, two deposits, pods and chests, one frame after the
// character has beamed in by the ship. The character cannot be hurt, and all creatures are dummies.
class Surface : private DummyFactory, public Play {
 public:
  explicit Surface(const std::function<void(GameState&)>& prepare = {}, StartOptions options = {})
      : Play(Landed(this, prepare, std::move(options))) {
    Character().invulnerable = true;
    Step();
  }

  static obj_PlanetController& Level() { return *FindPlanetController(); }
  static obj_Player& Character() { return *TheStage().MainPlayer.Get(); }

  // In strides that the window can follow, and never over the planet's edge.
  void TravelTo(Vec2 goal) {
    constexpr double kStride = 700;
    while (Distance(Character().Position(), goal) > kStride) {
      Character().MoveBy(Polar(kStride, Direction(Character().Position(), goal)));
      Step();
    }
    Character().MoveTo(goal);
    // For the squares round the goal to be filled.
    constexpr int kFilled = 2;
    Step(kFilled);
  }

 private:
  static StartOptions Landed(CreatureFactory* factory, const std::function<void(GameState&)>& prepare,
                             StartOptions options) {
    options.prepare = [factory, prepare](GameState& state) {
      TheGame().upper.creatures = factory;
      state.PlayerRoom = kelvoran::Level::Planet;
      state.FirstSave = state.PositionPlayer = false;
      state.PlayerX = kPlanetCentre.x;
      state.PlayerY = kPlanetCentre.y;
      state.Planet = Biome::Ice;
      state.PlanetSize = 7;
      state.ShipPlanetSeed = 16;
      state.PlanetSatelliteState = SignalState::None;
      state.PlanetCoordenates = "3,-2,0,1,-4";
      state.Time = 1;
      state.SunTimeToEclipse = 1e6;
      if (prepare) prepare(state);
    };
    return options;
  }
};

}  // namespace kelvoran
