#include "engine/graphics/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/random.h"

namespace engine {
namespace {

// A bound on the cost of a frame; bursts beyond it are thinned out.
constexpr int kMostParticles = 20000;
constexpr double kWigglesPerFrame = 0.17;

// How a quantity of a particle changes and wiggles: the same for all of a burst.
struct Change {
  double step = 0;
  double wiggle = 0;
};

// What the particles of a burst share. A swarm keeps one of each while any particle has it, so that a
// particle holds only what is its own.
struct Look {
  Sprite sprite;
  Color firstColor;
  Color middleColor;
  Color lastColor;
  bool relative = false;
  Blend blend = Blend::Normal;
  double alpha = 1;
  Change size;
  Change orientation;
  Change direction;
  Change speed;
};

// Looks are told apart by their bits, so that 0 and -0 or two NaNs never stand in for one another.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct SameLook {
  bool operator()(const Look& a, const Look& b) const {
    const auto same = [](const Change& c, const Change& d) {
      return Bits(c.step) == Bits(d.step) && Bits(c.wiggle) == Bits(d.wiggle);
    };
    return a.sprite == b.sprite && a.firstColor == b.firstColor && a.middleColor == b.middleColor &&
           a.lastColor == b.lastColor && a.relative == b.relative && a.blend == b.blend &&
           Bits(a.alpha) == Bits(b.alpha) && same(a.size, b.size) && same(a.orientation, b.orientation) &&
           same(a.direction, b.direction) && same(a.speed, b.speed);
  }
};

struct HashLook {
  std::size_t operator()(const Look& look) const {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ULL; };
    mix(static_cast<std::uint64_t>(look.sprite.id));
    mix(static_cast<std::uint64_t>(look.firstColor.Packed()) << 24 | look.lastColor.Packed());
    mix(static_cast<std::uint64_t>(look.middleColor.Packed()) << 8 |
        static_cast<std::uint64_t>(look.blend) << 1 | (look.relative ? 1 : 0));
    mix(Bits(look.alpha));
    for (const Change& change : {look.size, look.orientation, look.direction, look.speed}) {
      mix(Bits(change.step));
      mix(Bits(change.wiggle));
    }
    return hash;
  }
};

// What is a particle's own, in 72 bytes: a large swarm is read twice a frame, once to step it and once to
// draw it.
struct Particle {
  Vec2 at;
  double size = 0;
  double orientation = 0;
  double direction = 0;
  double speed = 0;
  double life = 0;
  // Keeps the particles of a burst from wiggling in step.
  double phase = 0;
  // In whole frames.
  std::int32_t age = 0;
  // Its look in the swarm's table.
  std::uint32_t look = 0;

  // Runs to and fro between -1 and 1.
  double Swing() const {
    const double cycles = phase + age * kWigglesPerFrame;
    return 4 * std::abs(cycles - std::floor(cycles) - 0.5) - 1;
  }

  Color Tint(const Look& of) const {
    const double halves = 2.0 * age / life;
    return halves < 1 ? Mix(of.firstColor, of.middleColor, halves)
                      : Mix(of.middleColor, of.lastColor, halves - 1);
  }

  void Step(const Look& of) {
    ++age;
    size = std::max(0.0, size + of.size.step);
    orientation += of.orientation.step;
    direction += of.direction.step;
    speed = std::max(0.0, speed + of.speed.step);
    const double swing = Swing();
    at += Polar(speed + of.speed.wiggle * swing, direction + of.direction.wiggle * swing);
  }
};

static_assert(sizeof(Particle) == 72);

}  // namespace

struct ParticleSystem::Swarm {
  struct Kept {
    Look look;
    // How many particles have it; at 0 its place is free for another.
    int particles = 0;
  };

  // The place of the type's look as it is now, for `count` more particles.
  std::uint32_t Share(const ParticleType& type, int count) {
    const Look look{.sprite = type.sprite,
                    .firstColor = type.firstColor,
                    .middleColor = type.middleColor.value_or(Mix(type.firstColor, type.lastColor, 0.5)),
                    .lastColor = type.lastColor,
                    .relative = type.relative,
                    .blend = type.blend,
                    .alpha = type.alpha,
                    .size = {type.size.step, type.size.wiggle},
                    .orientation = {type.orientation.step, type.orientation.wiggle},
                    .direction = {type.direction.step, type.direction.wiggle},
                    .speed = {type.speed.step, type.speed.wiggle}};
    auto [found, added] = places.try_emplace(look, 0);
    if (added) {
      if (free.empty()) {
        found->second = static_cast<std::uint32_t>(looks.size());
        looks.push_back({look});
      } else {
        found->second = free.back();
        free.pop_back();
        looks[found->second] = {look};
      }
    }
    looks[found->second].particles += count;
    return found->second;
  }

  void GiveUp(std::uint32_t place) {
    places.erase(looks[place].look);
    free.push_back(place);
  }

  void Add(const ParticleType& type, std::uint32_t look, Vec2 at) {
    // The elements of a braced list are evaluated in order.
    particles.push_back({.at = at,
                         .size = random.Real(type.size.low, type.size.high),
                         .orientation = random.Real(type.orientation.low, type.orientation.high),
                         .direction = random.Real(type.direction.low, type.direction.high),
                         .speed = random.Real(type.speed.low, type.speed.high),
                         .life = std::max(1.0, random.Real(type.lifeLow, type.lifeHigh)),
                         .phase = random.Real(1),
                         .look = look});
  }

  Random random;
  std::vector<Particle> particles;
  std::vector<Kept> looks;
  std::unordered_map<Look, std::uint32_t, HashLook, SameLook> places;
  std::vector<std::uint32_t> free;
};

ParticleSystem::ParticleSystem() : swarm_(std::make_unique<Swarm>()) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Burst(const ParticleType& type, Vec2 at, int count) { BurstAlong(type, at, at, count); }

void ParticleSystem::BurstAlong(const ParticleType& type, Vec2 from, Vec2 to, int count) {
  count = std::min(count, kMostParticles - Count());
  if (count <= 0) return;
  const std::uint32_t look = swarm_->Share(type, count);
  for (int i = 0; i < count; ++i) swarm_->Add(type, look, from + (to - from) * swarm_->random.Real(1));
}

void ParticleSystem::Clear() {
  swarm_->particles.clear();
  swarm_->looks.clear();
  swarm_->places.clear();
  swarm_->free.clear();
}

int ParticleSystem::Count() const { return static_cast<int>(swarm_->particles.size()); }

// One pass moves each particle and closes up behind those that have lived out their life, so that a large
// swarm is read once a frame rather than twice.
void ParticleSystem::Step() {
  std::vector<Particle>& particles = swarm_->particles;
  std::size_t kept = 0;
  for (std::size_t index = 0; index < particles.size(); ++index) {
    Particle& particle = particles[index];
    particle.Step(swarm_->looks[particle.look].look);
    if (particle.age >= particle.life) {
      if (--swarm_->looks[particle.look].particles == 0) swarm_->GiveUp(particle.look);
      continue;
    }
    if (kept != index) particles[kept] = particle;
    ++kept;
  }
  particles.resize(kept);
}

void ParticleSystem::Draw(Canvas& canvas) const {
  for (const Particle& particle : swarm_->particles) {
    const Look& look = swarm_->looks[particle.look].look;
    const double swing = particle.Swing();
    const double size = particle.size + look.size.wiggle * swing;
    if (size <= 0) continue;
    canvas.Draw(look.sprite, particle.at,
                {.scale = size,
                 .angle = particle.orientation + look.orientation.wiggle * swing +
                          (look.relative ? particle.direction : 0),
                 .tint = particle.Tint(look),
                 .alpha = look.alpha,
                 .blend = look.blend});
  }
}

}  // namespace engine
