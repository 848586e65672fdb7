#pragma once

#include <array>
#include <optional>

#include "actors/bases/actor_parts.h"
#include "actors/combat/attack_slot.h"
#include "actors/combat/damage.h"
#include "core/game_object.h"

namespace kelvoran {

// The root of everything that can be hit: creatures, troops, ships, stations, rocks in space, chests, the
// droid and the player's two bodies. It regenerates, suffers what hits have left on it, hides and shows its
// numbers. It decides no death: what happens at 0 hp is each family's own affair.
//
// A kind's constructor sets its stats and touches nothing else, so the stat sheets can read them from a value
// outside any level. What depends on the room or the game, or changes them, is done in OnCreate.
class obj_AliveParent : public GameObject,
                        public Allegiance,
                        public Vitals,
                        public ShieldState,
                        public ElementState,
                        public StatusEffects,
                        public GhostState,
                        public StealthState,
                        public Senses,
                        public ScanState,
                        public BeamState,
                        public Physique,
                        public Specialities,
                        public Looks,
                        public Remains {
 public:
  // Timers 0 to 2 belong to the weapon slots, and raise their attackOk. A kind that strikes straight from
  // them, or has another use for them, does not pass them on.
  static constexpr int kThinkTimer = 9;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnStep() override;
  void OnEndStep() override;
  void Shift(Vec2 offset) override {
    GameObject::Shift(offset);
    X += offset.x;
    Y += offset.y;
  }

  // Asteroids and crystal deposits, which a reaper weapon cuts faster.
  virtual bool IsRock() const { return false; }
  // Ships swerve round an asteroid whatever its mass.
  virtual bool IsAsteroid() const { return false; }
  // Each pair of these pushes once a frame, not twice.
  virtual bool IsPlanetCreature() const { return false; }
  // Whether it gives itself away in this frame.
  virtual bool BreaksStealth() const;
  // The droid has hacked it, and has set `hacked` and the countdown: whatever else follows from that.
  virtual void OnHacked() {}

  // Takes the sprite at the scale that makes it `baseWidth` wide; shield, light and mass follow.
  void SetSprite(Sprite body, double baseWidth);
  void SetMass();
  void SetShield(double amount);
  // Fills the body slot from its present life, shield and armour.
  void SetCollisionDamage();
  // Hidden from everyone, from this moment.
  void SetStealth(double level);

  void IncreaseTier(double step = 1);
  void DecreaseTier(double factor);
  void SetHaunted(Faction side, bool permanent);
  // The part of that which touches nobody else, for a kind that is born a ghost.
  void BecomeGhost(Faction side, bool permanent);

  void HealHp(double amount);
  double GetSpeed() const;
  // Whoever is after it lets go.
  void ShakeOffAttackers();

  // Hits the target with one of its own slots. Inside an actor this hides the free function, which is then
  // kelvoran::DoDamage.
  void DoDamage(obj_AliveParent& target, int slotIndex);
  // Stops the weapon slots' fire cycles.
  void CeaseFire();
  // Ends the beams of its eraser slots.
  void EndBeams();

  // Flashes all the arcs.
  void ShieldStart();
  // Flashes the arc that faces that way.
  void FlashShield(double toward);
  // One frame of the ring that spins round a beam or a warp, in arcs a frame. Returns the arc flashed.
  std::optional<int> SpinShield(double cycleSpeed);
  // A beam's spins the faster the fainter the body.
  std::optional<int> SpinShield() { return SpinShield(1 - alpha); }
  // Draws the flashing arcs and moves them on.
  void DrawShield(Canvas& canvas);
  // The two halves of that, for a body that is drawn more than once.
  void DrawShieldArcs(Canvas& canvas, Vec2 at, double turn = 0) const;
  void AdvanceShieldArcs();

  std::array<AttackSlot, 4> slot;
  int currentAttack = 0;
  bool attacking = false;
  bool armed = true;
  // It holds on to its objective, and so do its homing shots.
  bool focus = false;
  // Shots leave along the facing, rather than outward through the muzzle.
  bool proyectileFixDirection = true;
  // Raised once a second, for choices too dear to make every frame. Whoever uses it clears it.
  bool runAI = true;

 protected:
  void ShowDamageNumbers();

 private:
  void RegenerateShield();
  void FlashRegeneration();
  void RegenerateHp();
  void ShowHealing();
  void ApplyElements();
  void Burn();
  void Freeze();
  void Electrocute();
  void ApplyVirus();
  void ApplyKnockBack();
  void FindHidingPlace();
  void CountDownStatuses();
  void CheckStealth();
  void MultiplyStrengths(double factor, double sizeFactor);
};

// The test of the questions of places that pass over the asteroids (World::AroundOnly): asked with this one,
// they share one grid.
inline bool IsNoAsteroid(const obj_AliveParent& actor) { return !actor.IsAsteroid(); }

}  // namespace kelvoran
