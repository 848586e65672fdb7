// How the player comes and goes: the beams, and death.

#include <utility>

#include "actors/player/player.h"
#include "actors/talk/talk.h"
#include "assets/sounds.h"
#include "core/game.h"
#include "core/hud_base.h"
#include "core/overlay_base.h"
#include "core/respawn.h"
#include "core/saves/secure_save.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/gamepad.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

constexpr double kBeamFadeMilliseconds = 24;

// The next level beams the player in at this very spot.
void RememberSpot(Vec2 at) {
  TheState().PositionPlayer = false;
  TheState().PlayerX = at.x;
  TheState().PlayerY = at.y;
}

// The landed ship comes and goes with its pilot.
void BeamLandedShip(double alpha, std::optional<int> arc) {
  obj_AliveParent* ship = TheStage().LandedShip.Get();
  if (ship == nullptr) return;
  ship->beaming = true;
  ship->alpha = alpha;
  if (arc) ship->shieldAngleCount[*arc] = 0;
}

void RemoveHud() {
  if (HudBase* hud = TheStage().GUI.Get()) hud->Remove();
}

}  // namespace

// beamSave is set after BeamOut, since StartBeamOut clears it. A request during a beam-out is
// ignored.
void InGameSave(obj_Player& player) {
  if (player.IsBeamingOut()) return;
  player.BeamOut(TheWorld().CurrentRoom());
  player.beamSave = true;
}

void obj_Player::BeamIn() {
  beaming = beamIn = true;
  beamTime = 0;
  alpha = 0;
}

void obj_Player::BeamOut(const Room& room) {
  beamRoom = room;
  StartBeamOut();
}

void obj_Player::StartBeamOut() {
  // A beam-in that is cut short must not leave its protection behind.
  if (beaming && beamIn) invulnerable = ethereal;
  beaming = true;
  beamIn = beamSave = false;
  beamTime = 0;

  attacking = false;
  speed = 0;
  X = x;
  Y = y;
  CeaseFire();
  OnHalt();
}

void obj_Player::RunBeam() {
  if (!beaming) {
    // Emptying beamSound_ as it is read makes the fade act on the sound once, though this runs on
    // every call without a beam.
    TheAudio().Fade(std::exchange(beamSound_, {}), 0, kBeamFadeMilliseconds);
    return;
  }

  // The first frame only plays the sound. After that alpha follows the clock: a quarter of the way
  // through it is 0.25 coming in and 0.75 going out. Going out sets invulnerable only for the
  // dead.
  if (beamTime > 0) {
    alpha = beamIn ? beamTime / beamMax : 1 - beamTime / beamMax;
    if (beamIn || dead) invulnerable = true;
  } else if (beamIn) {
    TheAudio().PlayOn(speedSoundEmitter, snd_BeamIn);
  } else {
    beamSound_ = TheAudio().PlayOn(speedSoundEmitter, snd_BeamOut);
  }
  beamTime += 1;
  BeamLandedShip(alpha, SpinShield());
  if (beamTime >= beamMax) FinishBeam();
}

void obj_Player::FinishBeam() {
  beaming = false;
  if (beamIn) {
    invulnerable = ethereal;
    alpha = 1;
    return;
  }

  // Stored before the save below, so that the state already holds this spot when SecureSave runs.
  RememberSpot(Position());
  if (beamSave) {
    beamSave = false;
    // BeamIn sets beaming again, so RunBeam goes on to bring the player back without a change of
    // room.
    BeamIn();
    if (SecureSave()) DroidSays(Situation::Remark, "Mission Saved");
    return;
  }

  visible = false;
  TheState().SectorTempX = TheState().SectorX;
  TheState().SectorTempY = TheState().SectorY;
  if (!gameOver) {
    TheWorld().GoTo(beamRoom.value_or(rm_SectorMap));
  } else if (OverlayBase* overlay = TheStage().OverDrawer.Get()) {
    overlay->gameOver = true;
  }
}

void obj_Player::Die() {
  hp = 0;
  ShakeOffAttackers();
  Vivrate();
  // An ankh is used before crystal is looked at. Under Permadeath the game ends only if crystal
  // falls short: at a cost of 100, 100 crystal still respawns and 99 does not.
  if (ankhEffect > 0) {
    SpendAnkh();
  } else if (TheState().Permadeath && TheState().Crystal < GetRespawnCost()) {
    EndGame();
  } else {
    BeamToRespawn();
  }
}

void obj_Player::EndGame() {
  // No pulse goes on over the end of the game.
  if (ThePad().connected) TheGame().services.platform.Rumble(TheSettings().Gamepad, 0, 0);
  // Both are set for the beam to find: RunBeam keeps the dead invulnerable, and FinishBeam flags
  // the overlay instead of changing room.
  gameOver = dead = true;
  StartBeamOut();
  DroidSays(Situation::GameOver);
  RemoveHud();
  GameOver();
}

void obj_Player::BeamToRespawn() {
  dead = true;
  BeamOut(rm_SectorMap);
  // Set before SecureSave, so the flag is up when the save is made. The room changes later, in
  // FinishBeam.
  TheState().Respawn = true;
  SecureSave();
  RemoveHud();
  DroidSays(Situation::EmergencyWarp);
}

// It costs what a respawn would, even crystal that the player does not have.
void obj_Player::SpendAnkh() {
  ankhEffect -= 1;
  hp = maxHp;
  shield = maxShield;
  // For a player who was not in stealth this begins a new spell, in which LayTrap and RunDecoy can
  // act again.
  stealthMode = true;
  TheState().Crystal -= GetRespawnCost();
  TheState().TimesDead += 1;

  ShakeScreen(kSecond);
  ShieldStart();
  ShowText(Position(), "Ankh", kWhite, {.scale = 2});
}

}  // namespace kelvoran
