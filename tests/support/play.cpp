/*
 * Starts the real application but steps past its title into a prepared game. The factory gives the
 * start options to the first application it makes, which uses them up after building its first
 * room. HandOver then loads the save, initialises the game, applies the caller's changes and picks
 * the room.
 */
#include "support/play.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/application.h"
#include "core/saves/save_keys.h"
#include "core/saves/slots.h"
#include "core/start_up.h"

namespace kelvoran {
namespace {

enum class Rooms { Furnished, Empty };

// What the title does once a slot is chosen.
void HandOver(const StartOptions& options) {
  Game& game = TheGame();
  game.stage.OnTitleScreen = false;
  // Slots count from zero, so slot 1 means at least two are in use.
  game.settings.SavesUsed = std::max(game.settings.SavesUsed, options.slot + 1);
  static_cast<Mission&>(game.state) = {options.mode, options.permadeath && options.mode != PlayMode::Training,
                                       options.name};
  game.saves->Load(options.texts);
  if (options.continueSlot && !LoadSlot(options.slot)) throw std::runtime_error("The slot cannot be read.");
  // A seed already in the save wins over the one in the options.
  if (!SaveOpen()->HasKey("main", kSeedKey)) SaveOpen()->WriteNumber("main", kSeedKey, options.seed);
  InitGame(options.slot);

  const Level loadedLevel = game.state.PlayerRoom;
  if (options.prepare) options.prepare(game.state);
  // Travels only if prepare changed the level. An explicit room comes last and so overrides both.
  if (game.state.PlayerRoom != loadedLevel)
    game.world.GoTo(game.state.PlayerRoom == Level::Planet ? rm_Planet : rm_Space);
  if (options.room) game.world.GoTo(*options.room);
}

class TestApplication final : public Application {
 public:
  TestApplication(const engine::Services& services, engine::World& world, Rooms rooms,
                  std::optional<StartOptions> start)
      : Application(services, world), rooms_(rooms), start_(std::move(start)) {}

  void BuildRoom(const Room& room) override {
    if (rooms_ == Rooms::Furnished || room == FirstRoom() || room == rm_Transition)
      Application::BuildRoom(room);
    // Emptied before HandOver runs, so building later rooms cannot start the game again.
    if (const auto start = std::exchange(start_, std::nullopt)) HandOver(*start);
  }

 private:
  const Rooms rooms_;
  std::optional<StartOptions> start_;
};

// Only the first application that it makes skips the title.
engine::ApplicationFactory Factory(Rooms rooms, const StartOptions& options) {
  // Shared, so that copies of the factory use up the same start. A second application finds it
  // empty and stays behind the title.
  const auto start = std::make_shared<std::optional<StartOptions>>(options);
  return [=](const engine::Services& services, engine::World& world) {
    return std::make_unique<TestApplication>(services, world, rooms, std::exchange(*start, std::nullopt));
  };
}

// Replaces any room already named in the options.
StartOptions In(const Room& room, StartOptions options) {
  options.room = room;
  return options;
}

}  // namespace

Play::Play(const StartOptions& options) : Driver(Factory(Rooms::Furnished, options), options.driver) {}

EmptyRoom::EmptyRoom(const Room& room, const StartOptions& options)
    : Driver(Factory(Rooms::Empty, In(room, options)), options.driver) {}

}  // namespace kelvoran
