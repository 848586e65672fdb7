/*
 * Puts an escape pod or a chest on its square and clears a site's members away together with their
 * marker. Each creating method fills in the body's own data and then passes it to Settle, which
 * lists it in `mob`; the removal works from that list alone.
 */
#include "planet/sites/site_marker.h"

#include <utility>

#include "actors/pickups/chests.h"
#include "core/game.h"
#include "engine/runtime/solids.h"
#include "planet/sites/escape_pod.h"

namespace kelvoran {

void SiteMarker::OnRemove() {
  for (const auto& member : mob) {
    if (obj_AliveParent* body = member.InPlay()) body->Remove();
  }
}

void SiteMarker::Settle(obj_AliveParent& body, const SiteDetails& details) {
  index = details.index;
  mob.emplace_back(&body);
  body.angle = body.parabolicAngle = details.spawnImageAngle;
  engine::MoveOutOfSolids(TheWorld(), body, details.spawnDirection, kSquareSide / 2);
}

void obj_DistressSignalPlanet::OnCreate() {
  SiteMarker::OnCreate();
  auto& pod = TheWorld().Create<obj_PlanetEscapePod>(Position());
  pod.coordenatesIndex = details_.index;
  Settle(pod, details_);
}

obj_ChestSignalPlanet::obj_ChestSignalPlanet(const SiteDetails& details, PlaceKey planet, bool stillClosed)
    : details_(details), coordenates(std::move(planet)), closed(stillClosed) {}

void obj_ChestSignalPlanet::OnCreate() {
  SiteMarker::OnCreate();
  auto& chest = TheWorld().Create<obj_Chest>(Position());
  chest.closed = closed;
  chest.groupIndex = details_.index;
  chest.coordenates = coordenates;
  // Made from the same two values that the chest was just given, so key, place and index agree.
  chest.chestSignalString = SiteKey(coordenates, details_.index);
  Settle(chest, details_);
}

}  // namespace kelvoran
