/*
 * Works out a starting shadow and light level from the game clock, then moves both by a steady
 * amount each frame.
 */
#include "planet/weather/light_controller.h"

#include <cmath>

#include "core/game.h"

namespace kelvoran {
namespace {

constexpr double kHighestLevel = 0.3;
constexpr double kShortestShadow = 6;
constexpr double kShadowPerLevel = 10;

}  // namespace

void obj_LightController::OnCreate() {
  const GameState& state = TheState();
  shadowRotation = state.PlanetRotation;
  alphaMod = TheRandom().Pick({1, -1}) * state.PlanetRotation / 360;
  // The level has been zigzagging since the game clock began.
  const double phase = std::fmod(std::abs(alphaMod * state.Time), 2 * kHighestLevel);
  // Folds the phase into a zigzag: 0 gives 0, 0.3 gives 0.3 and 0.5 gives 0.1.
  alpha = kHighestLevel - std::abs(phase - kHighestLevel);
  TheStage().ShadowDir = std::fmod(state.PlanetRotation * state.Time, 360);
  StretchShadows();
}

void obj_LightController::OnStep() {
  // Past a limit the sign flips before the step, so that step leads back inside.
  if (alpha < 0 || alpha > kHighestLevel) alphaMod = -alphaMod;
  alpha += alphaMod;
  TheStage().ShadowDir += shadowRotation;
  StretchShadows();
}

void obj_LightController::StretchShadows() const {
  TheStage().ShadowDist = kShortestShadow + kShadowPerLevel * alpha;
}

}  // namespace kelvoran
