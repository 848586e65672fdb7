/*
 * Lets 24 calls pass and tests the body on the 25th, so a wound taken in between has no effect
 * until then.
 */
#include "actors/ai/nerve.h"

#include "actors/bases/actor_parts.h"
#include "core/game.h"

namespace kelvoran {
namespace {

constexpr int kCallsBetweenRolls = 24;
constexpr double kBadlyHurt = 0.25;
constexpr double kFleeChance = 0.25;

}  // namespace

bool Nerve::CheckFlee(const Vitals& body) {
  if (runCheckFlee < kCallsBetweenRolls) {
    ++runCheckFlee;
    return false;
  }
  runCheckFlee = 0;
  // Of 100 maxHp, 25 or less counts as badly hurt.
  return body.hp <= body.maxHp * kBadlyHurt && TheRandom().Real(1) < kFleeChance;
}

}  // namespace kelvoran
