/*
 * Keeps rings of asteroids and mines round suns and planets, and fills them in batches round the
 * flying ship. Each step a ring moves along with its owner, is removed once its density is spent,
 * and otherwise may scatter a batch through Stream, for which the derived class supplies the batch
 * size and the body to create. Those bodies are linked back to their field. The owner must exist
 * when OnCreate runs, because the key under which a changed density is saved is built from it.
 */
#include "space/fields/fields.h"

#include "core/game.h"
#include "space/fields/asteroid.h"
#include "space/fields/space_mine.h"
#include "space/level/markers.h"
#include "space/level/surroundings.h"

namespace kelvoran {
namespace {

// The ship's way from one batch to the next.
constexpr double kBatchSpacing = 300;

// A body counts as a circle of its half width, and squares are compared to spare a root. With a
// half width of 40, a point 39 away is taken and one exactly 40 away is free.
template <class Body>
bool IsTaken(Vec2 point) {
  for (const Body& body : TheWorld().All<Body>()) {
    if (DistanceSquared(point, body.Position()) < body.HalfWidth() * body.HalfWidth()) return true;
  }
  return false;
}

}  // namespace

RingField::RingField(const Ring& ring, double startDensity, obj_PlanetParent& owner)
    : Ring(ring), density(startDensity), sun(&owner), iniDensity(startDensity) {
  visible = false;
  follower.Moved(&owner);
}

void RingField::OnCreate() { shipWasAt = ShipPosition(); }

void RingField::OnStep() {
  MoveBy(follower.Moved(sun.InPlay()));
  if (density <= 0) {
    Remove();
    return;
  }
  streaming = Holds(ShipPosition(), ViewReach());
  // After creation shipWasAt moves only with a batch, so a ship that comes back from far outside
  // the ring gets its first batch at once.
  if (streaming && Distance(shipWasAt, ShipPosition()) > kBatchSpacing) Stream();
}

void RingField::OnSecureSave() { QueueDensity(); }

void RingField::OnRoomEnd() {
  if (!TheWorld().IsRoomKept()) QueueDensity();
}

void RingField::OnRemove() { QueueDensity(); }

bool RingField::Holds(Vec2 point, double margin) const {
  const double distance = Distance(Position(), point);
  return distance > innerRadius - margin && distance < radius + margin;
}

void RingField::Stream() {
  Random& random = TheRandom();
  const Vec2 ship = ShipPosition();
  const double heading = Direction(shipWasAt, ship);
  shipWasAt = ship;
  const double maxDist = ViewReach();
  // With a least batch of 2, density 0.5 and a reach of 2000, this makes 2 to 4 tries. A point
  // outside the ring is dropped without another try, so batches are thinner near the rims.
  for (int left = RoundToInt((LeastBatch() + random.Real(2)) * density * maxDist / 1000); left > 0; --left) {
    const double distance = maxDist + random.Real(200, 500);
    const Vec2 point = ship + Polar(distance, heading + random.Real(-90, 90));
    if (Holds(point)) Scatter(point);
  }
}

void RingField::QueueDensity() {
  // A density that never changed adds no entry.
  if (density != iniDensity) ChangeList().push_back({coordenates, density});
}

obj_AsteroidField::obj_AsteroidField(const Ring& ring, double startDensity, obj_PlanetParent& owner)
    : RingField(ring, startDensity, owner),
      smallAsteroids(owner.planetIndex.has_value()),
      eclipse(owner.eclipse) {}

void obj_AsteroidField::OnCreate() {
  RingField::OnCreate();
  const obj_PlanetParent& owner = *sun.Get();
  const Sector sector = TheState().CurrentSector();
  coordenates = owner.planetIndex ? BodyKey(sector, owner.solarSystemIndex, *owner.planetIndex, {})
                                  : SystemKey(sector, owner.solarSystemIndex);
  TheSpaceMarkers().asteroidFields = true;
}

void obj_AsteroidField::Scatter(Vec2 at) {
  if (IsTaken<obj_Asteroid>(at)) return;
  auto& asteroid = TheWorld().Create<obj_Asteroid>(at);
  asteroid.field = this;
  if (smallAsteroids) asteroid.scale /= 4;
}

std::vector<Change<double>>& obj_AsteroidField::ChangeList() const {
  return TheState().changes.asteroidFields;
}

// Unlike Holds, this ignores the inner radius, so a point in the hollow middle of the ring counts
// as surrounded.
const obj_AsteroidField* AsteroidFieldAround(Vec2 point, double margin) {
  for (const auto& field : TheWorld().All<obj_AsteroidField>()) {
    if (Distance(field.Position(), point) < field.radius + margin) return &field;
  }
  return nullptr;
}

obj_MineField::obj_MineField(const Ring& ring, double startDensity, obj_PlanetParent& owner)
    : RingField(ring, startDensity, owner) {}

void obj_MineField::OnCreate() {
  RingField::OnCreate();
  const obj_PlanetParent& owner = *sun.Get();
  // The system index comes first here and the planet index last, if there is one: system 3 and
  // planet 2 give "3,", the sector's key, then ",2".
  coordenates = std::to_string(owner.solarSystemIndex) + ',' + SectorKey(TheState().CurrentSector());
  if (owner.planetIndex) coordenates += ',' + std::to_string(*owner.planetIndex);
  if (owner.satelliteState == SignalState::Hacked) ++TheSpaceMarkers().mineFieldTotal;
}

void obj_MineField::Scatter(Vec2 at) {
  if (!IsTaken<obj_SpaceMine>(at)) TheWorld().Create<obj_SpaceMine>(at).field = this;
}

std::vector<Change<double>>& obj_MineField::ChangeList() const { return TheState().changes.mineFields; }

}  // namespace kelvoran
