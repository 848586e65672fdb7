/*
 * Drives a world and its application through frames. Handlers leave requests to quit, restart or
 * change rooms in the world, and the loop carries them out after the sweep, when the frame's
 * stages are done.
 */
#include "engine/runtime/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"

namespace engine {

FrameLoop::FrameLoop(const Services& services, ApplicationFactory makeApplication)
    : services_(services), makeApplication_(std::move(makeApplication)) {
  Start();
  // Starting the first room may already have left a request, which is met before any frame runs.
  CarryOutRequests();
}

FrameLoop::~FrameLoop() { Stop(); }

bool FrameLoop::RunFrame() {
  if (ended_) return false;
  if (!services_.platform.Poll(services_.input)) world_->Quit();
  services_.input.Latch();
  world_->Step();
  world_->Draw();
  services_.platform.Present();
  world_->Sweep();
  CarryOutRequests();
  services_.audio.Update(1.0 / kFramesPerSecond);
  return !ended_;
}

void FrameLoop::Run() {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  auto due = Clock::now();
  while (RunFrame()) {
    // Up to a frame of lateness is made good, as waiting for the monitor causes; a longer stall is not.
    due = std::max(due + kFrame, Clock::now() - kFrame);
    // A due time already past does not wait: a frame 10 ms late is followed by one of about 32 ms,
    // while after a 500 ms stall only about 42 ms is caught up.
    std::this_thread::sleep_until(due);
  }
}

World& FrameLoop::CurrentWorld() { return *world_; }

void FrameLoop::Start() {
  world_ = std::make_unique<World>(services_);
  application_ = makeApplication_(services_, *world_);
  const Room first = application_->FirstRoom();
  world_->present_.room = first;
  application_->BuildRoom(first);
  world_->RunRoomStart();
  application_->OnRoomEntered();
}

// Instances may use the application to the last, and the application may use the world.
void FrameLoop::Stop() {
  if (world_) world_->DiscardEverything();
  application_.reset();
  world_.reset();
}

void FrameLoop::Enter(const Room& room) {
  if (world_->SwitchTo(room)) application_->BuildRoom(room);
  world_->RunRoomStart();
  application_->OnRoomEntered();
}

void FrameLoop::CarryOutRequests() {
  // Entering a room may bring a further request, hence the loop. Quitting goes before a restart,
  // and a restart before a room change, which is lost with the old world.
  while (world_->quitRequested_ || world_->restartRequested_ || world_->nextRoom_) {
    world_->RunRoomEnd();
    services_.input.ClearEdges();
    if (world_->quitRequested_) {
      ended_ = true;
      return;
    }
    if (world_->restartRequested_) {
      Stop();
      services_.audio.StopAll();
      Start();
    } else if (const auto next = std::exchange(world_->nextRoom_, std::nullopt)) {
      // The request was cleared before this call, so one made while entering stands for the next
      // turn.
      Enter(*next);
    }
  }
}

}  // namespace engine
