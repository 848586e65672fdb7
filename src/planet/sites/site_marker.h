#pragma once

#include "actors/ai/mob_group.h"
#include "worldgen/square_contents.h"

namespace kelvoran {

// Stands at the centre of a site's square. It builds the site when it is created, and takes the site's `mob`
// with it when the square is left behind.
class SiteMarker : public obj_MobGroupParent {
 public:
  // Unlike a pack, it stays when its members are gone.
  void OnStep() override {}
  void OnRemove() override;

 protected:
  // Makes a pod or a chest a member, turns it and moves it off any rock.
  void Settle(obj_AliveParent& body, const SiteDetails& details);
};

// An escape pod's.
class obj_DistressSignalPlanet : public SiteMarker {
 public:
  explicit obj_DistressSignalPlanet(const SiteDetails& details) : details_(details) {}

  void OnCreate() override;

 private:
  SiteDetails details_;
};

// A chest's, be it closed or open.
class obj_ChestSignalPlanet : public SiteMarker {
 public:
  obj_ChestSignalPlanet(const SiteDetails& details, PlaceKey planet, bool stillClosed);

  void OnCreate() override;

 private:
  SiteDetails details_;
  PlaceKey coordenates;
  bool closed;
};

}  // namespace kelvoran
