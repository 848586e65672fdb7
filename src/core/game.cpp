/*
 * Keeps the pointer to the running Game that TheGame() hands out, so a Game must exist before any
 * of the short ways into it are used.
 */
#include "core/game.h"

#include <cassert>

#include "core/saves/save_texts.h"
#include "core/toolkit/particles.h"
#include "engine/platform/platform.h"

namespace kelvoran {
namespace {

Game* runningGame = nullptr;

}  // namespace

Game::Game(const engine::Services& services, engine::World& world)
    : services(services),
      world(world),
      saves(std::make_unique<SaveTexts>()),
      particles(std::make_unique<ParticleTypes>(CreateParticles())) {
  // Set after the members are built: until then TheGame() does not mean this game.
  runningGame = this;
}

Game::~Game() {
  // If another Game has taken the pointer since, it keeps it.
  if (runningGame == this) runningGame = nullptr;
}

Game& TheGame() {
  assert(runningGame != nullptr);
  return *runningGame;
}

Vec2 DisplaySize() { return TheGame().services.platform.DisplaySize(); }

void SeedFromClock() { TheRandom().Seed(TheGame().services.seeds.NextSeed()); }

}  // namespace kelvoran
