#include <gtest/gtest.h>

#include "bridge.h"
#include "core/respawn.h"
#include "core/saves/secure_save.h"
#include "core/scores/scores.h"
#include "core/toolkit/info_panel.h"
#include "driver/layout_check.h"
#include "hud/loot_counter.h"
#include "hud/screen/badges.h"

namespace kelvoran {
namespace {

double Scored(ScoreKind kind) { return TheState().ScoreCount[static_cast<int>(kind)]; }

TEST(LootCounter, ABigHaulIsCountedFaster) {
  Bridge bridge;
  for (const auto& [amount, frames] : {std::pair{1, 1}, {24, 24}, {48, 47}, {100, 68}, {1000, 125}}) {
    bridge.hud.gottenCrystal = amount;
    const int start = bridge.FramesRun();
    bridge.StepUntil([&] { return bridge.hud.gottenCrystal == 0; });
    EXPECT_EQ(bridge.FramesRun() - start, frames) << amount;
  }
  bridge.Step(LootCounter::lootMessageLength);
  EXPECT_TRUE(bridge.Sees("+1173"));
  EXPECT_EQ(Scored(ScoreKind::Crystal), 0);
  bridge.Step();
  EXPECT_FALSE(bridge.Sees("+1173"));
  EXPECT_GT(Scored(ScoreKind::Crystal), 0);
}

TEST(LootCounter, AHaulEntersTheAllTimeTotalOnceWhateverCutsIn) {
  const std::function<void(Bridge&)> kInterruptions[] = {
      [](Bridge&) { SecureSave(); },
      [](Bridge& bridge) { bridge.hud.Remove(); },
      [](Bridge&) {
        SecureSave();
        TheWorld().GoTo(rm_Research);
      },
  };
  for (const auto& interrupt : kInterruptions) {
    Bridge bridge;
    bridge.hud.gottenScrap = 30;
    // Part of the way through the count, and long after the haul would have been scored.
    constexpr int kCounting = 10;
    constexpr int kLongAfter = 200;
    bridge.Step(kCounting);
    interrupt(bridge);
    EXPECT_EQ(TheState().AllTimeScrap, 30);
    bridge.Step(kLongAfter);
    EXPECT_EQ(TheState().AllTimeScrap, 30);
  }
}

TEST(Advice, NamesTheFirstThingThatIsLacking) {
  Bridge bridge;
  TheState().Crystal = 200;
  bridge.Tap(bridge.layout.rurivoAsk);
  EXPECT_TRUE(bridge.HasSaid("We need Crystal. We could collect it from asteroids or planets"));
  TheState().Crystal = 201;
  TheState().RefinedScrap = 501;
  bridge.Tap(bridge.layout.rurivoAsk);
  EXPECT_TRUE(bridge.HasSaid("If could get some Essence by collecting the remains of any monster."));
}

class BadgeWall : public GameObject {
 public:
  void OnDraw(Canvas& canvas) override { inWorld.DrawPower(canvas, {1500, 1200}); }
  void OnDrawScreen(Canvas& canvas) override { onScreen.DrawCrystal(canvas, {100, 100}); }

  ResourceBadges inWorld{BadgePass::World};
  ResourceBadges onScreen;
};

TEST(Badges, APressOpensOnePanelInEitherPass) {
  EmptyRoom room(rm_SectorMap);
  TheView().left = TheView().top = 1000;
  TheWorld().Create<BadgeWall>({});
  room.Tap({500, 200});
  ASSERT_TRUE(TheWorld().Any<obj_InfoPanel>());
  EXPECT_EQ(TheWorld().First<obj_InfoPanel>()->title, "Essence");

  room.Tap({100, 100});
  EXPECT_FALSE(TheWorld().Any<obj_InfoPanel>());
  room.Tap({100, 100});
  ASSERT_EQ(TheWorld().Count<obj_InfoPanel>(), 1);
  EXPECT_EQ(TheWorld().First<obj_InfoPanel>()->title, "Crystal");
}

// The respawn cost stands over the balance, in their own places, at every GUI scale.
TEST(Badges, TheCrystalsCostStandsClearOfTheBalance) {
  for (const double scale : {0.5, 1.28, 1.5, 2.0}) {
    EmptyRoom room(rm_SectorMap);
    TheSettings().GlobalScale = scale;
    TheState().Crystal = 850;
    TheWorld().Create<BadgeWall>({});
    room.Step();
    const std::vector<SeenText> badge{*room.FindText(ShownNumber(GetRespawnCost())), *room.FindText("850")};
    EXPECT_EQ(FindLayoutFaults(badge, {}, {.display = DisplaySize()}).size(), 0U) << scale;
    EXPECT_NEAR(badge[0].box.Centre().y, 100 - 20 * scale, 1) << scale;
    EXPECT_NEAR(badge[1].box.Centre().y, 100 + 5 * scale, 1) << scale;
  }
}

// Each of the Armory and Skills buttons has its figure above it, its label below it and, while there is
// something to look at there, a "!" over them; the Data button has its own beside it. On a desktop as on a
// phone, at the smallest GUI scale as at the largest, they keep off each other and inside the screen.
TEST(HomeButtons, FiguresLabelsAndMarksKeepApartAtEveryScale) {
  for (const bool touch : {false, true}) {
    for (const double scale : {0.5, 1.28, 2.0}) {
      const auto prepare = [&](GameState& state) {
        TheSettings().GlobalScale = scale;
        state.RefinedScrap = 2000;
        state.PointsLeft = 5;
        state.CheckSkills = true;
      };
      Bridge bridge(rm_Space, {.prepare = prepare, .driver = {.touchSystem = touch}});
      bridge.Step();
      const auto marks = std::ranges::count(bridge.Texts(), std::string("!"), &SeenText::text);
      EXPECT_EQ(marks, 3) << touch << ' ' << scale;
      for (const LayoutFault& fault : FindLayoutFaults(bridge.Texts(), {}, {.display = DisplaySize()}))
        ADD_FAILURE() << (touch ? "touch" : "desktop") << ", scale " << scale << ": " << fault.what;
    }
  }
}

}  // namespace
}  // namespace kelvoran
