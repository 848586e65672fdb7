#pragma once

#include <optional>

#include "actors/pickups/pickable.h"
#include "core/game_state.h"

namespace kelvoran {

// A piece of loot. It hops out of the spot where it was made, slides to rest, and fades after half a minute,
// unless a hungry actor comes near and draws it in. Only reaching its collector gives its effect: Remove()
// gives nothing.
class obj_DropParent : public obj_PickableParent {
 public:
  // Frames that it lies, and then the steps in which it fades, so many frames apart.
  static constexpr double kLifetime = 30 * kSecond;
  static constexpr double kFadeInterval = 3;
  static constexpr double kFadeStep = 0.05;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void DrawTo(obj_AliveParent& collector) override;
  // It has reached the collector: takes effect and is removed.
  void HandTo(obj_AliveParent& collector);
  // Lets go of any collector, and starts a new hop in a random direction.
  void Hop();
  // A random heading, and a random turn of its picture.
  void TurnAnywhere();
  // Its size at rest.
  void SetBaseScale(double base);

  double count = 0;
  // Whose taste it suits. What is neither flesh nor scrap is taken only by those who take anything.
  std::optional<ResearchType> type;
  double scale = 1;
  // The length of the hop, and what is left of it.
  double dist = 0;
  double distLeft = 0;
  bool onFloor = false;

 protected:
  static constexpr int kFadeTimer = 0;
  static constexpr double kGroundFriction = 0.2;

  // What it gives the player's side, and what it does to anybody else.
  virtual void OnCollected() {}
  virtual void OnSwallowed(obj_AliveParent& /*eater*/) {}
  virtual obj_AliveParent* FindCollector() const;
  virtual void OnLanded() {}

 private:
  void FlyToCollector();
  void Search();
  void ContinueHop();

  // Frames to the next search for a collector.
  int checkNearest = 24;
};

}  // namespace kelvoran
