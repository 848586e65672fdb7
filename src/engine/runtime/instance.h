#pragma once

#include <array>
#include <cassert>

#include "engine/asset.h"
#include "engine/geometry.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "engine/runtime/detour.h"
#include "engine/runtime/handle.h"
#include "engine/runtime/timer.h"

namespace engine {

class World;

// Something that pointer 0 or the right button did. (Further fingers are read from Input.)
struct PointerEvent {
  // Sent in this order within a frame.
  enum class Kind { Held, Pressed, Released, RightPressed, RightReleased };

  Kind kind = Kind::Pressed;
  // The same point in display units and in room units.
  Vec2 at;
  Vec2 inRoom;
};

// A thing in a room. A constructor only sets data, so a class's values can be read from an object on the
// stack; whatever touches the world belongs in OnCreate. The world calls the handlers below in the order in
// which they are declared, and an override calls its base class's handler where it wants it to run.
// Each starts a cache line of its own, so that its fields fall into lines as they are laid out below.
class alignas(64) Instance {
 public:
  static constexpr int kTimers = 12;

  Instance() = default;
  virtual ~Instance() = default;

  virtual void OnCreate() {}
  // After the room is built, and again whenever a kept room is entered.
  virtual void OnRoomStart() {}

  virtual void OnBeginStep() {}
  virtual void OnTimer(int /*index*/) {}
  // Keys going down and up, in the order in which the player moved them.
  virtual void OnKeyPressed(const KeyEvent& /*press*/) {}
  virtual void OnKeyReleased(Key /*key*/) {}
  // Pointer events within this instance's bounds.
  virtual void OnPointerOver(const PointerEvent& /*event*/) {}
  // Pointer events anywhere. Each reaches every instance that existed when it began.
  virtual void OnPointer(const PointerEvent& /*event*/) {}
  virtual void OnStep() {}
  // During the motion stage, when `frame` has wrapped.
  virtual void OnAnimationEnd() {}
  virtual void OnEndStep() {}

  // The four draw passes reach visible instances only. The first two draw in room units.
  virtual void OnDraw(Canvas& canvas) { DrawSelf(canvas); }
  virtual void OnDrawOverWorld(Canvas& /*canvas*/) {}
  virtual void OnDrawScreen(Canvas& /*canvas*/) {}
  virtual void OnDrawOverScreen(Canvas& /*canvas*/) {}

  // Also for inactive instances, and also when the room is kept.
  virtual void OnRoomEnd() {}
  // Run by Remove, never by the end of a room. Handles to this instance already read empty.
  virtual void OnRemove() {}

  // Marks it gone and runs OnRemove at once. Its memory lasts to the end of the frame, so the running
  // handler may go on. A second removal does nothing.
  void Remove();
  bool IsRemoved() const {
    assert(removed_ == (slot_ != nullptr && slot_->id != id_));
    return removed_;
  }
  // An inactive instance gets no event but the room's end, and no query finds it.
  void SetActive(bool active);
  bool IsInPlay() const {
    assert(inPlay_ == (slot_ != nullptr && slot_->id == id_ && slot_->inPlay));
    return inPlay_;
  }
  InstanceId Id() const { return id_; }
  const InstanceSlot* Slot() const { return slot_; }

  // For a single instance; to walk a class, use World::All.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

  Vec2 Position() const { return {x, y}; }
  // The way to move an instance: the world keeps its crowds by place (see places.h) and learns of it here.
  void MoveTo(Vec2 point) {
    x = point.x;
    y = point.y;
    if (world_ != nullptr) NoteMove();
  }
  void MoveBy(Vec2 offset) { MoveTo(Position() + offset); }
  double DistanceTo(const Instance& other) const { return Distance(Position(), other.Position()); }
  double DirectionTo(const Instance& other) const { return Direction(Position(), other.Position()); }
  // The distance between the two bodies' rims; negative when they overlap.
  double EdgeDistanceTo(const Instance& other) const {
    return DistanceTo(other) - HalfWidth() - other.HalfWidth();
  }

  Vec2 Velocity() const { return Polar(speed, direction); }
  // A zero velocity keeps the direction.
  void SetVelocity(Vec2 velocity);

  void SetScale(double both) {
    scaleX = scaleY = both;
    if (world_ != nullptr) NoteMove();
  }
  // The origin's offsets at the present scale. The half-width is the body's radius.
  double HalfWidth() const { return sprite.originX * std::abs(scaleX); }
  double HalfHeight() const { return sprite.originY * std::abs(scaleY); }
  double Width() const { return sprite.width * std::abs(scaleX); }
  double Height() const { return sprite.height * std::abs(scaleY); }
  // The upright box of the sprite, in room units.
  virtual Rect Bounds() const;

  // The instance's own frame, scales, angle, tint and alpha, for drawing a variation of it.
  SpriteStyle Style() const { return {frame, {scaleX, scaleY}, angle, tint, alpha}; }
  void DrawSelf(Canvas& canvas) const { canvas.Draw(sprite, Position(), Style()); }

  // The fields lie in the order in which a frame reads them, a cache line at a time. What every walk over
  // the room asks of each instance (whether it is in play, its depth, where it stands and stood) shares the
  // first line with the table of its handlers; motion and the questions of places read the second, and
  // animation and drawing the third, which also tells whether any timer may be running. The timers take the
  // next two, and are read only where one may be. So walking a large crowd touches as little of each
  // instance as it can.
 private:
  InstanceId id_ = 0;
  // What its slot says, kept here too so that a walk need not look at the slot.
  bool inPlay_ = false;
  bool removed_ = false;
  bool active_ = true;
  bool inKeptRoom_ = false;

 public:
  bool visible = true;
  // Others steer round it: see solids.h.
  bool solid = false;
  // It moves on into each new room, until the game restarts.
  bool outlivesRooms = false;

  double x = 0;
  double y = 0;
  // Lower depths are drawn on top.
  double depth = 0;
  // Where it stood when the frame began.
  Vec2 previous;

  // After the step, friction takes the speed toward 0, the direction is brought into [0, 360), and the
  // instance moves.
  double speed = 0;
  double direction = 0;
  double friction = 0;
  Sprite sprite;
  double scaleX = 1;
  double scaleY = 1;

  // Frames of the sprite a step. An instance stands still on its frame unless it says otherwise.
  double frameSpeed = 0;
  double frame = 0;
  double angle = 0;
  Color tint;
  double alpha = 1;

 private:
  World* world_ = nullptr;
  InstanceSlot* slot_ = nullptr;

 public:
  // Whether any may be running ends the third line, the timers themselves take the next two.
  Timers<kTimers> timer;

 protected:
  Instance(const Instance&) = default;
  Instance& operator=(const Instance&) = delete;

 private:
  friend class World;
  friend bool SteerToward(World& world, Instance& body, Vec2 goal, double step);

  void NoteMove();

  Detour detour_;
};

}  // namespace engine
