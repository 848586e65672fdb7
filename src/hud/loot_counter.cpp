/*
 * Moves picked-up amounts from the HUD's pending fields into the shown totals, one haul for each
 * kind of loot. Step counts a pending amount up bit by bit, and after enough idle frames Finish
 * banks the haul, scores it and clears it. Bank can be called in the middle of this, because each
 * haul remembers how much of it the all-time total already holds.
 */
#include "hud/loot_counter.h"

#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "core/game.h"
#include "core/scores/achievements.h"
#include "core/scores/scores.h"
#include "core/toolkit/sounds.h"

namespace kelvoran {
namespace {

constexpr int soundCountMax = 3;

}  // namespace

// What sets one kind of loot apart. The member pointers name the HUD field to drain and the
// all-time total to raise, so the same steps serve all kinds.
struct LootCounter::Kind {
  double HudBase::*pending;
  Sound sound;
  ScoreKind score;
  Achievement collection;
  int idleLimit = lootMessageLength;
  // Relics are counted one by one, and have no all-time total.
  bool inBulk = false;
  double Wealth::*allTime = nullptr;
  Achievement collector = Achievement::None;
  double collectorAbove = 0;
};

// The rows must stay in the order of Loot, since Total uses that enum to index the hauls that Step
// fills by row.
const LootCounter::Kind& LootCounter::KindOf(std::size_t index) {
  // clang-format off
  static constexpr Kind kKinds[] = {
      {&HudBase::gottenAddons, snd_Relic, ScoreKind::Relic, Achievement::CollectRelic},
      {&HudBase::gottenCrystal, snd_Crystal, ScoreKind::Crystal, Achievement::CollectCrystal, lootMessageLength,
       true, &Wealth::AllTimeCrystal, Achievement::CrystalCollector, 50000},
      {&HudBase::gottenScrap, snd_Scrap, ScoreKind::Scrap, Achievement::CollectScrap, lootMessageLength,
       true, &Wealth::AllTimeScrap, Achievement::ScrapCollector, 10000},
      {&HudBase::gottenProtoplasm, snd_Essence, ScoreKind::Essence, Achievement::CollectEssence, 48,
       true, &Wealth::AllTimeEssence, Achievement::EssenceCollector, 100},
  };
  // clang-format on
  return kKinds[index];
}

void LootCounter::Step(HudBase& hud) {
  for (std::size_t index = 0; index < hauls_.size(); ++index) {
    const Kind& kind = KindOf(index);
    Haul& haul = hauls_[index];
    if (double& pending = hud.*kind.pending; pending > 0) {
      CountUp(kind, haul, pending);
    } else if (haul.total > 0 && ++haul.idleCount > kind.idleLimit) {
      Finish(kind, haul);
    }
    if (haul.soundCount > 0) --haul.soundCount;
  }
}

void LootCounter::Bank(const HudBase& hud) {
  for (std::size_t index = 0; index < hauls_.size(); ++index) {
    BankHaul(KindOf(index), hauls_[index], hud.*KindOf(index).pending);
  }
}

void LootCounter::CountUp(const Kind& kind, Haul& haul, double& pending) {
  haul.idleCount = 0;
  // Step takes one off in the same frame, so a steady count plays the sound on every third frame.
  if (haul.soundCount <= 0) {
    haul.soundCount = soundCountMax;
    PlayEffect(kind.sound);
  }
  // Bulk loot is counted faster the more is waiting: ten seconds' worth of units goes at 10 a
  // frame, slowing to 1 as it shrinks. The min below keeps a last fraction from driving the
  // pending amount below zero.
  const double pace = kind.inBulk ? std::max(1.0, std::floor(pending / kSecond)) : 1;
  const double counted = std::min(pace, pending);
  haul.total += counted;
  pending -= counted;
}

void LootCounter::Finish(const Kind& kind, Haul& haul) {
  AddAchievement(kind.collection);
  // Must come before the collector's test, which reads the all-time total, and before the haul is
  // cleared.
  BankHaul(kind, haul, 0);
  if (kind.allTime != nullptr && TheState().*kind.allTime > kind.collectorAbove)
    AddAchievement(kind.collector);
  AddScore(TheState(), kind.score, haul.total);
  haul.total = haul.banked = 0;
}

void LootCounter::BankHaul(const Kind& kind, Haul& haul, double pending) {
  if (kind.allTime == nullptr) return;
  // Adds only what is new. With 30 counted and 20 pending, Bank adds 50 and notes 50; when the
  // haul ends at 50, nothing more is added, and if it has grown to 55, only 5.
  TheState().*kind.allTime += haul.total + pending - haul.banked;
  haul.banked = haul.total + pending;
}

}  // namespace kelvoran
