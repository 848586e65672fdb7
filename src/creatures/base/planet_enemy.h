#pragma once

#include "actors/ai/creep.h"
#include "core/toolkit/creature_voice.h"
#include "worldgen/creature_kind.h"

namespace kelvoran {

class obj_MobGroupParent;

// Frames between pangs of hunger, and the pangs that take it from sated to starving.
inline constexpr double maxHungerCount = 20 * kSecond;
inline constexpr double kPangsToStarve = 4;

// Whatever walks a planet and is not the player's: the wildlife, the Rodideroz and the Empire's troops. It
// grows hungry, chooses one action a frame, beams in and out, and lands the blows that its slots have wound
// up. Once a frame, after the blows, it takes its pose; drawing only shows that pose.
class obj_PlanetEnemy : public Creep {
 public:
  explicit obj_PlanetEnemy(CreatureKind kind);

  void OnCreate() override;
  void OnStep() override;
  // Unlike other actors, it stays in stealth when it attacks.
  void OnEndStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;
  bool IsPlanetCreature() const override { return true; }

  const CreatureKind kind;
  // It goes home to sleep when it has nothing better to do.
  bool sleepTime = false;
  Handle<obj_MobGroupParent> group;
  CreatureVoice voice;

 protected:
  // Who it is to the research screen and to the talk table.
  void SetIdentity(ResearchKind kind);
  void SetBody(Sprite body, double width, Sprite carcass);
  bool HasMoved() const { return previous != Position(); }
  bool HasBeamedOut() const { return beaming && beamTime >= beamMax; }
  void TurnToward(double heading);

  // A slot's wind-up is over.
  virtual void Strike(int slotIndex);
  virtual void UpdatePose();
  // These two serve a body of one piece. One made of several replaces both.
  virtual void PoseBody();
  virtual void DrawBody(Canvas& canvas);

 private:
  // planet_enemy.cpp
  void FeelWounds();
  void GrowHungry();
  Action ChooseAction();
  void Beam();
  double JumpSwell() const;

  // planet_enemy_blows.cpp
  void SpendSurprise(const AttackSlot& blow);
  void StrikeObjective(int slotIndex);
  void StrikeArea(int slotIndex);
  void Leap(const AttackSlot& blow);
  bool IsInArea(const AttackSlot& blow, Vec2 point) const;
};

}  // namespace kelvoran
