#pragma once

#include <memory>

#include "core/game_object.h"
#include "core/game_state.h"
#include "core/palette.h"
#include "core/rooms.h"
#include "core/settings.h"
#include "core/stage.h"
#include "core/vocabulary.h"
#include "engine/runtime/world.h"
#include "engine/services.h"

namespace kelvoran {

class SaveTexts;
struct ParticleTypes;

class ArmyCalls;
class CreatureFactory;
class LevelStaff;
struct ArmoryState;

// What the floors need of those above them. Each is declared on the floor that uses it; app/ owns them and
// fills these in before the first room.
struct UpperFloors {
  // core/: makes a level's title, HUD, overlays and implant holders.
  LevelStaff* levelStaff = nullptr;
  // actors/: brings the armies down on the player.
  ArmyCalls* armies = nullptr;
  // planet/: makes a creature by its kind.
  CreatureFactory* creatures = nullptr;
  // What the armory and the workshop remember between visits.
  ArmoryState* armory = nullptr;
};

// One run of the game, from start-up to a restart. It borrows the engine's services and owns all the rest.
// There is one at a time, and TheGame() is the only way to it.
class Game {
 public:
  Game(const engine::Services& services, engine::World& world);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  const engine::Services services;
  engine::World& world;

  Settings settings;
  GameState state;
  Stage stage;
  // The one sequence of play. Generation seeds it at fixed points, and from the clock afterwards.
  Random random;
  const std::unique_ptr<SaveTexts> saves;
  const std::unique_ptr<ParticleTypes> particles;
  UpperFloors upper;
};

Game& TheGame();

// Short ways into it.
inline GameState& TheState() { return TheGame().state; }
inline Settings& TheSettings() { return TheGame().settings; }
inline Stage& TheStage() { return TheGame().stage; }
inline Random& TheRandom() { return TheGame().random; }
inline engine::World& TheWorld() { return TheGame().world; }
inline engine::View& TheView() { return TheWorld().CurrentScenery().view; }
inline engine::Audio& TheAudio() { return TheGame().services.audio; }
inline engine::Input& TheInput() { return TheGame().services.input; }

inline bool InRoom(const Room& room) { return TheWorld().CurrentRoom() == room; }
// The size that the screens are laid out for, whatever the window's.
Vec2 DisplaySize();
// From here on, TheRandom() does not repeat between visits.
void SeedFromClock();

}  // namespace kelvoran
