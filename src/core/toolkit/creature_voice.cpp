/*
 * Times one creature's cries: SetEnemySound must run first, since Update does nothing until
 * audioSet is true.
 */
#include "core/toolkit/creature_voice.h"

#include "core/game.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {

void CreatureVoice::SetEnemySound(const Cries& kindCries) {
  cries = kindCries;
  audioSet = static_cast<bool>(cries.calmSound);
  if (!audioSet) return;
  soundCount = TheRandom().Real(5 * kSecond);
  audioEmitter.SetFalloff(GameFalloff());
}

void CreatureVoice::Update(Vec2 at, bool hostile, int priority) {
  if (!audioSet) return;
  audioEmitter.MoveTo(at);
  if (--soundCount > 0) return;
  // The next wait is 2 to 17 seconds, rolled anew so that a group does not cry in step.
  soundCount = 2 * kSecond + TheRandom().Real(15 * kSecond);
  TheAudio().PlayOn(audioEmitter, hostile ? cries.hostileSound : cries.calmSound, {.priority = priority});
}

}  // namespace kelvoran
