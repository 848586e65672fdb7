#pragma once

#include <memory>
#include <optional>

#include "engine/asset.h"
#include "engine/geometry.h"
#include "engine/graphics/canvas.h"

namespace engine {

// A quantity of a particle: it starts between `low` and `high`, changes by `step` a frame, and is shown up
// to `wiggle` off.
struct Drift {
  double low = 0;
  double high = 0;
  double step = 0;
  double wiggle = 0;
};

// A burst takes its values from the type as it is at that moment.
struct ParticleType {
  Sprite sprite;
  // Over the particle's life.
  Color firstColor;
  std::optional<Color> middleColor;
  Color lastColor;
  Drift size{1, 1};
  Drift orientation;
  // The orientation is added to the direction of motion.
  bool relative = false;
  Drift direction;
  Drift speed;
  double alpha = 1;
  Blend blend = Blend::Normal;
  double lifeLow = 24;
  double lifeHigh = 24;
};

// The particles of one room at one depth. They draw from a generator of their own, so they never change play.
class ParticleSystem {
 public:
  ParticleSystem();
  ~ParticleSystem();

  void Burst(const ParticleType& type, Vec2 at, int count);
  // Each particle starts at a random point of the line.
  void BurstAlong(const ParticleType& type, Vec2 from, Vec2 to, int count);
  void Clear();
  int Count() const;

  void Step();
  void Draw(Canvas& canvas) const;

 private:
  struct Swarm;
  std::unique_ptr<Swarm> swarm_;
};

}  // namespace engine
