// How the world passes from room to room.

#include <algorithm>
#include <iterator>

#include "engine/platform/platform.h"
#include "engine/runtime/world.h"

namespace engine {

const Room& World::CurrentRoom() const { return present_.room; }

const std::optional<Room>& World::PreviousRoom() const { return previousRoom_; }

void World::GoTo(const Room& room) { nextRoom_ = room; }

bool World::IsChangingRoom() const { return nextRoom_.has_value(); }

void World::SetKeepRoom(bool keep) { present_.keep = keep; }

bool World::IsRoomKept() const { return present_.keep; }

std::optional<Room> World::KeptRoom() const {
  if (!kept_) return std::nullopt;
  return kept_->room;
}

void World::DiscardKeptRoom() {
  if (kept_) Discard(*kept_);
  kept_.reset();
}

void World::Restart() { restartRequested_ = true; }

void World::Quit() { quitRequested_ = true; }

World::RoomState World::NewRoom(const Room& room) const {
  const Vec2 display = services_.platform.DisplaySize();
  return {.room = room, .scenery = {.view = {.width = display.x, .height = display.y}}};
}

void World::RunRoomStart() {
  for (Instance& instance : All<Instance>()) instance.OnRoomStart();
}

void World::RunRoomEnd() {
  // Goes by index up to a count taken beforehand, because a handler that creates an instance may
  // make the vector reallocate. Inactive instances get their room end too.
  const std::size_t count = present_.instances.size();
  for (std::size_t i = 0; i < count; ++i) {
    Instance& instance = *present_.instances[i];
    if (!instance.IsRemoved()) instance.OnRoomEnd();
  }
}

bool World::SwitchTo(const Room& room) {
  // A room is entered as it stands if it is the kept one, or the present one with its keep flag
  // set. Going to the present room without that flag builds it afresh.
  const bool isNew = KeptRoom() != room && !(present_.keep && present_.room == room);
  previousRoom_ = present_.room;
  if (!isNew && present_.room == room) return false;

  Owned travellers = TakeTravellers();
  // Taking the room out of kept_ here means that DiscardKeptRoom below cannot discard the one
  // being entered.
  RoomState left = std::exchange(present_, isNew ? NewRoom(room) : *std::exchange(kept_, std::nullopt));
  if (left.keep) {
    for (auto& instance : left.instances) {
      instance->inKeptRoom_ = true;
      instance->SetActive(instance->active_);
    }
    DiscardKeptRoom();
    kept_ = std::move(left);
  } else {
    Discard(left);
  }

  std::ranges::move(travellers, std::back_inserter(present_.instances));
  // A traveller may be older than those of a kept room: id 3 joining 5 and 8 must come first, as
  // the lists built below take their creation order from this one.
  std::ranges::sort(present_.instances, {}, &Instance::Id);
  index_.Clear();
  drawOrder_.clear();
  for (auto& instance : present_.instances) {
    instance->inKeptRoom_ = false;
    instance->SetActive(instance->active_);
    index_.Add(*instance);
    drawOrder_.push_back(instance.get());
  }
  // Frees the discarded instances only now that the index and draw order have been rebuilt without
  // them.
  Sweep();
  return isNew;
}

World::Owned World::TakeTravellers() {
  Owned travellers;
  for (auto& instance : present_.instances) {
    if (instance->outlivesRooms) travellers.push_back(std::move(instance));
  }
  // The travellers moved out left null pointers behind, which later walks would dereference.
  std::erase(present_.instances, nullptr);
  return travellers;
}

void World::Discard(RoomState& state) {
  for (auto& instance : state.instances) {
    // Marking one twice would put its slot on the free list twice, and two later instances would
    // share it.
    if (!instance->IsRemoved()) MarkGone(*instance);
    discarded_.push_back(std::move(instance));
  }
  state.instances.clear();
}

void World::DiscardEverything() {
  DiscardKeptRoom();
  Discard(present_);
  // Discard only sets instances aside; this is what frees them.
  Sweep();
}

}  // namespace engine
