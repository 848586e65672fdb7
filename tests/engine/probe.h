/*
 * Runs a small game through the driver and records what its instances go through. Make creates a
 * probe whose listener appends name and event to the fixture's log; after that the probe runs any
 * action the test has stored for the event. Room builds go into the same log, so its order shows
 * rooms and instances interleaved, and Take turns it into text and empties it.
 */
#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace engine {

inline constexpr Room kHall{"hall", 4000, 4000};
inline constexpr Room kCellar{"cellar", 4000, 4000};
inline constexpr Room kAttic{"attic", 4000, 4000};

// Reports each of its events by name, and does on it what the test has asked for.
class Probe : public Instance {
 public:
  using Listener = std::function<void(const Probe&, const std::string& event)>;

  Probe(std::string label, Listener listener) : name(std::move(label)), listener_(std::move(listener)) {}

  // These strings are both the words Take filters by and the keys of `on`. A misspelt key or
  // filter matches nothing and raises no error.
  void OnCreate() override { Note("create"); }
  void OnRoomStart() override { Note("roomStart"); }
  void OnBeginStep() override { Note("begin"); }
  void OnTimer(int) override { Note("timer"); }
  void OnKeyReleased(Key) override { Note("key"); }
  void OnPointerOver(const PointerEvent& event) override { NotePress("over", event); }
  void OnPointer(const PointerEvent& event) override { NotePress("press", event); }
  void OnStep() override { Note("step"); }
  void OnAnimationEnd() override { Note("wrap"); }
  void OnEndStep() override { Note("end"); }
  void OnDraw(Canvas&) override { Note("draw"); }
  void OnDrawOverWorld(Canvas&) override { Note("overWorld"); }
  void OnDrawScreen(Canvas&) override { Note("screen"); }
  void OnDrawOverScreen(Canvas&) override { Note("overScreen"); }
  void OnRoomEnd() override { Note("roomEnd"); }
  void OnRemove() override { Note("remove"); }

  std::string name;
  // Actions by event name, run after the event is logged, so entries that an action causes come
  // later in the log.
  std::map<std::string, std::function<void()>> on;

 private:
  void Note(const std::string& event) {
    listener_(*this, event);
    // Asking first keeps operator[] from inserting an empty function, which would throw when
    // called.
    if (on.contains(event)) on[event]();
  }
  // Pointer events of kinds other than Pressed leave no entry and run no action.
  void NotePress(const std::string& name, const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::Pressed) Note(name);
  }

  Listener listener_;
};

// A game of empty rooms that starts in the hall, and a log of what its probes go through.
class ProbeTest : public testing::Test {
 protected:
  class Game : public Application {
   public:
    explicit Game(ProbeTest& test) : test_(test) {}
    Room FirstRoom() const override { return kHall; }
    void BuildRoom(const Room& room) override {
      test_.log.emplace_back(room.name, "build");
      if (test_.onBuild) test_.onBuild(room);
    }

   private:
    ProbeTest& test_;
  };

  World& TheWorld() { return driver.World(); }

  // T has to accept a name and a listener after its position, as Probe does. The world owns the
  // instance; the reference is good only while it exists.
  template <class T = Probe>
  T& Make(const std::string& name) {
    return TheWorld().Create<T>({}, name, [this](const Probe& probe, const std::string& event) {
      log.emplace_back(probe.name, event);
    });
  }

  // The log's entries for these events (or for all), as "a.step b.step". Empties the log.
  std::string Take(const std::set<std::string>& events = {}) {
    std::string text;
    // The whole log is taken, so entries that the filter leaves out are lost too.
    for (const auto& [name, event] : std::exchange(log, {})) {
      if (events.empty() || events.contains(event)) text += (text.empty() ? "" : " ") + name + "." + event;
    }
    return text;
  }

  // The step runs a frame of the present room and then changes rooms, so the new one has had its
  // build and roomStart but no step yet.
  void GoTo(const Room& room) {
    TheWorld().GoTo(room);
    driver.Step();
  }

  std::vector<std::pair<std::string, std::string>> log;
  std::function<void(const Room&)> onBuild;
  // Declared last because the game writes to the log and reads onBuild: both have to exist before
  // the driver and outlive it.
  kelvoran::Driver driver{[this](const Services&, World&) { return std::make_unique<Game>(*this); }};
};

}  // namespace engine
