/*
 * Keeps a fixed pool of particles and moves the number in use towards a goal that is drawn anew
 * from time to time. The first `size` of them are drawn, while those below `sizeGoal` are sent up
 * again after a fall, so the two differ while a shower grows or ebbs. Start has to run before
 * Step, since it sets the density from which each step works out how many particles fit the view's
 * width.
 */
#include "planet/weather/precipitation.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace kelvoran {
namespace {

// The parallax base: the smaller, the faster things spread from the view's centre with their height.
constexpr double perceptionDist = 1500;
constexpr double kAreaPerParticle = 60000;
// Particles also fall this far outside the view.
constexpr double kOverhang = 100;
constexpr double delayProv = 0.5;
constexpr double kLongestShower = 20 * kSecond;
constexpr double kSlowestChange = 10 * kSecond;
constexpr double kLongestGust = 4 * kSecond;

constexpr double kRainWidth = 3;
constexpr double kGrainRadius = 3.5;

struct FallStyle {
  // The fall a frame and the streak, in units of height.
  double heightMod;
  double length;
  // The height at which its splash is over.
  double floor;
  bool blows;
  Color color;
  Color shade;
};

// By WeatherType.
constexpr FallStyle kStyles[] = {
    {1.25, 3, -8, false, kCyan, kCyan},
    {0.625, 1, -8, true, kWhite, kDarkGrey},
    {0.625, 1, -8, true, kOrange, kDarkGrey},
    {0.625, 1, 0, false, kGrey, kBlack},
};

// The rows have to keep the order of the enum, and a new type needs a row of its own, or this
// reads past the end.
const FallStyle& StyleOf(WeatherType type) { return kStyles[static_cast<int>(type)]; }

Vec2 PointIn(const Rect& box) {
  const double x = TheRandom().Real(box.left, box.right);
  return {x, TheRandom().Real(box.top, box.bottom)};
}

}  // namespace

Vec2 SeenFromAbove(Vec2 ground, double height) {
  // At height 60 the factor is 3600 / 1500 = 2.4, so a point 100 from the centre appears at 340;
  // on the ground it is 0.
  return ground + (ground - TheView().Centre()) * (height * height / perceptionDist);
}

void Precipitation::Start(WeatherType type, double abundance, Vec2 centre) {
  weatherType = type;
  particlesPerViewWidth_ = abundance * TheView().height / kAreaPerParticle;
  // Sets `maxSize`, which the next two lines draw from.
  FollowZoom();
  size = TheRandom().Whole(0, maxSize);
  PickIntensity();
  dir = TheRandom().Real(360);

  const Rect sky = Rect::Around(centre, 0, 0).Grown(perceptionDist + kOverhang);
  for (int index = 0; Particle & particle : particles_) {
    particle.ground = PointIn(sky);
    // The sky is a square reaching 1600 each way, so only particles near its corners can be over
    // 1700 off and start with a wait; the rest begin in mid-fall.
    if (index++ >= size && Distance(particle.ground, centre) > perceptionDist + 2 * kOverhang) {
      particle.delay = TheRandom().Real(40);
    } else {
      particle.height = TheRandom().Real(kSkyHeight);
    }
  }
}

void Precipitation::Step() {
  FollowZoom();
  if (--changeSize <= 0) {
    PickIntensity();
  } else {
    DriftIntensity();
  }
  if (size == 0 && sizeGoal == 0) return;
  if (StyleOf(weatherType).blows) Blow();
  for (int index = 0; index < maxSize; ++index) Fall(particles_[index], index < sizeGoal);
}

void Precipitation::Draw(Canvas& canvas) const {
  for (int index = 0; index < size; ++index) {
    if (particles_[index].delay <= 0) DrawParticle(canvas, particles_[index]);
  }
}

void Precipitation::Shift(Vec2 offset) {
  for (Particle& particle : particles_) particle.ground += offset;
}

void Precipitation::FollowZoom() {
  const int fitting = std::clamp(RoundToInt(particlesPerViewWidth_ * TheView().width), 1, SIZELIMIT);
  // At the first call `maxSize` is still 0 and there is nothing to rescale. Later, going from 40
  // to 60 turns a size of 20 into 30.
  if (maxSize > 0 && fitting != maxSize) {
    const double factor = static_cast<double>(fitting) / maxSize;
    size = RoundToInt(size * factor);
    sizeGoal = RoundToInt(sizeGoal * factor);
    sizeMod = std::min(sizeMod * factor, 1.0);
  }
  maxSize = fitting;
}

// Half the time it clears up.
void Precipitation::PickIntensity() {
  changeSize = TheRandom().Real(kLongestShower);
  sizeGoal = TheRandom().Pick({true, false}) ? TheRandom().Whole(maxSize / 2, maxSize) : 0;
  const double frames = std::max(TheRandom().Real(kSlowestChange), 1.0);
  // The cap holds growth to one particle a frame; a decrease has no such limit.
  sizeMod = std::min((sizeGoal - size) / frames, 1.0);
  sizeUnit = 0;
}

void Precipitation::DriftIntensity() {
  sizeUnit += sizeMod;
  // A rate of 0.3 yields a whole particle on the fourth frame and carries 0.2 on.
  const double whole = std::trunc(sizeUnit);
  sizeUnit -= whole;
  // The clamp stops at the goal, where both bounds meet and further drift has no effect.
  size = std::clamp(size + static_cast<int>(whole), std::min(size, sizeGoal), std::max(size, sizeGoal));
}

void Precipitation::Blow() {
  if (--changeCount <= 0) {
    changeCount = TheRandom().Real(kLongestGust);
    rot = TheRandom().Real(-10, 10);
    const double strongest = TheRandom().Pick({3, 6, 10});
    dist = TheRandom().Real(strongest);
  }
  dir += rot;
}

// One that is not wanted finishes its fall, and then waits until it is.
void Precipitation::Fall(Particle& particle, bool wanted) const {
  if (particle.delay > 0) {
    if (wanted) particle.delay -= 1;
    return;
  }
  const FallStyle& style = StyleOf(weatherType);
  particle.height -= style.heightMod;
  // Without wind `dist` stays 0, so rain and ash fall straight; a splash is not moved.
  if (particle.height > 0) particle.ground += Polar(dist, dir);
  if (particle.height > style.floor) return;

  // The height stays at or below the floor during a wait, so once that is over the particle draws
  // again here.
  if (!wanted || TheRandom().Real(1) < delayProv) {
    particle.delay = TheRandom().Real(2 * kSecond);
  } else {
    particle.ground = PointIn(TheView().Bounds().Grown(kOverhang));
    particle.height = kSkyHeight;
  }
}

void Precipitation::DrawParticle(Canvas& canvas, const Particle& particle) const {
  const FallStyle& style = StyleOf(weatherType);
  if (particle.height <= style.floor) return;
  const bool falling = particle.height > 0;
  const Vec2 head = SeenFromAbove(particle.ground, falling ? particle.height : style.length);
  const Vec2 tail = falling ? SeenFromAbove(particle.ground, particle.height + style.length) : head;
  // Grows from 2 at the landing to 4 at a height of -8.
  const double splashRadius = 2 - particle.height / 4;

  if (weatherType == WeatherType::Rain) {
    if (falling) {
      canvas.Line(head, tail, kRainWidth, style.color);
    } else {
      canvas.Circle(head, splashRadius, style.color);
    }
    return;
  }
  // A flake is as large as its streak, and so shrinks on its way down.
  const double flakeRadius = falling ? std::max(Distance(head, tail) / 4, kGrainRadius) : splashRadius;
  const double radius = weatherType == WeatherType::Snow ? flakeRadius : kGrainRadius;
  // In a splash head and tail coincide, so the colour covers the shade.
  canvas.Circle(tail + (head - tail) / 10, radius, style.shade);
  canvas.Circle(tail, radius, style.color);
}

}  // namespace kelvoran
