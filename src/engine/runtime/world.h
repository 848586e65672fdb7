#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/particles.h"
#include "engine/graphics/view.h"
#include "engine/runtime/class_index.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/places.h"
#include "engine/runtime/query.h"
#include "engine/runtime/room.h"
#include "engine/services.h"

namespace engine {

// How the present room is seen. A new room starts with the view on the display's own rectangle, following
// nothing, over black.
struct Scenery {
  View view;
  // The view is centred on it after the end step, while it is in play.
  Handle<Instance> follow;
  Color clearColor{0, 0, 0};
  // Layer 1 is drawn over layer 0.
  std::array<Background, 2> backgrounds;
};

// The present room with its instances, and the one room that may be kept.
class World {
 public:
  explicit World(const Services& services);
  ~World();

  // Constructs a T from the arguments, puts it at `at` and runs its OnCreate. It takes part in every stage of
  // this frame that has not yet begun.
  template <class T, class... Args>
  T& Create(Vec2 at, Args&&... args) {
    T& instance = Adopt(std::make_unique<T>(std::forward<Args>(args)...), at);
    instance.OnCreate();
    return instance;
  }
  // Puts a ready-made instance into the room without running its OnCreate.
  template <class T>
  T& Adopt(std::unique_ptr<T> instance, Vec2 at) {
    return static_cast<T&>(Add(std::move(instance), at));
  }
  // A copy with all the fields, and no OnCreate. T must be the instance's own class.
  template <class T>
  T& Copy(const T& source) {
    assert(typeid(source) == typeid(T));
    return Adopt(std::make_unique<T>(source), source.Position());
  }

  //   for (auto& ship : world.All<obj_EnemyShip>()) ...
  template <class T>
  Query<T> All() {
    return Query<T>(ListOf(&IsA<T>));
  }
  template <class T>
  T* First() {
    for (T& instance : All<T>()) return &instance;
    return nullptr;
  }
  template <class T>
  bool Any() {
    return First<T>() != nullptr;
  }
  template <class T>
  int Count() {
    int count = 0;
    for ([[maybe_unused]] T& instance : All<T>()) ++count;
    return count;
  }
  // By centres; of two equally near, the older.
  template <class T>
  T* Nearest(Vec2 point) {
    T* nearest = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (T& instance : All<T>()) {
      const double distance = DistanceSquared(point, instance.Position());
      if (distance < least) {
        least = distance;
        nearest = &instance;
      }
    }
    return nearest;
  }
  // Those in play whose bodies may reach into the area, and perhaps a few more, in creation order: see
  // PlaceIndex. For a walk over a class whose outcome depends only on the instances near a place. With a
  // `stretch`, bodies count that many times their size.
  template <class T>
  std::vector<T*> Around(Rect area, double stretch = 1) {
    return AroundOf<T>(&IsA<T>, area, stretch);
  }
  // The same of the T that are no U, for a walk that passes over every U: the Us of a crowd are then not
  // even met.
  template <class T, class U>
  std::vector<T*> AroundBut(Rect area, double stretch = 1) {
    return AroundOf<T>(&IsAButNot<T, U>, area, stretch);
  }
  // The same of the T that pass a test, which must be true of all or none of every concrete class: the
  // others of a crowd are then not even met.
  template <class T, bool (*Keeps)(const T&)>
  std::vector<T*> AroundOnly(Rect area, double stretch = 1) {
    return AroundOf<T>(&IsAAndKeeps<T, Keeps>, area, stretch);
  }
  // The oldest one that is there, inactive or not.
  template <class T>
  T* FirstThere() {
    for (Instance* instance : ListOf(&IsA<T>)) {
      if (!instance->IsRemoved()) return static_cast<T*>(instance);
    }
    return nullptr;
  }
  template <class T>
  void RemoveAll() {
    for (T& instance : All<T>()) instance.Remove();
  }
  template <class T>
  void DeactivateAll() {
    for (T& instance : All<T>()) instance.SetActive(false);
  }
  template <class T>
  void ActivateAll() {
    for (Instance* instance : ListOf(&IsA<T>)) instance->SetActive(true);
  }
  // The id of the instance made last; those made later have higher ones.
  InstanceId NewestId() const { return lastId_; }
  // The whole room, in play or not, for a tight loop during which nothing is created.
  std::span<const std::unique_ptr<Instance>> Instances() const { return present_.instances; }

  const Room& CurrentRoom() const;
  // Empty in the first room.
  const std::optional<Room>& PreviousRoom() const;
  // At the end of the frame; the last request wins. One made while a room is being built is carried out
  // before that room's first frame.
  void GoTo(const Room& room);
  bool IsChangingRoom() const;
  // A room that is left with this set stands still until it is entered again, and then still has it set.
  // Keeping a room discards the one kept before.
  void SetKeepRoom(bool keep);
  bool IsRoomKept() const;
  // The room that stands still elsewhere, if any.
  std::optional<Room> KeptRoom() const;
  // Runs no handler: the room had its room end when it was left.
  void DiscardKeptRoom();
  // Both at the end of the frame, after the room's end.
  void Restart();
  void Quit();

  Scenery& CurrentScenery();
  // The present room's particles that are drawn at this depth.
  ParticleSystem& Particles(double depth);

  Vec2 PointerInRoom(int index = 0) const;
  // An event of that kind at pointer 0's present position.
  PointerEvent PointerEventHere(PointerEvent::Kind kind) const;
  // Runs OnPointer of every instance in play, as a real event does.
  void Broadcast(const PointerEvent& event);

 private:
  friend class FrameLoop;
  friend class Instance;

  using Owned = std::vector<std::unique_ptr<Instance>>;

  // All that stands still when a room is kept.
  struct RoomState {
    Room room;
    bool keep = false;
    Scenery scenery;
    // In creation order.
    Owned instances;
    // By depth, deepest first.
    std::map<double, ParticleSystem, std::greater<>> particles;
  };

  template <class T>
  static bool IsA(const Instance& instance) {
    return instance.Is<T>();
  }
  template <class T, class U>
  static bool IsAButNot(const Instance& instance) {
    return instance.Is<T>() && !instance.Is<U>();
  }
  template <class T, bool (*Keeps)(const T&)>
  static bool IsAAndKeeps(const Instance& instance) {
    const T* each = instance.As<T>();
    return each != nullptr && Keeps(*each);
  }
  // Those of the class that the test picks, which must be true of all or none of every concrete class.
  template <class T>
  std::vector<T*> AroundOf(ClassIndex::Test test, Rect area, double stretch) {
    const auto& list = ListOf(test);
    const std::uint64_t epoch = (index_.Generation() << 32) + frames_;
    const auto& found = places_[test].Around(list, epoch, moves_, area, stretch);
    std::vector<T*> near;
    near.reserve(found.size());
    for (const std::uint32_t index : found) {
      near.push_back(static_cast<T*>(list[index]));
    }
    return near;
  }

  Instance& Add(std::unique_ptr<Instance> instance, Vec2 at);
  const std::vector<Instance*>& ListOf(ClassIndex::Test test) { return index_.ListOf(test); }
  void MarkGone(Instance& instance);
  // Frees what has gone. Never while a handler runs.
  void Sweep();

  // world_rooms.cpp
  RoomState NewRoom(const Room& room) const;
  void RunRoomStart();
  void RunRoomEnd();
  // Leaves the present room. True if the next is new, and has yet to be built.
  bool SwitchTo(const Room& room);
  Owned TakeTravellers();
  void Discard(RoomState& state);
  void DiscardEverything();

  // world_frame.cpp
  void Step();
  void SendInputEvents();
  void Draw();
  void DrawWorldPass();
  void DrawPass(void (Instance::*handler)(Canvas&));
  void SortByDepth();

  Services services_;
  std::deque<InstanceSlot> slots_;
  std::vector<InstanceSlot*> freeSlots_;
  InstanceId lastId_ = 0;

  RoomState present_;
  std::optional<RoomState> kept_;
  Owned discarded_;
  bool needsSweep_ = false;
  // Both are of the present room only.
  ClassIndex index_;
  std::unordered_map<ClassIndex::Test, PlaceIndex> places_;
  // What MoveTo moved since the frame began, for the places to catch up with.
  std::vector<Instance*> moves_;
  std::uint64_t frames_ = 0;
  std::vector<Instance*> drawOrder_;
  // Room for SortByDepth to work in.
  std::vector<Instance*> inOrder_;
  std::vector<Instance*> outOfOrder_;

  std::optional<Room> previousRoom_;
  std::optional<Room> nextRoom_;
  bool restartRequested_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
