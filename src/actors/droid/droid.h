#pragma once

#include "actors/bases/alive_parent.h"
#include "actors/droid/droid_parts.h"

namespace kelvoran {

class DroidFidget;
class obj_HackParticle;
class obj_PickableParent;
class obj_Player;
struct Figure;

// The rUrivo, the player's droid, as it is both in space and on a planet: its upgrades, its one weapon with
// the heat, what a finished scan reveals, the hacking game, and the choice of mode while it is on automatic.
// How it moves, searches and looks in each mode is left to the two bodies, whose steps run this one first.
class obj_rUrivoParent : public obj_AliveParent, public DroidUpgrades, public DroidSearch, public HackState {
 public:
  static constexpr double kTalkCounterMax = 10 * kSecond;
  static constexpr double attackClnMax = 240;
  // On auto, it chooses its mode afresh once in so many frames.
  static constexpr int kFramesBetweenChoices = 24;

  obj_rUrivoParent();

  // Becomes the stage's MainrUrivo, and takes its upgrades and its chassis from the save.
  void OnCreate() override;
  void OnStep() override;
  void Shift(Vec2 offset) override {
    obj_AliveParent::Shift(offset);
    objectiveWasAt += offset;
  }

  // The two become each other's owner and rUrivo.
  void Serve(obj_Player& player);

  // A change of mode lets go of the target. Says whether it was one.
  bool SetMode(DroidMode next);
  // Whichever of objective, gatherTarget and scannedBush is in play, or null.
  Instance* Target() const;
  void ClearTarget();

  bool HasWeapon() const { return slot[0].type != AttackType::None; }
  // Neither overheated nor resting from it.
  bool IsWeaponCool() const { return attackCln <= 0 && attackCln > -attackClnMax; }

  // Sends it to the device, off automatic. The caller does the talking.
  void StartHack(obj_AliveParent& device);
  // Gives the hack up without a word, and goes back to gathering.
  void DropHack();

  Handle<obj_Player> owner;
  DroidMode mode = DroidMode::Protect;
  bool modeIsOnAuto = true;
  // Held in protect by a landing or a take-off.
  bool forceProtect = false;
  bool followOwner = false;
  // It rides the ship.
  bool attached = false;
  // The HUD's droid menu is open.
  bool selected = false;
  // Cleared while a landing or a take-off has charge of it.
  bool active = true;

  // Its target, when that is no actor.
  Handle<obj_PickableParent> gatherTarget;
  Handle<obj_PlaceToHide> scannedBush;
  // An enemy that the player has pinned for it.
  Handle<obj_AliveParent> focused;

  // The weapon's heat. Shots take it below 0; past -attackClnMax it jumps to +attackClnMax and counts down.
  double attackCln = 0;
  // Frames of the body's sprite for each frame of the shot timer.
  double weaponRatio = 0;
  // The relic on its chassis; empty without one.
  Sprite addonSpr;
  double addonIndex = 0;

 protected:
  // Starts the shot timer and heats the weapon, unless a shot is pending.
  void ArmShot();
  // For the end step: in attack mode, fires a shot that is due from that far ahead.
  void FireIfDue(double muzzleDistance);
  // One frame without firing: ends its beams, then overheats or cools.
  void RestWeapon();

  // Marks the actor as scanned, and books and announces a kind seen for the first time. True for such a kind.
  bool CompleteScan(obj_AliveParent& target);
  // What it says of a target that jams the scan.
  virtual void ReportJammed(const obj_AliveParent& target);

  // Whether a scan that is measured from that point can hold the target.
  bool IsInScanReach(Vec2 from, const Instance& target) const;
  obj_AliveParent* NearestUnscanned(Vec2 from) const;
  // One frame of a scan, which strips an actor of its stealth. True in the frame that ends it.
  bool AdvanceScan();

  // A few times a second, takes the loot that is nearest the point, or none.
  void SearchForLoot(Vec2 from);
  // One frame of the tractor beam, whose ripples run that way. Loose loot becomes the droid's.
  void PullIn(obj_PickableParent& loot, double rippleHeading);

  // How one picture of it is put together.
  struct Pose {
    Vec2 offset;
    double size = 1;
    double facing = 0;
    // How far a shot throws the body back, and the head's travel for each unit of its drift.
    double recoil = 0;
    double headTravel = 1;
    bool antenna = true;
  };
  // On its own: everything in proportion to its size.
  Pose FreePose(double size) const;
  void DrawParts(const Figure& figure, const Pose& pose, const DroidFidget& fidget) const;

  // rUrivoHack, for a body's step. In the frame of success it returns the device, marked as hacked.
  obj_AliveParent* RunHack();
  // One frame of the hacking game; run it in every mode. True in the frame of success, when `objective` is
  // still the device and the body applies the result.
  bool rUrivoHack();

 private:
  // droid.cpp
  void LoadUpgrades();
  void FitChassis();
  void TakeBody(Sprite body);
  void ChooseMode(const obj_Player& player);
  bool SwitchByItself(DroidMode next);

  // hacking.cpp
  bool IsOwnerInReach(const obj_AliveParent& device);
  bool ReadSignals(obj_AliveParent& device);
  bool RaiseAlarm(obj_AliveParent& device, Vec2 at);
  void ParkAt(const obj_AliveParent& device);
  void Sweep();
  void SendSignals(obj_AliveParent& device);
  void LeaveHack(DroidMode next);
  void FailHack();
  void WinHack();

  int autoCount_ = 0;
};

}  // namespace kelvoran
