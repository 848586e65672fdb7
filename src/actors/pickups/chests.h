#pragma once

#include <optional>

#include "actors/bases/alive_parent.h"
#include "core/places.h"
#include "core/toolkit/floating_motion.h"

namespace kelvoran {

// A chest hidden on a planet. It is an actor only so that it can be stealthy and be scanned; the player opens
// it by walking up to it, seen or not.
class obj_Chest : public obj_AliveParent {
 public:
  obj_Chest();

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  bool closed = true;
  // Its chest signal, its planet, and the two joined by a comma. Without the last its opening is not saved.
  std::optional<int> groupIndex;
  PlaceKey coordenates;
  PlaceKey chestSignalString;

 private:
  void Open();
  void RecordOpening() const;
};

// What a formation derives from, beside its own base, to hear that the chest it guards has been opened.
class ChestGuard {
 public:
  // It counts as destroyed, and removes itself.
  virtual void OnChestOpened() = 0;

 protected:
  ~ChestGuard() = default;
};

// A cargo pod. A formation's ship tows it until the ship is wrecked; the player opens it by flying onto it.
class obj_SpaceChest : public GameObject, public FloatingMotion {
 public:
  obj_SpaceChest();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  bool closed = true;
  double Power = 1;
  // Its formation, a ChestGuard.
  Handle<Instance> convoy;

 private:
  void Open();
};

}  // namespace kelvoran
