#pragma once

#include <deque>
#include <optional>
#include <string>

#include "actors/talk/talk_lines.h"
#include "core/game_object.h"

namespace kelvoran {

class obj_AliveParent;

struct TalkEntry {
  int talkIndex = kDroidTalker;
  Handle<obj_AliveParent> talker;
  std::string text;
  Sound sound;
};

// A level's spoken lines, one at a time and in order. A new request cuts the present line short, so the
// newest is heard soon and none is lost. The talk controller derives from it and draws the bubble.
class TalkQueue : public GameObject {
 public:
  // Frames that the bubble takes to open, and to close.
  static constexpr double loadTime = 4.8;
  // A line stays for a second, and for as long as its letters take to read at this pace.
  static constexpr double kCharactersPerSecond = 15;

  // Becomes the stage's TalkController.
  void OnCreate() override;
  void OnStep() override;

  void Add(TalkEntry entry);
  // Sends an opening or open bubble into its closing.
  void CutShort();

  // The line in the bubble, if there is one; its whole length, and what is left of it, in frames.
  const std::optional<TalkEntry>& Shown() const { return shown_; }
  double Duration() const { return duration_; }
  double FramesLeft() const { return timer[kLineTimer].Left(); }
  const std::deque<TalkEntry>& Waiting() const { return waiting_; }

 protected:
  // Shown() has just become a new line.
  virtual void OnLineStart() {}

 private:
  static constexpr int kLineTimer = 0;

  void StartNextLine();

  std::deque<TalkEntry> waiting_;
  std::optional<TalkEntry> shown_;
  double duration_ = 0;
};

// Each says whether a line was queued. None is without a talk controller, or for a droid that the options
// have silenced.

// A line from the table.
bool Talk(obj_AliveParent& talker, Situation situation);
// This text, in the table's voice for the situation unless a sound is given.
bool Talk(obj_AliveParent& talker, Situation situation, std::string text, std::optional<Sound> sound = {});

// The same for the player's droid, if there is one.
bool DroidSays(Situation situation);
bool DroidSays(Situation situation, std::string text, std::optional<Sound> sound = {});

}  // namespace kelvoran
