#pragma once

#include <optional>

#include "core/game_object.h"
#include "core/places.h"
#include "worldgen/orrery.h"
#include "worldgen/sector.h"

namespace kelvoran {

enum class AstralType { Sun, Planet, Moon, DarkSun };

// A sun, a planet or a moon, known by its three indices.
class obj_AstralParent : public GameObject {
 public:
  static constexpr double kDepth = 200;

  bool HasIndices(std::optional<int> solarSystem, std::optional<int> planet, std::optional<int> moon) const {
    return solarSystemIndex == solarSystem && planetIndex == planet && moonIndex == moon;
  }

  AstralType astralType = AstralType::Planet;
  // A sector has one system.
  int solarSystemIndex = 0;
  std::optional<int> planetIndex;
  std::optional<int> moonIndex;
  // Of its system.
  SignalState satelliteState = SignalState::Ok;
};

// A body that spins, and circles another if it has one. When it goes, so do those that circle it.
class obj_PlanetParent : public obj_AstralParent {
 public:
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  double scale = 1;
  // Its spin, in degrees a frame.
  double rotation = 0;
  // What it circles: the sun for a planet, the planet for a moon.
  Handle<obj_PlanetParent> sun;
  // Its sun is dark.
  bool eclipse = false;
  // An eclipse passes, instead of lasting.
  bool noEclipse = true;

 protected:
  obj_PlanetParent(Sprite picture, const BodyRoll& roll, const Placement& placed);

 private:
  OrbitTurn orbit;
};

// Keeps one thing with another that moves.
class Follower {
 public:
  // How far the leader has moved since the last call; nothing on the first, or once it is gone.
  Vec2 Moved(const Instance* leader);

 private:
  std::optional<Vec2> leaderWasAt;
};

}  // namespace kelvoran
