#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Instance;

// Rises with creation and is never used again. 0 is no instance.
using InstanceId = std::uint64_t;

// Where the world notes what has become of an instance. Slots are reused, and outlive every handle.
struct InstanceSlot {
  InstanceId id = 0;
  Instance* instance = nullptr;
  bool inPlay = false;
};

// A reference to an instance that expires safely. Holding one needs only a forward declaration of T.
//
//   if (auto* target = objective.InPlay()) Chase(*target);
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) {  // NOLINT(*-explicit-*)
    if (target != nullptr) {
      slot_ = target->Slot();
      id_ = target->Id();
    }
  }
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : slot_(other.slot_), id_(other.id_) {}  // NOLINT(*-explicit-*)

  // The instance if it is there, be it inactive or in a kept room; null once it is removed.
  T* Get() const { return IsThere() ? static_cast<T*>(slot_->instance) : nullptr; }
  // The instance if it is there, active and in the present room: if it "exists".
  T* InPlay() const { return IsInPlay() ? static_cast<T*>(slot_->instance) : nullptr; }

  bool IsThere() const { return slot_ != nullptr && slot_->id == id_; }
  bool IsInPlay() const { return IsThere() && slot_->inPlay; }
  // Whether it was given an instance at all, even one that has gone since.
  bool IsSet() const { return id_ != 0; }
  InstanceId Id() const { return id_; }

  // Handles compare by id, also after their instance is gone.
  template <class Other>
  bool operator==(const Handle<Other>& other) const {
    return id_ == other.Id();
  }
  template <class Other>
  bool operator==(const Other* instance) const {
    return id_ == (instance != nullptr ? instance->Id() : 0);
  }

 private:
  template <class>
  friend class Handle;

  const InstanceSlot* slot_ = nullptr;
  InstanceId id_ = 0;
};

}  // namespace engine
