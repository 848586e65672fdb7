// In "Assault", a landing on the Empire's homeworld brings its giant down; the giant destroyed, the Empire is
// beaten for good and sends no other.

#include <gtest/gtest.h>

#include "creatures/army/mec_soldiers.h"
#include "planet/player/landed_ship.h"
#include "space/bodies/planet.h"
#include "space/level/markers.h"
#include "support/gear.h"
#include "support/piloting.h"
#include "support/sectors.h"

namespace kelvoran {
namespace {

bool Landed() { return InRoom(rm_Planet) && TheStage().MainPlayer.IsInPlay() && !Pilot().beaming; }

TEST(Walk, TheGiantDestroyedBeatsTheEmpireForGood) {
  StartOptions start = InSector(PlayMode::Assault, {0, 0});
  start.prepare = [place = start.prepare](GameState& state) {
    place(state);
    state.SunTimeToEclipse = 60 * kMinute;
    Give(EquipmentSlot::BigWeapon, Design("Rifle", 40));
  };
  Play play(start);
  ASSERT_TRUE(play.StepUntil([] { return TheStage().MainPlayer.IsInPlay() && !Pilot().beaming; }));
  Pilot().invulnerable = true;
  ASSERT_TRUE(TheSpaceMarkers().empirePlanet.IsInPlay());
  EXPECT_TRUE(play.StepUntil([&] { return play.Sees("Empire#Weapon"); }, 5 * kSecond));

  // Flown to the homeworld and landed by a tap on it.
  const obj_Planet& home = *TheSpaceMarkers().empirePlanet.Get();
  const PlaceKey homeworld = home.coordenates;
  Pilot().MoveTo(home.Position() + Vec2{home.HalfWidth() + 500, 0});
  ASSERT_TRUE(SteerTo(play, home, home.HalfWidth() / 2));
  Point(play, home.Position());
  ASSERT_TRUE(play.StepUntil(Landed, 30 * kSecond));
  EXPECT_TRUE(TheState().EmpireIsOnPlanet);
  Pilot().invulnerable = true;

  obj_GiantRobot* giant = nullptr;
  ASSERT_TRUE(
      play.StepUntil([&] { return (giant = TheWorld().First<obj_GiantRobot>()) != nullptr; }, 30 * kSecond));
  const Handle<obj_AliveParent> target = giant;
  // Walks within the rifle's reach of it, and keeps the trigger down on it.
  const auto hunt = [&] {
    const obj_AliveParent* enemy = target.InPlay();
    const Vec2 way = enemy != nullptr ? enemy->Position() - Pilot().Position() : Vec2{};
    const bool far = Length(way) > 400;
    play.SetKey(Key::Left, far && way.x < -150);
    play.SetKey(Key::Right, far && way.x > 150);
    play.SetKey(Key::Up, far && way.y < -150);
    play.SetKey(Key::Down, far && way.y > 150);
    if (enemy != nullptr) play.Press(DisplaySize() / 2 + Polar(200, Pilot().DirectionTo(*enemy)));
    return enemy == nullptr;
  };
  ASSERT_TRUE(play.StepUntil(hunt, 90 * kSecond));
  play.Release();
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) play.SetKey(key, false);
  EXPECT_TRUE(TheState().EmpireDestroyed);
  EXPECT_FALSE(TheState().EmpireIsOnPlanet);
  play.Step(30 * kSecond);
  EXPECT_EQ(TheWorld().First<obj_GiantRobot>(), nullptr);

  // Up again, with no arrow to the Empire's weapon left, and down again on the homeworld: no other giant.
  const auto& ship = *TheWorld().First<obj_LandedShip>();
  Pilot().MoveTo(ship.Position() + Vec2{400, 0});
  ASSERT_TRUE(SteerTo(play, ship, 50));
  Point(play, ship.Position());
  ASSERT_TRUE(play.StepUntil([] { return InRoom(rm_Space) && TheStage().GUI.IsInPlay(); }, 20 * kSecond));
  Pilot().invulnerable = true;
  play.Step(2 * kSecond);
  EXPECT_FALSE(play.Sees("Empire#Weapon"));
  EXPECT_FALSE(TheSpaceMarkers().empirePlanet.IsInPlay());
  const obj_Planet* found = nullptr;
  for (const auto& each : TheWorld().All<obj_Planet>()) {
    if (each.coordenates == homeworld) found = &each;
  }
  ASSERT_NE(found, nullptr);
  const obj_Planet& again = *found;
  ASSERT_TRUE(SteerTo(play, again, again.HalfWidth() / 2));
  Point(play, again.Position());
  ASSERT_TRUE(play.StepUntil(Landed, 30 * kSecond));
  EXPECT_FALSE(TheState().EmpireIsOnPlanet);
  play.Step(30 * kSecond);
  EXPECT_EQ(TheWorld().First<obj_GiantRobot>(), nullptr);
}

}  // namespace
}  // namespace kelvoran
