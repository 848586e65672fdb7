#pragma once

#include <span>
#include <string_view>

#include "actors/ai/creep_parts.h"
#include "actors/bases/enemy_parent.h"

namespace kelvoran {

// A castaway. Once freed it trails after the character, calls out when it loses or finds it, and makes for
// the landed ship when that is near, where it pays for its passage in relics.
class obj_Chronian : public obj_EnemyParent, public WalkCycle {
 public:
  static constexpr double talkCountMax = 5 * kSecond;

  obj_Chronian();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void Shift(Vec2 offset) override;

  // It joins the player's side, and says so.
  void Free();
  // Says one of the lines, unless it has spoken lately.
  void CallOut(std::span<const std::string_view> lines);

  bool following = false;
  bool tooFar = false;
  // Frames until it may call out again.
  double talkCount = 0;

 private:
  void Follow();
  void KeepUpWith(const Instance& character);
  void Board();
  void HeadFor(Vec2 point);
  void Walk();
  void Say(std::span<const std::string_view> lines);

  // It strolls round this point.
  Vec2 home_;
  double spdMod = 0;
};

}  // namespace kelvoran
