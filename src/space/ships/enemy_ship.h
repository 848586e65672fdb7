#pragma once

#include "actors/combat/tractor_beam.h"
#include "core/toolkit/warp_sound.h"
#include "space/ships/ship_kinds.h"
#include "space/ships/space_enemy.h"

namespace kelvoran {

class obj_Satellite;
class obj_SpaceChest;

// A ship's ways into the level and out of it.
struct WarpState {
  // It is braking toward its arrival point.
  bool inWarpJump = false;
  double warpJumpX = 0;
  double warpJumpY = 0;
  // It charges, and then shoots off along its heading.
  bool inWarpOut = false;
  // The escort's warps, which begin and end on the spot.
  bool staticWarpIn = false;
  bool staticWarpOut = false;
  // Frames charged so far.
  int chargingTime = 0;
};

// Every ship but the player's. It warps in and out, flies with its formation or at its objective, fires,
// rams, tows a chest, and calls for help when it is hurt. The kinds are rows of one table: see ship_kinds.h.
class obj_EnemyShipParent : public obj_SpaceEnemy, public WarpState, public Tractor, public WarpSound {
 public:
  static constexpr int chargeMax = 96;

  explicit obj_EnemyShipParent(ShipKind kind);

  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;
  void Shift(Vec2 offset) override;
  // Its guns are ready nearly always, so only a shot gives it away.
  bool BreaksStealth() const override { return attacking; }

  // Falls back along the heading, to come in by warp to where it stands now.
  void StartWarpJump(double heading);
  void StartStaticWarpOut();
  // Leaves without dying, and takes its chest along.
  void Disappear();

  // How it attacks, and how it flew in the last frame.
  Trayec trayecIndex = Trayec::Charge;
  Trayec trayec = Trayec::Formation;
  Handle<obj_SpaceChest> chest;

 protected:
  // A bare hull, for a ship that is not in the table.
  obj_EnemyShipParent();

  void OnKilled() override { Wreck(); }

 private:
  // enemy_ship.cpp
  void Cruise();
  void Wreck();
  void CallForHelp();
  void Steer();
  void ShareObjective(HuntingParty& party);
  void RamShips();
  void TowChest();

  // ship_warps.cpp
  void RunStaticWarp();
  void RunWarpJump();
  void RunWarpOut();
  void HoldAndSpin(double cycleSpeed);

  // The one that was there when it came. It passes the ship's calls on, for as long as it lasts.
  Handle<obj_Satellite> satellite;
  int callArmyCln = 0;
  // It has shown its wreck's explosion.
  bool destroyed = false;
  Voice chargeSound;
  int flameFrame = 0;
};

}  // namespace kelvoran
