#pragma once

#include <optional>

#include "core/game_object.h"
#include "home/maps/map_drawing.h"
#include "space/bodies/astral_body.h"
#include "worldgen/orrery.h"
#include "worldgen/sector.h"

// The sun, planets and moons of the sector map. They are built from the description that the level is built
// from, and move by the same rules, but do nothing else.
namespace kelvoran {

enum class MarkerType { Sun, Planet, Moon, Satellite, WormHole, Convoy, Army, Player, BigSun };

// Whatever can be selected on the sector map.
class obj_SectorMapAstralParent : public GameObject {
 public:
  // Only a sun, a planet or a moon is known by indices.
  bool HasIndices(int solarSystem, int planet, int moon) const;

  MarkerType astralType;
  int solarSystemIndex = 0;
  int planetIndex = kNoIndex;
  int moonIndex = kNoIndex;

 protected:
  explicit obj_SectorMapAstralParent(MarkerType type) : astralType(type) {}
};

// A body that spins, and circles another if it has one.
class obj_SectorMapPlanetParent : public obj_SectorMapAstralParent {
 public:
  void OnStep() override;

  // Degrees a frame.
  double rotation;
  // What it circles, and how far out.
  Handle<obj_SectorMapPlanetParent> sun;
  double distToSun = 0;
  bool eclipse;
  // An eclipse passes, instead of lasting.
  bool noEclipse = true;
  // Of its system.
  SignalState satelliteState = SignalState::None;

 protected:
  obj_SectorMapPlanetParent(MarkerType type, Sprite picture, const BodyRoll& roll, const Placement& placed);

 private:
  OrbitTurn orbit;
};

// A planet or a moon.
class obj_SectorMapPlanet : public obj_SectorMapPlanetParent, public PlanetFill {
 public:
  obj_SectorMapPlanet(const PlanetDescription& description, obj_SectorMapPlanetParent& centre);

  void OnBeginStep() override { MoveBy(follower.Moved(sun.InPlay())); }

  // No satellite jams the sensors.
  bool discovered() const { return satelliteState != SignalState::Ok; }

  Biome type;
  bool empirePlanet = false;

 private:
  Follower follower;
};

// It fills its system in its first frame, and then runs the system's eclipse.
class obj_SectorMapSun : public obj_SectorMapPlanetParent {
 public:
  explicit obj_SectorMapSun(SectorDescription description);

  void OnBeginStep() override;
  void OnDraw(Canvas& canvas) override;
  // While the eclipse draws near, and while one that passes lasts.
  std::optional<MapLabel> Label() const;

  const SectorDescription system;
  // In frames; negative afterwards.
  double timeToEclipse;

 private:
  void FillSystem();
  void RaisePlanet(const PlanetDescription& description, obj_SectorMapPlanetParent& centre);
  void SetEclipse(bool dark);
  void DrawEclipse(Canvas& canvas, double fade);

  bool planetsCreated = false;
  int pulseCount = 0;
};

// A sun without a system, which has gone out.
class obj_SectorMapDarkSun : public obj_SectorMapPlanetParent {
 public:
  obj_SectorMapDarkSun();

  void OnCreate() override;
};

// The dark hides what the sensors would show.
bool IsMapEclipsed();

}  // namespace kelvoran
