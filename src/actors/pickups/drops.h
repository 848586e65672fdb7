#pragma once

#include <optional>

#include "actors/items/item.h"
#include "actors/pickups/drop_parent.h"

// The kinds of loot, and the routines that spill them.
namespace kelvoran {

enum class DropKind { Crystal, Tech, Hp, Shield, Energy };

class obj_CrystalDrop : public obj_DropParent {
 public:
  explicit obj_CrystalDrop(double amount);

 protected:
  void OnCollected() override;
};

// A crystal that wanders round an asteroid and travels with it.
class obj_CrystalDropOrbiting : public obj_CrystalDrop {
 public:
  obj_CrystalDropOrbiting(double amount, obj_AliveParent& rock);

  void OnCreate() override;
  void OnBeginStep() override;
  void Shift(Vec2 offset) override {
    obj_CrystalDrop::Shift(offset);
    asteroidWasAt_ += offset;
  }

  Handle<obj_AliveParent> asteroid;
  double orbitRadius = 0;

 private:
  void ChangeOrbit();

  Vec2 asteroidWasAt_;
  // Degrees a frame, and the frames until it and the speed change.
  double orbitRotation = 0;
  double orbitChange = 0;
};

// Scrap, in pieces of 100.
class obj_TechDrop : public obj_DropParent {
 public:
  explicit obj_TechDrop(double amount);

 protected:
  void OnCollected() override;
};

// Life, shield or energy. The player has no use for the last.
class obj_SphereDrop : public obj_DropParent {
 public:
  obj_SphereDrop(double amount, DropKind content);

 protected:
  void OnCollected() override;

 private:
  DropKind content_;
};

// A relic, which never fades. It is only counted here: the home dimension rolls what it turns out to be.
class obj_AddonDrop : public obj_DropParent {
 public:
  obj_AddonDrop(double relicLevel, ItemType fits);

  void OnCreate() override;

  double level = 1;
  ItemType relicType;

 protected:
  void OnCollected() override;
};

// A piece of a carcass or a wreck: research for the player, and a meal for anybody else.
class obj_MobPart : public obj_DropParent {
 public:
  // The research index of the actor that left it.
  std::optional<int> index;

 protected:
  void OnCollected() override;
  void OnSwallowed(obj_AliveParent& eater) override;
};

// The more it is worth, the larger it is.
obj_DropParent& Drop(DropKind kind, double count, Vec2 at);
// Without a type, weapons' relics are twice as likely as suits' and hulls'.
obj_AddonDrop& DropAddon(Vec2 at, double level, std::optional<ItemType> type = {});
// One part for each frame of the actor's partsSpr, which share its Power. No sprite, no parts.
void DropParts(obj_AliveParent& actor);

}  // namespace kelvoran
