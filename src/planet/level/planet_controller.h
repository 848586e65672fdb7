#pragma once

#include <array>

#include "actors/pickups/planet_riches.h"
#include "core/controller_parent.h"
#include "planet/level/spawning.h"
#include "planet/level/square_window.h"
#include "worldgen/planet_layout.h"

namespace kelvoran {

struct SquareContents;

// The level of the planet room. It rebuilds the landed planet from its seed, brings in the character and the
// ship, keeps the nine squares round the character built as it walks round the torus, and sends the visitors:
// packs, migrating herds, the Rodideroz of an eclipse, and the Solargon.
class obj_PlanetController : public obj_ControllerParent, public PlanetRiches {
 public:
  // Once the time to an endless eclipse is below this, nothing on the planet is alive.
  static constexpr double deadTime = -2700;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnEndStep() override;
  void OnSecureSave() override;
  void OnRoomEnd() override;

  // A wild creature of that Power has ended: the planet is a little quieter from now on.
  void ThinOut(double Power) { spawnProv -= Power / layout.size / 10; }
  // The station has been hacked or destroyed, for good.
  void EndSignal(SignalState fate);
  // That escape pod is gone, one way or the other.
  void EndDistressSignal(int index);

  // The sites keep their entries up to date. What is left of the chests and the crystal is in PlanetRiches.
  PlanetLayout layout;
  SquareWindow window;
  // The level is only the title's backdrop.
  bool titleScreen = false;
  bool signalHacked = false;

  // After the arrival, the over-layer's clock sets both. Long into an endless eclipse, all come as ghosts.
  bool eclipse = false;
  bool allDead = false;
  // The chance that a new creature is of a higher tier.
  double tierIncreaseProv = 0;

 private:
  static constexpr int kSolargonTimer = 1;
  static constexpr int kRoamingTimer = 2;

  struct RodiderozSlot {
    Handle<Creep> rodideroz;
    // Frames until it is next seen to.
    double rodiderozDelay = 0;
  };

  // planet_controller.cpp
  void SaveOnArrival() const;
  void Survey();
  void BringInCharacter();
  void ReadEclipse();
  void SetClimate();
  void TakeTheStage();
  void QueueChanges() const;
  Vec2 PlayerPosition() const;

  // streaming.cpp
  void StreamSquares();
  void BuildSquare(const SquareWindow::Cell& cell);
  void BuildSites(const SquareContents& contents, Vec2 centre);

  // visitors.cpp
  void ReadSpawnValue();
  void PrepareVisitors();
  void CallVisitors();
  Wildlife PresentWildlife() const;
  bool RollSpawn(double outOf) const;
  void Populate(Vec2 centre) const;
  void SendHerd();
  void KeepRodiderozs();
  void WatchForSolargon();

  // Both as the save had them; until it is read, nothing counts as changed.
  double prevSpawnProv = spawnProv;
  double prevCrystalDeposit = 0;
  // Frames from the arrival to the sun's eclipse.
  double eclipseTime = 0;
  std::array<RodiderozSlot, 5> rodiderozSlots;
  // The character has arrived in the middle of an eclipse.
  bool rodiderozAlreadyThere = false;
  // The Solargon comes once a visit at most. Frames to the next look for its food.
  bool checkSolargon = false;
  int solargonCount = 0;
};

// The present level, or null if it is no planet's.
obj_PlanetController* FindPlanetController();

}  // namespace kelvoran
