// In "Darkness", the Unfading shot down at the heart of the galaxy: its sun lights up again, and stays lit.

#include <gtest/gtest.h>

#include "space/bodies/sun.h"
#include "space/ships/special_ships.h"
#include "support/gear.h"
#include "support/piloting.h"
#include "support/sectors.h"

namespace kelvoran {
namespace {

TEST(Walk, TheUnfadingDestroyedLightsItsSunAgain) {
  StartOptions start = InSector(PlayMode::Darkness, {0, 0}, kOpenSpace, 10 * kMinute);
  // The capture copies the old prepare before it is overwritten, and the new one runs it first;
  // without that, the placement made by InSector would be lost.
  start.prepare = [place = start.prepare](GameState& state) {
    place(state);
    Give(EquipmentSlot::ShipLeftWeapon, Design("Seeker", 40));
    Give(EquipmentSlot::ShipRightWeapon, Design("Seeker", 40));
  };
  Play play(start);
  ASSERT_TRUE(play.StepUntil([] { return TheStage().MainPlayer.IsInPlay() && !Pilot().beaming; }));
  Pilot().invulnerable = true;
  // Held to the end of the test, so the room must not change.
  const obj_Sun& sun = *TheWorld().First<obj_Sun>();
  ASSERT_TRUE(play.StepUntil([&] { return play.Sees("WARNING: SYSTEM IS ECLIPSED"); }, 5 * kSecond));
  EXPECT_TRUE(sun.eclipse);

  obj_UnfadingShip* unfading = TheWorld().First<obj_UnfadingShip>();
  ASSERT_NE(unfading, nullptr);
  const Handle<obj_AliveParent> target = unfading;
  // Twice the 600 at which the flying stops, so the hunt opens with a chase.
  Pilot().MoveTo(unfading->Position() + Vec2{1200, 0});
  // Flies within reach of it, and keeps the trigger down on it.
  const auto hunt = [&] {
    const obj_AliveParent* enemy = target.InPlay();
    // Once the enemy is gone this is zero, which lets go of all four keys on the last call.
    const Vec2 way = enemy != nullptr ? enemy->Position() - Pilot().Position() : Vec2{};
    const bool far = Length(way) > 600;
    // Each axis has a dead band of 200: at {900, 100} Right alone is held, and at {500, 100},
    // within 600, no key is.
    play.SetKey(Key::Left, far && way.x < -200);
    play.SetKey(Key::Right, far && way.x > 200);
    play.SetKey(Key::Up, far && way.y < -200);
    play.SetKey(Key::Down, far && way.y > 200);
    if (enemy != nullptr) play.Press(DisplaySize() / 2 + Polar(200, Pilot().DirectionTo(*enemy)));
    return enemy == nullptr;
  };
  ASSERT_TRUE(play.StepUntil(hunt, 120 * kSecond));
  play.Release();
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) play.SetKey(key, false);
  EXPECT_TRUE(TheState().UnfadingDead);

  play.Step(kSecond);
  EXPECT_FALSE(sun.eclipse);
  EXPECT_FALSE(play.Sees("WARNING: SYSTEM IS ECLIPSED"));
  // A further minute, to show that the eclipse does not return.
  play.Step(60 * kSecond);
  EXPECT_FALSE(sun.eclipse);
  EXPECT_FALSE(play.Sees("WARNING: SYSTEM IS ECLIPSED"));
}

}  // namespace
}  // namespace kelvoran
