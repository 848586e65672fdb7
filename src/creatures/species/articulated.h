#pragma once

#include "creatures/species/animal.h"

namespace kelvoran {

// An animal that is drawn limb by limb, except while it attacks. Its body sprite only gives it its size.
class Articulated : public Animal {
 protected:
  enum class Pose { Standing, Walking, Attacking };

  Articulated(CreatureKind kind, Sprite chest, Sprite arm, Sprite head);

  void PoseBody() override;
  void DrawBody(Canvas& canvas) override;

  // What lies under the chest.
  virtual void DrawLegs(Canvas& canvas) const = 0;
  // How far the right arm is ahead of the centre, and the left one behind it.
  virtual double ArmLead() const;
  // `offset` is forward and to the right, `height` that of the limb above its shadow.
  void DrawLimb(Canvas& canvas, Sprite limb, Vec2 offset, engine::Scale size, double height,
                double limbFrame = 0) const;

  Pose pose = Pose::Standing;

 private:
  void DrawArms(Canvas& canvas) const;
  void DrawHead(Canvas& canvas) const;

  Sprite chestSpr;
  Sprite armSpr;
  Sprite headSpr;
  double armsAnimationCount = 0;
  double headAnimationCount = 0;
};

// A serpent, whose tail waves as it goes.
class obj_Scheegle : public Articulated {
 public:
  obj_Scheegle();

 private:
  void PoseBody() override;
  void DrawLegs(Canvas& canvas) const override;

  double legsAnimationCount = 0;
};

// Walks with its scythes held before it as a guard, which it has to open to strike.
class obj_Voldo : public Articulated {
 public:
  obj_Voldo();

 private:
  void PoseBody() override;
  void DrawBody(Canvas& canvas) override;
  void DrawLegs(Canvas& canvas) const override;
  double ArmLead() const override;
};

}  // namespace kelvoran
