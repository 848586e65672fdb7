#pragma once

#include <optional>
#include <string>

#include "actors/bases/enemy_parent.h"
#include "planet/sites/site_marker.h"

namespace kelvoran {

// The mines round a station or a chest. It lays them from its square's seed, less those that have gone off,
// and has its losses saved.
class obj_PlanetMineField : public SiteMarker {
 public:
  obj_PlanetMineField(const PlanetLayout& layout, int fieldIndex, double seed);

  void OnCreate() override;
  void OnSecureSave() override;
  void OnRoomEnd() override;
  void OnRemove() override;

  // The mine at that place has gone off.
  void LoseMine(int place);

 private:
  Vec2 DrawPlace(Random& random) const;
  // What is to be saved.
  std::string State() const;
  void QueueChanges() const;

  // Its square's.
  PlaceKey coordenates;
  // A digit for each place: "1" stands, "0" is gone.
  std::string mineString;
  bool saveMineString = false;
};

// Hidden until it is seen. It goes off under anybody but the Empire's own, or when it is shot.
class obj_PlanetMine : public obj_EnemyParent {
 public:
  static constexpr double radius = 50;

  obj_PlanetMine();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRemove() override;

  Handle<obj_PlanetMineField> field;
  // Its place there.
  int index = 0;

 private:
  bool IsTroddenOn() const;

  Beat checkTime{5};
};

}  // namespace kelvoran
