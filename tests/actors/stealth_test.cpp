/*
 * Checks when an actor becomes hidden, from which factions, and what reveals it. Hiding is decided
 * in periodic checks, so the tests step by kFramesPerCheck, which holds one check. PlaceSneak
 * readies an actor to vanish at its next check, PlaceWatcher puts an enemy observer at the origin,
 * and stealthed, kept per faction, gives the result.
 */
#include "actors/combat/stealth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "level_scene.h"

namespace kelvoran {
namespace {

constexpr int kFramesPerCheck = runStealthMax + 1;

// Its next step hides it.
obj_AliveParent& PlaceSneak(Vec2 at, double level) {
  // A stealthCount already at stealthDelay skips the gathering.
  auto& sneak = PlaceTarget(at, kSolargonFaction);
  sneak.stealthLvl = level;
  sneak.stealthCount = sneak.stealthDelay;
  return sneak;
}

obj_AliveParent& PlaceWatcher() {
  auto& watcher = PlaceTarget({}, kEmpireFaction);
  watcher.perception = 2;
  return watcher;
}

TEST(Stealth, TakesSixteenChecksAndEndsWithAnAttackOrAVirus) {
  EmptyRoom room;
  auto& sneak = PlaceTarget({}, kSolargonFaction);
  sneak.stealthLvl = 1;
  // The first check comes at once, and the one after those that fill its stealthCount hides it.
  const int filling = std::ceil(sneak.stealthDelay / kGatheredPerCheck);
  // Checks fall in the first step of each period, so these steps hold exactly as many checks as
  // fill the count, and the single step after them brings the one that hides.
  room.Step(filling * kFramesPerCheck);
  EXPECT_FALSE(sneak.stealthMode);
  room.Step();
  EXPECT_TRUE(sneak.stealthMode && sneak.assasinOk && sneak.stealthed[kEmpireFaction]);
  EXPECT_FALSE(sneak.stealthed[kSolargonFaction]);

  sneak.timer[kLeftSlot].Set(1);
  room.Step();
  EXPECT_FALSE(sneak.stealthMode || sneak.stealthed[kEmpireFaction]);

  // Cleared so that the sneak can hide again before the virus is tried.
  sneak.slot[kLeftSlot].attackOk = false;
  ASSERT_TRUE(room.StepUntil([&] { return sneak.stealthMode; }));
  sneak.viralEffect = 500;
  constexpr int kAWhile = 400;
  room.Step(kAWhile);
  EXPECT_FALSE(sneak.stealthMode);
  EXPECT_EQ(sneak.stealthCount, 0);
}

TEST(Stealth, AWatcherSeesWithinItsConeAndReach) {
  struct Case {
    double gap, bearing, level;
    bool blinded, seen;
  };
  // Perception 2 against level 10 reaches 280, plus the watcher's half-width.
  const Case cases[]{{299, 0, 10, false, true},    {301, 0, 10, false, false}, {100, 59, 10, false, true},
                     {100, -61, 10, false, false}, {119, 0, 50, false, true},  {121, 0, 50, false, false},
                     {9, 180, 10, false, true},    {5, 0, 10, true, false}};
  for (const Room& where : {rm_Space, rm_Planet}) {
    for (const Case& expected : cases) {
      SCOPED_TRACE(testing::Message() << where.name << ", gap " << expected.gap);
      EmptyRoom room(where);
      auto& overlay = TheWorld().Create<OverlayBase>({});
      TheStage().OverDrawer = &overlay;
      overlay.lightAlpha = 0.15;
      PlaceWatcher().blinderEffect = expected.blinded ? 100 : 0;
      // The 40 is both radii, so gap runs from rim to rim. The cases bracket each limit: 299 and
      // 301 around 300, 59 and -61 around a cone of 60 to each side, while a gap of 9 is seen even
      // from behind.
      const auto& sneak = PlaceSneak(Polar(expected.gap + 40, expected.bearing), expected.level);
      room.Step();
      EXPECT_EQ(!sneak.stealthed[kEmpireFaction], expected.seen);
      // Nobody of this faction is watching, so the sneak is hidden from it in every case.
      EXPECT_TRUE(sneak.stealthed[kPodFaction]);
    }
  }
}

TEST(Stealth, CamouflageNeedsTwoSightingsInARow) {
  EmptyRoom room;
  auto& watcher = PlaceWatcher();
  auto& sneak = PlaceSneak({100, 0}, 1);
  sneak.detectedDelay = 24;
  // Looking away in the second check discards the first sighting, so only the third and fourth
  // together reveal the sneak.
  for (const auto& [facing, hidden] : {std::pair{0, true}, {180, true}, {0, true}, {0, false}}) {
    watcher.angle = facing;
    room.Step(kFramesPerCheck);
    EXPECT_EQ(sneak.stealthed[kEmpireFaction], hidden);
  }
}

TEST(Stealth, TheScannedCannotHideFromThePlayerAndEnemiesLoseTheHidden) {
  LevelScene scene;
  auto& sneak = PlaceSneak({-5000, 0}, 10);
  auto& hunter = PlaceTarget<obj_EnemyParent>({5000, 0}, kEmpireFaction);
  hunter.objective = &sneak;
  scene.Step(kFramesPerCheck);
  EXPECT_TRUE(sneak.stealthed[kPlayerFaction]);
  EXPECT_FALSE(hunter.objective.IsSet());
  sneak.scanned[kPlayerFaction] = true;
  // A single step is enough, because it opens a new period and so holds a check.
  scene.Step();
  EXPECT_FALSE(sneak.stealthed[kPlayerFaction]);
}

}  // namespace
}  // namespace kelvoran
