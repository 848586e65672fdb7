#pragma once

#include "actors/shots/proyectile_parent.h"

namespace kelvoran {

// Something that lies or flies until its fuse runs out, and then hits everyone in its radius with `slot`,
// which its creator fills in. Whatever removes it sets it off.
class Throwable : public obj_ProyectileParent {
 public:
  static constexpr int kFuseTimer = 0;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  // Sends it off at its `speed`, in an arc that ends on the point.
  void ThrowAt(Vec2 point);

  double radius = 0;
  // The length of its flight, and what is left of it: 0 or less once it has landed.
  double dist = 0;
  double distLeft = 0;

 protected:
  Throwable(obj_AliveParent& thrower, Sprite look, double blastRadius, double fuse);

  // One step of the arc. False once it lies on the ground.
  bool Fly();
  virtual bool IsInBlast(const obj_AliveParent& actor) const = 0;
  virtual void PlayBlastSound() const;

  bool castsShadow = true;
};

// The grenade of creatures and troops. Once landed it creeps up to a victim close by, and it spares nobody.
class obj_Granade : public Throwable {
 public:
  explicit obj_Granade(obj_AliveParent& thrower);

  void OnStep() override;

 private:
  bool IsInBlast(const obj_AliveParent& actor) const override;
  void PlayBlastSound() const override;
};

// The Bomb ability's bomb. Once landed it chases the enemies in its radius, and hits those wholly inside.
class obj_PlayerGranade : public Throwable {
 public:
  obj_PlayerGranade(obj_AliveParent& thrower, double blastRadius, double fuse);

  void OnStep() override;

 private:
  bool IsInBlast(const obj_AliveParent& actor) const override;
};

// The player's trap. It goes off early when an enemy comes within half its radius.
class obj_PlayerTrap : public Throwable {
 public:
  obj_PlayerTrap(obj_AliveParent& setter, double blastRadius, double fuse);

  void OnStep() override;

 private:
  bool IsInBlast(const obj_AliveParent& actor) const override;
};

// The scale of something tossed, which swells toward the middle of its flight.
double ArcScale(double dist, double distLeft, double growth);

}  // namespace kelvoran
