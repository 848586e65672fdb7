#pragma once

#include "actors/bases/alive_parent.h"
#include "actors/player/player_parts.h"

namespace kelvoran {

class obj_rUrivoParent;
struct Figure;
struct obj_Item;

// What the ship and the character on foot have in common: the abilities' gifts, the weapons' fire cycle, the
// beams that carry the player in, out and through a save, and death with its three ends (an ankh, a respawn
// or the game over). It reads no input; the HUD steers it through its fields.
//
// A body's OnCreate runs this one first, then puts on its equipment. Its step and end step do likewise.
class obj_Player : public obj_AliveParent,
                   public Piloting,
                   public Talents,
                   public Mortality,
                   public SpeedSound {
 public:
  // A decoy stands for so many frames a level of the ability.
  static constexpr double kDecoyFramesPerLevel = 2 * kSecond;
  // A charge stuns what it hits for so many frames a level of the ability.
  static constexpr double kChargeStunPerLevel = 2 * kSecond;

  obj_Player();

  // Becomes the stage's MainPlayer, and takes the abilities.
  void OnCreate() override;
  void OnStep() override;
  // Breaks off a beam-out if the player stirs, then makes the attacks that are due.
  void OnEndStep() override;
  // All three hand the share of life that is left to the game state.
  void OnSecureSave() override;
  void OnRoomEnd() override;
  void OnRemove() override;

  // These two only set stats, so a stat sheet can dress a body outside any level. Once each, in this order.
  void ApplyAbilities(const Skills& skills);
  // What a suit and a hull do alike: life, shield, resistances, ankhs and the traits of stealth and sight.
  void WearProtection(const obj_Item& item, const Skills& skills);

  // After ApplyAbilities, and once: puts on all that is equipped and takes the life that it was left with. It
  // changes nothing but the body, so these two are all that a stat sheet needs to call.
  virtual void Outfit() {}
  // Fills the weapon slots afresh from the equipment, as at the end of a berserk.
  virtual void Rearm() {}

  void BeamIn();
  // Stops the body and its weapons. It does not ask whether a beam is already under way.
  void BeamOut(const Room& room);

  // One step of the Charge ability.
  void PlayerCharge();

  // Whether the weapon slot belongs to the set in hand. In a berserk all do.
  bool Wields(int slotIndex) const;

  Handle<obj_rUrivoParent> rUrivo;
  // Its stealth before the Shadow ability. Every empty equipment slot adds to it.
  double STEALTHBASE = 1;
  // The turn of the relics that it wears.
  double addonAngle = 0;

 protected:
  // That share of maxHp, in whole points.
  void TakeLife(double share);

  // Its alpha and tint outside a beam: ghostly while ethereal, faint in stealth.
  void ChooseLook();
  // The figure with its shield, and once more, turned about, where the decoy stands.
  void DrawBodyAndDecoy(Canvas& canvas, bool withShadow);
  // A puff of the Dash ability's trail.
  void EmitJet(Vec2 at, double heading) const;

  // Starts the timer of every slot in hand that is idle. For the body's step, while it attacks.
  void WindUpWeapons();
  // A slot's timer has just been started.
  virtual void OnWindUp(int /*slotIndex*/) {}
  // Shoots or swings. assasinDmg already holds this attack's bonus.
  virtual void Attack(int /*slotIndex*/) {}
  // Whether it is doing something that breaks off a beam-out: attacking, moving or being hurt.
  virtual bool IsStirring() const;
  // A beam-out or death has stopped it.
  virtual void OnHalt() {}
  // All its parts but the shield.
  virtual void DrawFigure(const Figure& /*figure*/) const {}

 private:
  // player.cpp
  void ThrobWhenWeak();
  void TakeDroidsBoost();
  void FireWeapons();
  void StoreLife() const;

  // player_abilities.cpp
  void LayTrap();
  void RunDecoy();
  void RaiseDecoy();
  void DropDecoy();
  obj_AliveParent* FindChargeTarget();
  void Ram(obj_AliveParent& target);
  void EndCharge();

  // player_drawing.cpp
  void LayFigure(Canvas& canvas, Vec2 at, double turn, double opacity, bool withShadow) const;

  // player_fate.cpp
  void StartBeamOut();
  void RunBeam();
  void FinishBeam();
  void Die();
  void EndGame();
  void BeamToRespawn();
  void SpendAnkh();

  Voice beamSound_;
  Beat vibrationCount_{24};
};

// Makes stealth and speed mode wait their full time again, if the HUD is there.
void DelayPersonalMode();

// The HUD's save button: starts a save beam, unless the player is beaming out already.
void InGameSave(obj_Player& player);

}  // namespace kelvoran
