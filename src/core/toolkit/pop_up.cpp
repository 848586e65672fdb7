/*
 * Puts notices in line on the present room's PopUpQueue, and drops them silently when it has none.
 */
#include "core/toolkit/pop_up.h"

#include <utility>

#include "assets/sounds.h"
#include "core/game.h"

namespace kelvoran {

void PopUpQueue::Push(PopUpEntry entry, double top) {
  waiting.push_back(std::move(entry));
  next = true;
  // The height belongs to the queue, not to the notice: the last push sets it for all that wait.
  yy = top;
}

void PopUp(std::string text, Color color, std::optional<Sound> sound, double top, PopUpSpeaker speaker) {
  auto* queue = TheWorld().First<PopUpQueue>();
  if (queue == nullptr || !TheSettings().RurivoTalk) return;
  queue->Push({std::move(text), color, sound.value_or(snd_Notice), speaker}, top);
}

void WarningPopUp(std::string text) { PopUp(std::move(text), kRed, snd_Warning); }

}  // namespace kelvoran
