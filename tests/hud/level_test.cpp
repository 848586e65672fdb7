#include <gtest/gtest.h>

#include "bridge.h"
#include "space/bodies/planet.h"
#include "space/bodies/sun.h"
#include "space/fields/fields.h"
#include "space/formations/fleets.h"

namespace kelvoran {
namespace {

// A new game, from the moment that the ship is in the player's hands.
class InSpace : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(play.StepUntil([] { return TheStage().GUI.IsInPlay(); }, 30 * kSecond));
    ASSERT_TRUE(play.StepUntil([] { return !Ship().beaming; }));
  }

  static obj_Player& Ship() { return *TheStage().MainPlayer.Get(); }
  static const HudLayout& Layout() { return FindHud()->layout; }

  Play play{{.mode = PlayMode::Exploration}};
};

TEST_F(InSpace, MovingCancelsASaveBeamAndWaitingCompletesIt) {
  play.Tap(Layout().saveIcon);
  play.Step(10);
  EXPECT_TRUE(Ship().IsBeamingOut());
  play.TapKey(Key::Up);
  EXPECT_FALSE(Ship().IsBeamingOut());

  const double lastSaved = TheState().PrevTime;
  play.Tap(Layout().saveIcon);
  EXPECT_TRUE(play.StepUntil([&] { return TheState().PrevTime != lastSaved; }, 80));
}

TEST_F(InSpace, ARightClickLandsAndTheArmyFollows) {
  obj_Planet& planet = *TheWorld().First<obj_Planet>();
  Ship().MoveTo(planet.Position() + Vec2{planet.HalfWidth(), 0});
  play.Step(13);
  play.RightClick(play.OnDisplay(planet.Position() + Vec2{planet.HalfWidth() + 100, 0}));
  ASSERT_NE(FindHud(), nullptr);

  auto& army = TheWorld().Create<obj_SpaceArmy>(Ship().Position());
  army.objective = &Ship();
  planet.playerIn = true;
  // Within one frame, before the army can lose sight of the ship.
  play.MovePointer(play.OnDisplay(planet.Position()));
  TheInput().FeedRightButton(true);
  TheInput().FeedRightButton(false);
  play.Step();
  EXPECT_EQ(FindHud(), nullptr);
  EXPECT_TRUE(TheState().ArmyOnPlanet);
  EXPECT_TRUE(play.StepUntil([] { return InRoom(rm_Planet); }, 30 * kSecond));
}

TEST_F(InSpace, AnAsteroidRingAheadHoldsTheWarpBack) {
  TheWorld().RemoveAll<obj_AsteroidField>();
  FindHud()->playerMode = PersonalMode::Speed;
  auto& field = TheWorld().Create<obj_AsteroidField>({}, Ring{}, 1.0, *TheWorld().First<obj_Sun>());
  field.innerRadius = 9000;
  field.radius = 9100;
  field.MoveTo(Ship().Position() - Vec2{9500, 0});

  play.SetKey(Key::Left, true);
  play.Step(5);
  EXPECT_TRUE(play.Sees("Asteroid#detected"));
  EXPECT_EQ(Ship().speedMode, 0);
  play.SetKey(Key::Left, false);
  play.SetKey(Key::Right, true);
  EXPECT_TRUE(play.StepUntil([] { return Ship().speedMode > 0; }, 48));
}

}  // namespace
}  // namespace kelvoran
