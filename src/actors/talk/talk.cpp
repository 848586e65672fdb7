/*
 * Turns a request to speak into a line that is queued, timed and voiced. Talk first goes through
 * AskToSpeak, which finds the stage's controller and shortens the line being shown, and then adds
 * an entry. OnStep starts the next entry once the line timer has stopped. Since the sound is
 * played at that start and not at the request, the talker may have left play by then.
 */
#include "actors/talk/talk.h"

#include <utility>

#include "actors/droid/droid.h"
#include "core/game.h"

namespace kelvoran {
namespace {

// Before a talker makes another remark of its own accord.
constexpr double kBreathFrames = 5 * kSecond;
// A voice comes from the talker's side, but at the same low volume from however far.
constexpr engine::Falloff kVoiceFalloff{.reference = rm_Planet.width, .maximum = rm_Planet.width};
// Equal reference and maximum distances leave no span over which the voice could fade.
constexpr double kVoiceGain = 1.0 / 3;

void Speak(const TalkEntry& line) {
  // A talker that has left play has no position to sound from, so its line is played without one.
  if (const obj_AliveParent* talker = line.talker.InPlay()) {
    TheAudio().PlayAt(line.sound, talker->Position(), kVoiceFalloff, {.priority = 0, .gain = kVoiceGain});
  } else {
    TheAudio().Play(line.sound, {.priority = 75});
  }
}

// Clears the way for the talker. Null if it is not to be heard.
TalkQueue* AskToSpeak(obj_AliveParent& talker) {
  const bool silenced = TheStage().MainrUrivo == &talker && !TheSettings().RurivoTalk;
  TalkQueue* queue = TheStage().TalkController.InPlay();
  if (silenced || queue == nullptr || !talker.talkIndex) return nullptr;
  queue->CutShort();
  talker.talkCounter = kBreathFrames;
  return queue;
}

TalkEntry EntryOf(obj_AliveParent& talker, Situation situation, std::string text,
                  std::optional<Sound> sound) {
  // AskToSpeak has already turned away talkers without an index, so it can be read unchecked.
  const int row = *talker.talkIndex;
  return {row, &talker, std::move(text), sound.value_or(RepertoireOf(row, situation).sound)};
}

}  // namespace

void TalkQueue::OnCreate() { TheStage().TalkController = this; }

void TalkQueue::OnStep() {
  if (timer[kLineTimer].IsRunning()) return;
  // Cleared even when nothing is waiting, so that Shown() is empty between lines.
  shown_.reset();
  if (!waiting_.empty()) StartNextLine();
}

void TalkQueue::Add(TalkEntry entry) { waiting_.push_back(std::move(entry)); }

void TalkQueue::CutShort() {
  // It only ever shortens. A line with less than the closing time left is already closing, and
  // setting the timer again would hold it up.
  if (FramesLeft() > loadTime) timer[kLineTimer].Set(loadTime);
}

void TalkQueue::StartNextLine() {
  shown_ = std::move(waiting_.front());
  waiting_.pop_front();
  const double readingTime = static_cast<double>(shown_->text.size()) * kSecond / kCharactersPerSecond;
  // A text of 30 characters gets two seconds for reading, one second on top and 9.6 frames for
  // opening and closing, rounded to whole frames. The size is in bytes, so a character stored in
  // several bytes counts more than once.
  duration_ = kSecond + Round(readingTime + 2 * loadTime);
  timer[kLineTimer].Set(duration_);
  Speak(*shown_);
  // Comes last so that a derived class finds the line, its duration and the running timer already
  // in place.
  OnLineStart();
}

bool Talk(obj_AliveParent& talker, Situation situation) {
  TalkQueue* queue = AskToSpeak(talker);
  if (queue == nullptr) return false;
  std::optional<std::string> line = PickLine(*talker.talkIndex, situation);
  // By now the present line has been cut and the talker's counter set, even though nothing is
  // queued. This happens when the table has no lines for the situation or the drawn one is empty.
  if (!line) return false;
  queue->Add(EntryOf(talker, situation, std::move(*line), std::nullopt));
  return true;
}

bool Talk(obj_AliveParent& talker, Situation situation, std::string text, std::optional<Sound> sound) {
  TalkQueue* queue = AskToSpeak(talker);
  if (queue == nullptr) return false;
  queue->Add(EntryOf(talker, situation, std::move(text), sound));
  return true;
}

bool DroidSays(Situation situation) {
  obj_rUrivoParent* droid = TheStage().MainrUrivo.Get();
  return droid != nullptr && Talk(*droid, situation);
}

bool DroidSays(Situation situation, std::string text, std::optional<Sound> sound) {
  obj_rUrivoParent* droid = TheStage().MainrUrivo.Get();
  return droid != nullptr && Talk(*droid, situation, std::move(text), sound);
}

}  // namespace kelvoran
