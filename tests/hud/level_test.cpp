#include <gtest/gtest.h>

#include "bridge.h"
#include "hud/layers/over_drawer.h"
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
  // Well into the beam, which lasts far longer.
  constexpr int kIntoTheBeam = 10;
  play.Step(kIntoTheBeam);
  EXPECT_TRUE(Ship().IsBeamingOut());
  play.TapKey(Key::Up);
  EXPECT_FALSE(Ship().IsBeamingOut());

  const double lastSaved = TheState().PrevTime;
  play.Tap(Layout().saveIcon);
  // The beam lasts its beamMax frames, and the save follows within a few.
  constexpr int kAFew = 8;
  EXPECT_TRUE(play.StepUntil([&] { return TheState().PrevTime != lastSaved; }, Ship().beamMax + kAFew));
}

TEST_F(InSpace, ARightClickLandsAndTheArmyFollows) {
  obj_Planet& planet = *TheWorld().First<obj_Planet>();
  Ship().MoveTo(planet.Position() + Vec2{planet.HalfWidth(), 0});
  // By the next look for the planet below.
  play.Step(obj_OverDrawer::kPlanetBelowEvery + 1);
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
  // The warp would have set in by then.
  constexpr int kWarpWouldStart = 5;
  play.Step(kWarpWouldStart);
  EXPECT_TRUE(play.Sees("Asteroid#detected"));
  EXPECT_EQ(Ship().speedMode, 0);
  play.SetKey(Key::Left, false);
  play.SetKey(Key::Right, true);
  EXPECT_TRUE(play.StepUntil([] { return Ship().speedMode > 0; }, 2 * kSecond));
}

}  // namespace
}  // namespace kelvoran
