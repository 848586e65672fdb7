#pragma once

#include "actors/player/player.h"
#include "core/game.h"
#include "driver/driver.h"
#include "hud/cockpit.h"

// What a player does with keys and mouse, in space and on foot.
namespace kelvoran {

// Whichever body the present level has.
inline obj_Player& Pilot() { return *TheStage().MainPlayer.Get(); }

// Holds the arrow keys that lead toward the goal. False if it does not come that near in time.
inline bool SteerTo(Driver& play, const Instance& goal, double reach, int maxFrames = 60 * kSecond) {
  const auto hold = [&](Vec2 way) {
    play.SetKey(Key::Left, way.x < -reach / 2);
    play.SetKey(Key::Right, way.x > reach / 2);
    play.SetKey(Key::Up, way.y < -reach / 2);
    play.SetKey(Key::Down, way.y > reach / 2);
  };
  const auto steer = [&] {
    hold(goal.Position() - Pilot().Position());
    return Pilot().DistanceTo(goal) < reach;
  };
  const bool arrived = play.StepUntil(steer, maxFrames);
  hold({});
  play.Step();
  return arrived;
}

// A right click on a point of the room. Two in a row throw the fist.
inline void Point(Driver& play, Vec2 at) { play.RightClick(play.OnDisplay(at)); }

// These two open their menu and pick the entry.
inline void ChooseMode(Driver& play, ModesEntry mode) {
  const HudLayout& layout = FindHud()->layout;
  play.Tap(layout.changeIcon);
  play.Tap(layout.EntryAt(mode));
}

inline void OrderDroid(Driver& play, DroidCommand command) {
  const HudLayout& layout = FindHud()->layout;
  play.Tap(layout.rurivoIcon);
  play.Tap(layout.EntryAt(command));
}

}  // namespace kelvoran
