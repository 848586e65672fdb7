/*
 * Takes instances into the present room and lets them go in two steps. MarkGone only empties the
 * slot and sets flags, so lists and walks can still hold the instance; Sweep later drops the
 * pointers and frees the memory.
 */
#include "engine/runtime/world.h"

#include "engine/platform/platform.h"

namespace engine {

World::World(const Services& services) : services_(services), present_(NewRoom({})) {}

World::~World() { DiscardEverything(); }

Instance& World::Add(std::unique_ptr<Instance> instance, Vec2 at) {
  // Instances and freeSlots_ point at slots, so these live in a deque, whose elements stay where
  // they are when it grows at the end.
  if (freeSlots_.empty()) freeSlots_.push_back(&slots_.emplace_back());
  Instance& added = *present_.instances.emplace_back(std::move(instance));
  added.world_ = this;
  added.id_ = ++lastId_;
  added.slot_ = freeSlots_.back();
  freeSlots_.pop_back();
  *added.slot_ = {.id = added.id_, .instance = &added};
  added.removed_ = false;
  added.inKeptRoom_ = false;
  added.SetActive(true);
  added.MoveTo(at);
  added.previous = at;
  index_.Add(added);
  drawOrder_.push_back(&added);
  return added;
}

void World::MarkGone(Instance& instance) {
  *instance.slot_ = {};
  instance.inPlay_ = false;
  instance.removed_ = true;
  freeSlots_.push_back(instance.slot_);
  needsSweep_ = true;
}

void World::Sweep() {
  if (std::exchange(needsSweep_, false)) {
    // The index and the draw order hold bare pointers, and EraseRemoved reads each instance, so
    // both are cleaned before the owning lists free anything.
    index_.DropRemoved();
    EraseRemoved(drawOrder_);
    EraseRemoved(present_.instances);
    if (kept_) EraseRemoved(kept_->instances);
  }
  discarded_.clear();
}

Scenery& World::CurrentScenery() { return present_.scenery; }

ParticleSystem& World::Particles(double depth) { return present_.particles[depth]; }

Vec2 World::PointerInRoom(int index) const {
  return present_.scenery.view.ToRoom(services_.input.PointerAt(index).at, services_.platform.DisplaySize());
}

PointerEvent World::PointerEventHere(PointerEvent::Kind kind) const {
  return {kind, services_.input.PointerAt().at, PointerInRoom()};
}

void World::Broadcast(const PointerEvent& event) {
  for (Instance& instance : All<Instance>()) instance.OnPointer(event);
}

}  // namespace engine
