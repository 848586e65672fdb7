#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/saves/save_texts.h"
#include "driver/driver.h"

// Two drivers that skip the title. Each has run start-up and entered its room, but no frame yet, and
// TheGame() is theirs while they live. After a restart or a Relaunch they start up as the game does, behind
// the title.
namespace kelvoran {

struct StartOptions {
  PlayMode mode = PlayMode::Darkness;
  double seed = 1234.5;
  bool permadeath = true;
  std::string name = "Agent 1";
  int slot = 1;
  // A game to continue. What they hold wins over the four above.
  SlotTexts texts;
  // Continues the game in the slot's file instead.
  bool continueSlot = false;
  // Runs on the loaded state, before the first room is built; TheGame() is there. PlayerRoom picks the level.
  std::function<void(GameState&)> prepare;
  // In place of the room in which the game would continue.
  std::optional<Room> room;
  DriverOptions driver;
};

// The whole game, straight in play.
//
//   Play play({.mode = PlayMode::Assault, .seed = 7});
//   play.Step(kSecond);
class Play : public Driver {
 public:
  explicit Play(const StartOptions& options = {});
};

// A running game in which every room is an empty stand-in: it has its name and size, but no controller,
// player or HUD. The view lies on the display's own rectangle.
//
//   EmptyRoom room(rm_Planet);
//   auto& crab = TheWorld().Create<obj_Crabma>({500, 500});
//   room.Step(kSecond);
class EmptyRoom : public Driver {
 public:
  explicit EmptyRoom(const Room& room = rm_Space, const StartOptions& options = {});
};

}  // namespace kelvoran
