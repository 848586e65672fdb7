#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "actors/player/player.h"
#include "assets/sprites.h"
#include "space/bodies/sun.h"
#include "support/play.h"

namespace kelvoran {

// A bare, sturdy player in the middle of the view, and nothing else.
class OpenSpace : public testing::Test {
 protected:
  static constexpr double kLife = 100000;
  static constexpr Vec2 kHome = kSectorCentre + Vec2{10000, 0};

  OpenSpace() {
    player.SetSprite(spr_ShipZero, 100);
    player.faction = kPlayerFaction;
    player.researchType = ResearchType::Tech;
    player.hp = player.maxHp = kLife;
    player.stealthLvl = 0;
    player.spd = 10;
    player.rotation = 5;
    TheWorld().CurrentScenery().follow = &player;
    MovePlayer(kHome);
  }

  void MovePlayer(Vec2 to) {
    player.MoveTo(to);
    TheView().CentreOn(to);
  }

  // A lit sun without a system or an eclipse to come, unless it is given them.
  static obj_Sun& MakeSun(const std::function<void(SectorDescription&)>& describe = [](SectorDescription&) {
  }) {
    SectorDescription system;
    system.convoyState = ConvoyState::Destroyed;
    system.sun.scale = kSunScale;
    system.sun.placed = {.position = kSectorCentre, .timeToEclipse = 1e9};
    describe(system);
    return TheWorld().Create<obj_Sun>(kSectorCentre, system);
  }

  EmptyRoom room;
  obj_Player& player = TheWorld().Create<obj_Player>(kHome);
};

}  // namespace kelvoran
