#pragma once

#include "core/vocabulary.h"
#include "planet/level/wrap.h"

namespace kelvoran {

class obj_AliveParent;

// Clopant slime, which clings to an actor for five seconds. It drags at it and keeps it from hiding; a
// Clopant it also heals. More goo on the same actor only makes the first last.
class obj_ClopAntGoo : public SkyObject {
 public:
  // Frames that it clings.
  static constexpr double duration = 5 * kSecond;

  explicit obj_ClopAntGoo(obj_AliveParent& victim);

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnStep() override;

  Handle<obj_AliveParent> objective;

 private:
  void Nourish(obj_AliveParent& clopant);

  // The actor's own, until it is free again.
  double STEALTHLVL = 0;
  // A frame, and what has gathered toward the next whole point.
  double heal = 0;
  double healTotal = 0;
};

// On every actor whose box lies within `reach` of the source's.
void SplashGoo(const Instance& source, double reach);

}  // namespace kelvoran
