#pragma once

#include <vector>

#include "core/change_lists.h"
#include "space/bodies/astral_body.h"

namespace kelvoran {

// A ring round a sun or a planet. It holds nothing itself: as the ship flies through, it scatters rocks or
// mines just beyond the view ahead, and those remove themselves once they are left behind. Each that is
// destroyed wears the field down, and a field worn to nothing is gone.
class RingField : public GameObject, public Ring {
 public:
  void OnCreate() override;
  void OnStep() override;
  // Each hands a changed density to the next save.
  void OnSecureSave() override;
  void OnRoomEnd() override;
  void OnRemove() override;

  // Whether the point lies in the ring, widened by `margin` on both sides.
  bool Holds(Vec2 point, double margin = 0) const;
  // A broad ring takes longer to wear out.
  void Wear(double amount) { density -= amount / (radius - innerRadius); }

  double density;
  // The sun or planet that it circles.
  Handle<obj_PlanetParent> sun;
  // Under which its density is saved.
  PlaceKey coordenates;
  // The view reaches into the ring.
  bool streaming = false;

 protected:
  RingField(const Ring& ring, double startDensity, obj_PlanetParent& owner);

  // The fewest in a batch, at density 1 and for a view that reaches 1000.
  virtual double LeastBatch() const = 0;
  // Puts one there, unless one is in the way.
  virtual void Scatter(Vec2 at) = 0;
  virtual std::vector<Change<double>>& ChangeList() const = 0;

 private:
  void Stream();
  void QueueDensity();

  double iniDensity;
  Follower follower;
  // Where the ship was at the last batch.
  Vec2 shipWasAt;
};

class obj_AsteroidField : public RingField {
 public:
  obj_AsteroidField(const Ring& ring, double startDensity, obj_PlanetParent& owner);

  void OnCreate() override;

  // A planet's field has more, at a quarter of the size.
  bool smallAsteroids;
  bool eclipse;

 private:
  double LeastBatch() const override { return smallAsteroids ? 4 : 2; }
  void Scatter(Vec2 at) override;
  std::vector<Change<double>>& ChangeList() const override;
};

// The first asteroid field whose outer rim, widened by `margin`, surrounds the point; null if there is none.
const obj_AsteroidField* AsteroidFieldAround(Vec2 point, double margin = 0);

class obj_MineField : public RingField {
 public:
  obj_MineField(const Ring& ring, double startDensity, obj_PlanetParent& owner);

  void OnCreate() override;

 private:
  double LeastBatch() const override { return 1; }
  void Scatter(Vec2 at) override;
  std::vector<Change<double>>& ChangeList() const override;
};

}  // namespace kelvoran
