#pragma once

#include <functional>
#include <utility>

#include "core/game.h"

namespace kelvoran {

// Runs a piece of drawing in every screen pass.
class Painter : public GameObject {
 public:
  explicit Painter(std::function<void(Canvas&)> draw) : draw_(std::move(draw)) {}

  void OnDrawScreen(Canvas& canvas) override { draw_(canvas); }

 private:
  std::function<void(Canvas&)> draw_;
};

inline void DrawEachFrame(std::function<void(Canvas&)> draw) {
  TheWorld().Create<Painter>({}, std::move(draw));
}

}  // namespace kelvoran
