#pragma once

#include <memory>

#include "core/game.h"
#include "engine/runtime/frame_loop.h"

namespace kelvoran {

// One run of KELVORAN: the Game, with the floors wired to each other and a builder for every room.
class Application : public engine::Application {
 public:
  Application(const engine::Services& services, engine::World& world);
  ~Application() override;

  Room FirstRoom() const override;
  void BuildRoom(const Room& room) override;
  void OnRoomEntered() override;

 private:
  struct Wiring;

  Game game_;
  const std::unique_ptr<Wiring> wiring_;
};

std::unique_ptr<engine::Application> MakeApplication(const engine::Services& services, engine::World& world);

}  // namespace kelvoran
