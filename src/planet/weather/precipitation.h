#pragma once

#include <array>

#include "core/vocabulary.h"

namespace kelvoran {

enum class WeatherType { Rain, Snow, Sand, Ash };

// Whatever falls starts at this height.
inline constexpr double kSkyHeight = 60;

// Where something at that height over a point of the ground appears, seen from above the view's centre.
Vec2 SeenFromAbove(Vec2 ground, double height);

// The drops, flakes or grains that fall over the view, in showers that swell and die down.
class Precipitation {
 public:
  static constexpr int SIZELIMIT = 100;

  // `abundance` is a factor on the usual number of particles.
  void Start(WeatherType type, double abundance, Vec2 centre);
  void Step();
  void Draw(Canvas& canvas) const;
  void Shift(Vec2 offset);

  WeatherType weatherType = WeatherType::Rain;
  // Particles: the most that this view can hold, those drawn, and the number that they are heading for.
  int maxSize = 0;
  int size = 0;
  int sizeGoal = 0;

 private:
  struct Particle {
    Vec2 ground;
    // Below 0 it has landed, and is a splash.
    double height = 0;
    // Frames before it may fall again.
    double delay = 0;
  };

  void FollowZoom();
  void PickIntensity();
  void DriftIntensity();
  void Blow();
  void Fall(Particle& particle, bool wanted) const;
  void DrawParticle(Canvas& canvas, const Particle& particle) const;

  std::array<Particle, SIZELIMIT> particles_;
  double particlesPerViewWidth_ = 0;
  // The change of `size` a frame, its fraction carried over, and the frames to the next goal.
  double sizeMod = 0;
  double sizeUnit = 0;
  double changeSize = 0;

  // The wind: its direction, speed and turn, and the frames to the next gust.
  double dir = 0;
  double dist = 0;
  double rot = 0;
  double changeCount = 0;
};

}  // namespace kelvoran
