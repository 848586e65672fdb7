#include "space/level/markers.h"

#include "core/game.h"

namespace kelvoran {
namespace {

// Ties the markers to the room's life.
class obj_SpaceMarkers : public GameObject, public SpaceMarkers {
 public:
  obj_SpaceMarkers() { visible = false; }
};

}  // namespace

SpaceMarkers& TheSpaceMarkers() {
  if (auto* markers = TheWorld().FirstThere<obj_SpaceMarkers>()) return *markers;
  return TheWorld().Create<obj_SpaceMarkers>({});
}

}  // namespace kelvoran
