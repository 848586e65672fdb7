#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/game_object.h"

namespace kelvoran {

enum class PopUpSpeaker { Droid, Chronian };

struct PopUpEntry {
  std::string text;
  // Of the frame.
  Color color;
  Sound sound;
  // Decides the portrait and the font.
  PopUpSpeaker speaker = PopUpSpeaker::Droid;
};

inline constexpr double kPopUpTop = 60;

// The notices that wait to be shown on a home screen. The screen's pop-up controller derives from it.
class PopUpQueue : public GameObject {
 public:
  // Cuts short the notice that is showing.
  void Push(PopUpEntry entry, double top = kPopUpTop);

 protected:
  // Oldest first.
  std::deque<PopUpEntry> waiting;
  // The next step is to move on to the next notice.
  bool next = true;
  // The top of the box.
  double yy = 20;
};

// Queues a notice, with the usual chime unless a sound is given. It is dropped outside the home screens, and
// while the droid's talk is switched off.
void PopUp(std::string text, Color color, std::optional<Sound> sound = {}, double top = kPopUpTop,
           PopUpSpeaker speaker = PopUpSpeaker::Droid);
// A refusal or a warning: red, with the warning sound.
void WarningPopUp(std::string text);

}  // namespace kelvoran
