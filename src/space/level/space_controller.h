#pragma once

#include "core/controller_parent.h"
#include "core/places.h"

namespace kelvoran {

class obj_Ship;

// Positions go on across a sector's border, and repeat after this distance.
inline constexpr double kSectorPeriod = 72500;

// The level of the space room. It brings the ship in, builds the sector from its seed, carries everything
// that flies across the borders into the next one, and sends the visitors: stray asteroids, whatever the
// spawn director picks, and the Leviatron.
class obj_SpaceController : public obj_ControllerParent {
 public:
  // More carcass parts than this draw the Leviatron.
  static constexpr int kLeviatronBait = 20;

  void OnCreate() override;
  void OnBeginStep() override;
  void OnTimer(int index) override;
  void OnSecureSave() override;
  void OnRoomEnd() override;

  // The level is only the title's backdrop.
  bool titleScreen = false;
  // Of the sector in which this visit began.
  double assaultTier = 0;
  // The ship has yet to be placed. Until it is, the HUD is off and no border is crossed.
  bool positionShip = true;

 private:
  static constexpr int kDirectorTimer = 0;
  static constexpr int kLeviatronTimer = 2;
  static constexpr int kSolargonTimer = 3;

  // space_controller.cpp
  void SaveOnArrival();
  void RunDuties();
  void SendAsteroid();
  void WatchForCarcasses();
  void QueueSpawn() const;
  void QueueChanges() const;

  // arrival.cpp
  void BringInShip();
  Instance* FindTakeOffBody() const;
  void PlaceTakeOff();
  void PlaceWarpArrival();

  // sector_change.cpp
  void WrapSector();
  void BuildSector();
  void CreateHud();

  Handle<obj_Ship> ship;
  bool createRoom = true;
  bool firstTimeCreation = true;
  // Begin steps since the last build.
  int stepsSinceCreation = 0;
  bool runTakeOff = false;
  Handle<Instance> planetForTakeOff;
  // Frames to the next stray asteroid.
  double asteroidCount = 0;
  // The Leviatron comes once a visit at most. Frames to the next look for its food.
  bool checkLeviatron = true;
  int leviatronCount = 0;
};

}  // namespace kelvoran
