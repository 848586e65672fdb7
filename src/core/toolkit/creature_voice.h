#pragma once

#include "core/vocabulary.h"

namespace kelvoran {

// A kind's two cries. A kind without them is silent.
struct Cries {
  Sound calmSound;
  Sound hostileSound;
};

// The voice of one creature, which cries out every so often.
class CreatureVoice {
 public:
  // At the creature's creation. Takes one draw, unless the kind is silent.
  void SetEnemySound(const Cries& kindCries);
  // Every frame: follows the creature, and cries when the time has come.
  void Update(Vec2 at, bool hostile, int priority);

  bool audioSet = false;
  Cries cries;
  // Frames until the next cry.
  double soundCount = 0;
  SoundEmitter audioEmitter;
};

}  // namespace kelvoran
