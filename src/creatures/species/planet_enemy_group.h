#pragma once

#include <optional>

#include "actors/ai/mob_group.h"
#include "core/places.h"
#include "worldgen/creature_kind.h"

namespace kelvoran {

// A pack that fills itself on its first step with creatures of one kind, as many as its `danger` asks for.
// It outlasts its members.
class obj_PlanetEnemyGroup : public obj_MobGroupParent {
 public:
  void OnStep() override;

  // Left empty, it is picked from those of the `planet`. With neither, the pack stays empty.
  std::optional<CreatureKind> mobType;
  std::optional<Biome> planet;
  PlaceKey squareCoordenates;

 private:
  void AddMember();
};

}  // namespace kelvoran
