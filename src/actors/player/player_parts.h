#pragma once

#include <optional>

#include "core/game_state.h"
#include "core/hud_base.h"
#include "core/vocabulary.h"

// The groups of fields that the player's two bodies have on top of an actor's.
namespace kelvoran {

class obj_DecoyObject;

// What the HUD sets as it steers the body.
struct Piloting {
  PersonalMode mode = PersonalMode::Stealth;
  // Frames before a new mode, and a new weapon set, take effect.
  double modeMaxCln = 36;
  double modeCln = 36;
  double weaponMaxCln = 24;
  double weaponCln = 24;
  WeaponSet equipedWeapon = WeaponSet::Small;

  // How far speed mode has built up, its top, and its change a frame.
  double speedMode = 0;
  double speedModeMax = 1.5;
  double speedModeMod = 1.5 / 7.2;

  // The body's bare speed, and its speed with abilities and equipment.
  double BASESPD = 0;
  double SPDBACKUP = 0;
  double BASEROTATION = 0;

  bool move = false;
  bool wasMoving = false;
  // How far the stick is pushed.
  double analSpeedMod = 0;
  double directionBackup = 0;
  double stepDir = 0;

  double dashCount = 0;
  double dashDir = 0;
};

// What the learned abilities give it. A plain name holds the ability's level.
struct Talents {
  // Dash: every attack is followed by a burst of speed.
  int reflex = 0;
  double reflexMaxCount = 24;
  double reflexCount = 0;
  double reflexSpeedMod = 0;
  bool drawReflex = false;

  bool berserk = false;
  double berserkSpdMod = 0;

  int trap = 0;
  // This spell of stealth has not left its trap yet.
  bool stealthTrap = true;

  int decoy = 0;
  bool onDecoy = false;
  // Frames left; empty until a spell of stealth has made its decoy.
  std::optional<double> decoyCount;
  Handle<obj_DecoyObject> decoyObject;

  bool charge = false;
  double chargeDir = 0;
  // The distance still to go.
  double chargeLength = 0;
  double chargeStun = 0;
  double chargeTrueDamage = 0;
  double chargePush = 0;

  double abilityIceDamage = 0;
  double abilityFireDamage = 0;
  double abilityElecDamage = 0;
};

struct Mortality {
  double baseHp = 40;
  // The life that a landing or a take-off holds it at.
  double constantHp = 40;
  double baseHpRegen = 0;
  // Revivals left.
  double ankhEffect = 0;
  bool canDie = true;
  bool dead = false;
  bool gameOver = false;

  // Where a beam-out leads. A save beam leads back to the same spot.
  std::optional<Room> beamRoom;
  bool beamSave = false;
};

// The sound of speed mode, which the HUD starts, swells and ends.
struct SpeedSound {
  // Follows the body, and also carries the beams.
  SoundEmitter speedSoundEmitter;
  Voice speedSound;
  bool speedSoundStarted = false;
  double speedSoundCount = 0;
  // In frames.
  double speedSoundLength = 0;
};

}  // namespace kelvoran
