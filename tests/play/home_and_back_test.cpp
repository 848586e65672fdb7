// What the player brings back from the home dimension into play: an item crafted in the workshop, and an
// ability learned in the skills room, each reached through the HUD's buttons and left as a player leaves.

#include <gtest/gtest.h>

#include "actors/combat/attack_slot.h"
#include "creatures/base/planet_enemy.h"
#include "creatures/make_creature.h"
#include "hud/cockpit.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/ability_node.h"
#include "space/bodies/planet.h"
#include "support/arena.h"
#include "support/piloting.h"

namespace kelvoran {
namespace {

using enum AbilityId;

constexpr int kAxe = 14;
constexpr int kBout = 20 * kSecond;

// The room alone is not enough, since the pilot may still be beaming in it. Pilot() is read last,
// once the main player is known to be in play.
bool Arrived(const Room& room) {
  return InRoom(room) && TheStage().MainPlayer.IsInPlay() && !Pilot().beaming;
}

// Beams out by the HUD's button to the home screen behind it.
void BeamOut(Driver& play, Vec2 button, const Room& room) {
  play.Tap(button);
  // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
  ASSERT_TRUE(play.StepUntil([&] { return InRoom(room); }, 10 * kSecond));
  constexpr int kOpened = 2;
  play.Step(kOpened);
}

void Hit(Driver& play, std::string_view text) { ASSERT_TRUE(play.TapText(text)) << text; }

TEST(HomeAndBack, AWeaponCraftedInTheWorkshopIsWieldedOnThePlanet) {
  Arena arena(Level::Planet, {}, {}, [](GameState& state) {
    state.RefinedScrap = 600;
    // The item, its kind and its section are marked as discovered together, matching the three
    // menu levels tapped below.
    state.DiscoveredItem.at(kAxe) = true;
    ++state.DiscoveredCase.at(static_cast<std::size_t>(CraftKind::SmallWeapon));
    ++state.DiscoveredType.at(static_cast<std::size_t>(CraftSection::PersonalGear));
  });
  ASSERT_EQ(Pilot().slot[kRightSlot].fireRate, 0) << "Bare hands at first";

  BeamOut(arena, FindHud()->layout.armoryIcon, rm_Equipment);
  Hit(arena, "WORKSHOP");
  ASSERT_TRUE(InRoom(rm_Workshop));
  arena.Step();
  Hit(arena, "Personal Gear");
  Hit(arena, "Small Weapon");
  Hit(arena, "Axe");
  Hit(arena, "Craft for 500 scrap");
  Hit(arena, "Confirm for 500 scrap");
  // 600 scrap at the start less the price of 500 leaves exactly 100.
  EXPECT_EQ(TheState().RefinedScrap, 100);

  // Two screens lie between here and the planet, so Escape is tapped twice, with a frame in
  // between. The way back to the planet takes time and is polled.
  arena.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Equipment));
  arena.Step();
  arena.TapKey(Key::Escape);
  ASSERT_TRUE(arena.StepUntil([] { return Arrived(rm_Planet); }, 10 * kSecond));
  // No tap has equipped the axe, so this shows that the crafted weapon went straight into the
  // right hand's slot.
  EXPECT_EQ(TheInventory().Worn(EquipmentSlot::RightWeapon).value().NAME, "Axe");
  ASSERT_GT(Pilot().slot[kRightSlot].fireRate, 0);

  Pilot().SetShield(10000);
  auto& creature = CreateCreature(CreatureKind::Monskito, Pilot().Position() + Vec2{120, 0});
  // The creature is to die in the bout. The handle then gives null, where a plain reference would
  // be left dangling.
  const Handle<obj_AliveParent> target = &creature;
  const bool killed = arena.StepUntil(
      [&] {
        const obj_AliveParent* enemy = target.InPlay();
        // Aims 200 from the middle of the display towards the enemy, afresh on each check: an
        // enemy due right is pressed at the centre plus {200, 0}.
        if (enemy != nullptr) arena.Press(DisplaySize() / 2 + Polar(200, Pilot().DirectionTo(*enemy)));
        return enemy == nullptr;
      },
      kBout);
  EXPECT_TRUE(killed);
}

TEST(HomeAndBack, AnAbilityLearnedAndMovedFiresAfterARestartAndCoolsDownThroughALanding) {
  Arena arena(Level::Space, {}, {}, [](GameState& state) {
    state.PointsLeft = state.PlayerPower = 10;
    state.Ability(Heal).AbilityDiscovered = true;
  });
  BeamOut(arena, FindHud()->layout.skillsIcon, rm_Abilities);

  // Called on the spot, so that the node's position is copied out. With no Heal node it gives {0,
  // 0}, and the check of case 9 below then fails.
  const auto node = [] {
    for (auto& shown : TheWorld().All<obj_AbilityNode>()) {
      if (shown.index == Heal) return shown.Position();
    }
    return Vec2{};
  }();
  arena.Tap(node);
  arena.Tap(node);
  ASSERT_EQ(TheState().AbilityCaseIndex[9], Heal);
  // A tap on the full case and one on the empty case move the ability from 9 to 0.
  arena.Tap(FindAbilityCase(9)->Position());
  arena.Tap(FindAbilityCase(0)->Position());
  arena.Step();
  ASSERT_EQ(TheState().AbilityCaseIndex[0], Heal);
  arena.TapKey(Key::Escape);
  ASSERT_TRUE(arena.StepUntil([] { return Arrived(rm_Space); }, 10 * kSecond));

  // The game is started again, and the slot continued from the title.
  arena.Relaunch();
  arena.Step();
  arena.Tap({470, 540});
  // Long enough for the menu to have come up.
  constexpr int kMenuUp = 26;
  arena.Step(kMenuUp);
  Hit(arena, "Agent 1");
  Hit(arena, "Agent 1");
  ASSERT_TRUE(arena.StepUntil([] { return !TheStage().OnTitleScreen && Arrived(rm_Space); }, 10 * kSecond));
  EXPECT_EQ(TheState().AbilityCount(Heal), 1);
  // One of the 10 points went into Heal, and both the count and the 9 left must come back from the
  // stored game.
  EXPECT_EQ(TheState().PointsLeft, 9);

  // Looks the case up anew on each call, because the relaunch and the landing bring other levels
  // and HUDs.
  const auto heal = [] { return FindHud()->hotbar.Cases().front(); };
  ASSERT_EQ(FindHud()->hotbar.Cases().size(), 1U);
  EXPECT_EQ(heal().number, 0);
  ASSERT_TRUE(heal().abilityReady);
  const auto fire = [&] {
    arena.SetKey(Key{'1'}, true);
    arena.Step();
    arena.SetKey(Key{'1'}, false);
  };
  const auto cooldown = [&] {
    return heal().abilityObject.Get()->timer[HotbarAbility::kCooldownTimer].Left();
  };
  // With regeneration off, the heal is the sole gain, so the exact sum below holds: at a maxHp of
  // 200, 100 + 20 = 120.
  Pilot().hpRegen = 0;
  Pilot().hp = Pilot().maxHp / 2;
  const double hurt = Pilot().hp;
  fire();
  EXPECT_EQ(Pilot().hp, hurt + Round(Pilot().maxHp / 10));
  EXPECT_EQ(cooldown(), 720);

  const obj_Planet& planet = *TheWorld().First<obj_Planet>();
  Pilot().MoveTo(planet.Position());
  arena.Step(kSecond);
  Point(arena, planet.Position());
  const int before = arena.FramesRun();
  ASSERT_TRUE(arena.StepUntil([] { return Arrived(rm_Planet); }, 30 * kSecond));
  const int landing = arena.FramesRun() - before;

  // The landing took its frames off the cooldown; the rest runs on, and then the case fires again.
  Pilot().invulnerable = true;
  EXPECT_FALSE(heal().abilityReady);
  // The cooldown has lost the second stepped beside the planet, one more frame and the landing
  // itself. Two seconds of slack cover the rest.
  EXPECT_NEAR(cooldown(), 720 - kSecond - 1 - landing, 2 * kSecond);
  // Stops on a missing HUD too, since heal() would dereference it; the Arrived check that follows
  // then tells the two endings apart.
  ASSERT_TRUE(arena.StepUntil([&] { return FindHud() == nullptr || heal().abilityReady; },
                              static_cast<int>(cooldown()) + 2));
  ASSERT_TRUE(Arrived(rm_Planet));
  Pilot().hpRegen = 0;
  Pilot().hp = Pilot().maxHp / 2;
  fire();
  EXPECT_GT(Pilot().hp, Pilot().maxHp / 2);
  EXPECT_EQ(cooldown(), 720);
}

}  // namespace
}  // namespace kelvoran
