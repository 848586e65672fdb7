#pragma once

#include <string_view>
#include <vector>

#include "actors/droid/droid.h"
#include "actors/items/crafting_order.h"
#include "actors/items/inventory.h"
#include "actors/player/player.h"
#include "support/play.h"
#include "worldgen/planet_layout.h"

namespace kelvoran {

struct Kit {
  EquipmentSlot slot;
  // A design of the workshop, with no points bought.
  std::string_view design;
};

// The whole game in a quiet spot, in open space or beside the landed ship, once the player has beamed in.
class Arena : public Play {
 public:
  // `prepare` runs after the arena's own.
  explicit Arena(Level level, const std::vector<Kit>& kit = {}, const DriverOptions& driver = {},
                 const std::function<void(GameState&)>& prepare = {})
      : Play({.mode = PlayMode::Exploration,
              .permadeath = false,
              .prepare =
                  [=](GameState& state) {
                    Prepare(state, level, kit);
                    if (prepare) prepare(state);
                  },
              .driver = driver}) {
    Step();
    StepUntil([this] { return !player.beaming; });
  }

  // Keeps the trigger down on the target. False if it outlasts the time.
  bool FireAt(Handle<obj_AliveParent> target, int maxFrames) {
    const auto aim = [&] {
      const obj_AliveParent* enemy = target.InPlay();
      if (enemy != nullptr) Press(DisplaySize() / 2 + Polar(200, player.DirectionTo(*enemy)));
      return enemy == nullptr;
    };
    return StepUntil(aim, maxFrames);
  }

  obj_Player& player = *TheStage().MainPlayer.Get();
  obj_rUrivoParent& droid = *TheStage().MainrUrivo.Get();

 private:
  static void Prepare(GameState& state, Level level, const std::vector<Kit>& kit) {
    state.PlayerRoom = level;
    state.FirstSave = state.TakeOffToSpace = state.PositionPlayer = false;
    const Vec2 spot = level == Level::Space ? Vec2{10000, 10000} : kPlanetCentre + Vec2{450, 0};
    state.PlayerX = spot.x;
    state.PlayerY = spot.y;
    state.Planet = Biome::Desert;
    state.PlanetSize = 7;
    state.ShipPlanetSeed = 16;
    state.Time = 1;
    state.SunTimeToEclipse = 60 * kMinute;

    for (const auto& [slot, name] : kit) {
      for (const CraftingTemplate& design : AllTemplates()) {
        if (design.name == name)
          TheInventory().Equip(TheInventory().Store(CraftingOrder(design).Build()).value(), slot);
      }
    }
  }
};

}  // namespace kelvoran
