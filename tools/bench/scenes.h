#pragma once

#include <string>
#include <vector>

#include "engine/random.h"
#include "support/arena.h"

// The crowds that the frame figures are taken in. Each is the real game, in play, with real ships, rocks,
// creatures, shots and loot round the player. What a frame destroys or collects is put back before the next,
// and nobody dies, so every measured frame carries the whole crowd.
namespace bench {

struct SpaceCrowd {
  int ships = 100;
  int asteroids = 130;
  int mines = 40;
  int shots = 250;
  int beams = 10;
  int pickups = 300;
  // How far from the player they spread. Past about 1100 they are out of sight.
  double reach = 2400;

  SpaceCrowd Times(int factor) const;
};

struct PlanetCrowd {
  int actors = 80;
  int rocksAndBushes = 360;
  int shots = 40;
  int drops = 100;
  double reach = 1400;
};

// A scene is a driver. Refill() puts the crowd back; Count() tells what the last frame had, to check it.
class SpaceScene {
 public:
  SpaceScene(const SpaceCrowd& crowd, const kelvoran::DriverOptions& driver);

  void Refill();
  std::string Census();
  kelvoran::Arena& Driver() { return arena_; }

 private:
  kelvoran::Vec2 Around(double least);
  void AddShip();

  SpaceCrowd crowd_;
  kelvoran::Arena arena_;
  engine::Random random_{77};
  kelvoran::AttackSlot beam_;
};

class PlanetScene {
 public:
  PlanetScene(const PlanetCrowd& crowd, const kelvoran::DriverOptions& driver);

  void Refill();
  std::string Census();
  kelvoran::Play& Driver() { return play_; }

 private:
  kelvoran::Vec2 Around(double least);

  PlanetCrowd crowd_;
  kelvoran::Play play_;
  engine::Random random_{78};
};

}  // namespace bench
