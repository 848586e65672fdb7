#pragma once

#include <array>

#include "creatures/army/orbital_beam.h"
#include "planet/level/wrap.h"
#include "worldgen/creature_kind.h"

namespace kelvoran {

class Creep;

// The Empire's army in orbit over the player. It keeps a squad on the ground and sets it on the player, and
// once it has lost too many robots it bombards the place instead. After a landing on the Empire's homeworld
// it also keeps the giant there. Only SetArmyOnPlanet makes one.
class obj_ArmyOnPlanet : public SkyObject {
 public:
  // If it is `alreadyThere`, its first squad does not have to beam in.
  explicit obj_ArmyOnPlanet(bool alreadyThere = false);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void Shift(Vec2 offset) override;

  // A support robot has been destroyed.
  void CountDeadSoldier();

  bool empire = false;
  bool bombardment = false;
  int deadSoldiers = 0;

 private:
  struct Post {
    CreatureKind soldierType;
    Handle<Creep> soldier;
    // Until it is next seen to.
    double soldierDelay = 0;
  };

  void SuppressTiers();
  void Man(Post& post);
  Creep& Send(CreatureKind kind, bool beamIn) const;
  void SetSquadOnPlayer();

  bool alreadyThere;
  bool set = false;
  std::array<Post, 4> posts{{{CreatureKind::PlanetSupportRobot},
                             {CreatureKind::PlanetSupportRobot},
                             {CreatureKind::PlanetSupportRobot},
                             {CreatureKind::EliteSoldier}}};
  std::array<OrbitalBeam, 3> beams;
};

}  // namespace kelvoran
