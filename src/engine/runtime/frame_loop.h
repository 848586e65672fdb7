#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/world.h"
#include "engine/services.h"

namespace engine {

inline constexpr int kFramesPerSecond = 24;

// What the frame loop needs of a game. A restart makes a new one, with a new world.
class Application {
 public:
  virtual ~Application() = default;

  virtual Room FirstRoom() const = 0;
  // Creates a new room's instances. Not called for a kept room.
  virtual void BuildRoom(const Room& room) = 0;
  // After any room's OnRoomStart handlers, kept or new.
  virtual void OnRoomEntered() {}
};

using ApplicationFactory = std::function<std::unique_ptr<Application>(const Services&, World&)>;

// Runs a game: each frame, every stage in its fixed order and exactly one draw.
class FrameLoop {
 public:
  // Enters the first room.
  FrameLoop(const Services& services, ApplicationFactory makeApplication);
  ~FrameLoop();

  // False once the game has ended.
  bool RunFrame();
  // Runs frames in real time until the game ends. A late frame slows the game; it never skips a stage.
  void Run();

  World& CurrentWorld();

 private:
  void Start();
  void Stop();
  void Enter(const Room& room);
  void CarryOutRequests();

  Services services_;
  ApplicationFactory makeApplication_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Application> application_;
  bool ended_ = false;
};

}  // namespace engine
