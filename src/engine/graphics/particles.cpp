#include "engine/graphics/particles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/random.h"

namespace engine {
namespace {

// A bound on the cost of a frame; bursts beyond it are thinned out.
constexpr int kMostParticles = 20000;
constexpr double kWigglesPerFrame = 0.17;

struct Quantity {
  double value = 0;
  double step = 0;
  double wiggle = 0;

  double Shown(double swing) const { return value + wiggle * swing; }
};

struct Particle {
  Sprite sprite;
  Color firstColor;
  Color middleColor;
  Color lastColor;
  bool relative = false;
  Blend blend = Blend::Normal;
  double alpha = 1;
  Vec2 at;
  Quantity size;
  Quantity orientation;
  Quantity direction;
  Quantity speed;
  double age = 0;
  double life = 0;
  // Keeps the particles of a burst from wiggling in step.
  double phase = 0;

  // Runs to and fro between -1 and 1.
  double Swing() const {
    const double cycles = phase + age * kWigglesPerFrame;
    return 4 * std::abs(cycles - std::floor(cycles) - 0.5) - 1;
  }

  Color Tint() const {
    const double halves = 2 * age / life;
    return halves < 1 ? Mix(firstColor, middleColor, halves) : Mix(middleColor, lastColor, halves - 1);
  }

  void Step() {
    ++age;
    size.value = std::max(0.0, size.value + size.step);
    orientation.value += orientation.step;
    direction.value += direction.step;
    speed.value = std::max(0.0, speed.value + speed.step);
    const double swing = Swing();
    at += Polar(speed.Shown(swing), direction.Shown(swing));
  }
};

}  // namespace

struct ParticleSystem::Swarm {
  Quantity Start(const Drift& drift) {
    return {random.Real(drift.low, drift.high), drift.step, drift.wiggle};
  }

  void Add(const ParticleType& type, Vec2 at) {
    // The elements of a braced list are evaluated in order.
    particles.push_back({.sprite = type.sprite,
                         .firstColor = type.firstColor,
                         .middleColor = type.middleColor.value_or(Mix(type.firstColor, type.lastColor, 0.5)),
                         .lastColor = type.lastColor,
                         .relative = type.relative,
                         .blend = type.blend,
                         .alpha = type.alpha,
                         .at = at,
                         .size = Start(type.size),
                         .orientation = Start(type.orientation),
                         .direction = Start(type.direction),
                         .speed = Start(type.speed),
                         .life = std::max(1.0, random.Real(type.lifeLow, type.lifeHigh)),
                         .phase = random.Real(1)});
  }

  Random random;
  std::vector<Particle> particles;
};

ParticleSystem::ParticleSystem() : swarm_(std::make_unique<Swarm>()) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Burst(const ParticleType& type, Vec2 at, int count) { BurstAlong(type, at, at, count); }

void ParticleSystem::BurstAlong(const ParticleType& type, Vec2 from, Vec2 to, int count) {
  count = std::min(count, kMostParticles - Count());
  for (int i = 0; i < count; ++i) swarm_->Add(type, from + (to - from) * swarm_->random.Real(1));
}

void ParticleSystem::Clear() { swarm_->particles.clear(); }

int ParticleSystem::Count() const { return static_cast<int>(swarm_->particles.size()); }

// One pass moves each particle and closes up behind those that have lived out their life, so that a large
// swarm is read once a frame rather than twice.
void ParticleSystem::Step() {
  std::vector<Particle>& particles = swarm_->particles;
  std::size_t kept = 0;
  for (std::size_t index = 0; index < particles.size(); ++index) {
    Particle& particle = particles[index];
    particle.Step();
    if (particle.age >= particle.life) continue;
    if (kept != index) particles[kept] = particle;
    ++kept;
  }
  particles.resize(kept);
}

void ParticleSystem::Draw(Canvas& canvas) const {
  for (const Particle& particle : swarm_->particles) {
    const double swing = particle.Swing();
    const double size = particle.size.Shown(swing);
    if (size <= 0) continue;
    canvas.Draw(
        particle.sprite, particle.at,
        {.scale = size,
         .angle = particle.orientation.Shown(swing) + (particle.relative ? particle.direction.value : 0),
         .tint = particle.Tint(),
         .alpha = particle.alpha,
         .blend = particle.blend});
  }
}

}  // namespace engine
