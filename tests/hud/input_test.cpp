#include <gtest/gtest.h>

#include "actors/bases/enemy_parent.h"
#include "actors/shots/proyectile_parent.h"
#include "assets/sprites.h"
#include "bridge.h"
#include "core/toolkit/pause.h"
#include "driver/layout_check.h"
#include "hud/controls.h"

namespace kelvoran {
namespace {

using engine::CharacterKey;
using engine::PadControl;

constexpr Vec2 kCentreOfScreen{960, 540};
// Long enough for a course to be under way; enough for a change of the controls to be taken in.
constexpr int kAWhile = 100;
constexpr int kSettle = 2;
constexpr int kAFewFrames = 3;

TEST(KeyScheme, KeysGiveTheCourse) {
  const std::pair<std::string_view, double> kCases[] = {{"W", 90}, {"WA", 135},  {"SD", 315},  {"WS", 90},
                                                        {"AD", 0}, {"WSA", 180}, {"SAD", 270}, {"WASD", 90}};
  Bridge bridge(rm_Planet);
  for (const auto& [keys, course] : kCases) {
    for (const char key : std::string_view("WASD"))
      bridge.SetKey(CharacterKey(key), keys.find(key) != keys.npos);
    bridge.Step();
    const Vec2 from = bridge.player.Position();
    bridge.Step();
    EXPECT_NEAR(AngleBetween(Direction(from, bridge.player.Position()), course), 0, 0.01) << keys;
  }
}

TEST(KeyScheme, FliesAndFiresAtOnceAndCeasingFirePressesNothing) {
  Bridge bridge;
  bridge.SetKey(Key::Right, true);
  bridge.Press(kCentreOfScreen + Vec2{0, -200});
  bridge.Step(kAWhile);
  EXPECT_GT(bridge.player.x, Bridge::kStart.x + 50);
  EXPECT_NEAR(WrapAngle(bridge.player.angle), 90, 0.01);

  bridge.SetKey(Key::Right, false);
  bridge.MovePointer(bridge.layout.mapIcon);
  bridge.Step(kSettle);
  EXPECT_TRUE(bridge.player.attacking);
  EXPECT_EQ(bridge.player.speed, 0);
  bridge.Release();
  bridge.Step();
  EXPECT_FALSE(bridge.player.attacking);
  EXPECT_FALSE(bridge.player.IsBeamingOut());

  bridge.Tap(bridge.layout.mapIcon);
  EXPECT_TRUE(bridge.player.IsBeamingOut());
  EXPECT_EQ(bridge.player.beamRoom, rm_SectorMap);
}

TEST(KeyScheme, ARightClickAimsAnAbilityAndTwoThrowTheFist) {
  Bridge bridge(rm_Planet, WithAbilities({std::nullopt, AbilityId::Bomb}));
  IdleAbility& bomb = bridge.Ability(0);
  const auto& character = *bridge.player.As<obj_Char>();
  const Vec2 target = Bridge::kStart + Vec2{400, 0};
  bridge.TapKey(CharacterKey('2'));
  bridge.Tap(bridge.OnDisplay(target));
  EXPECT_TRUE(bomb.selected);
  EXPECT_FALSE(bomb.go);

  bridge.RightClick(bridge.OnDisplay(target));
  EXPECT_TRUE(bomb.go);
  EXPECT_NEAR(bomb.X, target.x, 0.01);
  bomb.selected = false;
  bridge.RightClick(bridge.OnDisplay(target));
  EXPECT_FALSE(character.fistOut);
  bridge.RightClick(bridge.OnDisplay(target));
  EXPECT_TRUE(character.fistOut);
}

TEST(Hotbar, ACaseFiresOnceUntilReadiedEvenInAnInactiveHud) {
  Bridge bridge(rm_Space, WithAbilities({AbilityId::Heal}));
  IdleAbility& heal = bridge.Ability(0);
  const auto fires = [&] {
    bridge.Tap(bridge.layout.abilityIcon[0]);
    return std::exchange(heal.selected, false);
  };
  EXPECT_TRUE(fires());
  EXPECT_FALSE(fires());
  bridge.hud.SetActive(false);
  heal.ReadyCase();
  bridge.hud.SetActive(true);
  EXPECT_TRUE(fires());
}

TEST(TouchScheme, TwoSticksMoveAndFireAndTheirReleasesAreNoTaps) {
  Bridge bridge(rm_Space, ByTouch());
  const Vec2 onRadar = bridge.layout.mapIcon;
  bridge.Press(onRadar - Vec2{50, 0}, 0);
  bridge.Press({1300, 600}, 1);
  bridge.Step();
  bridge.MovePointer(onRadar, 0);
  bridge.MovePointer({1300, 900}, 1);
  bridge.Step(kAWhile);
  EXPECT_DOUBLE_EQ(bridge.player.analSpeedMod, 0.5);
  EXPECT_GT(bridge.player.x, Bridge::kStart.x);
  EXPECT_NEAR(WrapAngle(bridge.player.angle), 270, 0.01);
  EXPECT_TRUE(bridge.player.attacking);

  bridge.Release(0);
  bridge.Release(1);
  bridge.Step();
  EXPECT_EQ(bridge.player.speed, 0);
  EXPECT_FALSE(bridge.player.attacking);
  EXPECT_FALSE(bridge.player.IsBeamingOut());
}

TEST(TouchScheme, ASaveBeamRunsUntilTheStickMovesTheShip) {
  Bridge bridge(rm_Space, ByTouch());
  bridge.Tap(bridge.layout.saveIcon);
  // Well into the beam, which lasts far longer.
  constexpr int kIntoTheBeam = 10;
  bridge.Step(kIntoTheBeam);
  ASSERT_TRUE(bridge.player.IsBeamingOut());
  EXPECT_TRUE(bridge.player.beamSave);
  bridge.Press({500, 600});
  bridge.Step();
  bridge.MovePointer({600, 600});
  bridge.Step(kAFewFrames);
  EXPECT_FALSE(bridge.player.IsBeamingOut());
}

TEST(TouchScheme, TheSideColumnsAndTheBarsSwallowTaps) {
  Bridge bridge(rm_Space, ByTouch(WithAbilities({AbilityId::Bomb})));
  bridge.Tap(bridge.layout.abilityIcon[0]);
  for (const Vec2 swallowed : {Vec2{100, 600}, Vec2{1850, 600}, Vec2{700, 1060}}) bridge.Tap(swallowed);
  EXPECT_FALSE(bridge.Ability(0).go);
  bridge.Tap({700, 700});
  EXPECT_TRUE(bridge.Ability(0).go);
}

TEST(TouchScheme, ATapScansThenHacksAndFreesTheStunned) {
  Bridge bridge(rm_Planet, ByTouch());
  auto& device = TheWorld().Create<obj_EnemyParent>(Bridge::kStart + Vec2{300, 0});
  device.SetSprite(spr_Mine, 50);
  device.hackable = device.unarmed = true;
  device.hackTime = 500;
  bridge.Tap(bridge.OnDisplay(device.Position()));
  EXPECT_EQ(bridge.droid.mode, DroidMode::Scout);
  EXPECT_TRUE(bridge.droid.objective == &device);

  device.scanned[kPlayerFaction] = true;
  bridge.Tap(bridge.OnDisplay(device.Position()));
  EXPECT_EQ(bridge.droid.mode, DroidMode::Hack);
  EXPECT_FALSE(bridge.player.As<obj_Char>()->fistOut);

  bridge.player.stunned = 100;
  bridge.Tap(kCentreOfScreen);
  EXPECT_EQ(bridge.player.stunned, 0);
}

TEST(Buttons, EachMenuClosesTheOtherAndAnUnarmedDroidRefusesToAttack) {
  Bridge bridge;
  bridge.Tap(bridge.layout.changeIcon);
  EXPECT_TRUE(bridge.Sees("Combat"));
  bridge.Tap(bridge.layout.rurivoIcon);
  EXPECT_FALSE(bridge.Sees("Combat"));
  ASSERT_TRUE(bridge.TapText("Collect"));
  EXPECT_EQ(bridge.droid.mode, DroidMode::Gather);
  EXPECT_FALSE(bridge.droid.modeIsOnAuto);

  bridge.droid.slot[0].type = AttackType::None;
  bridge.Tap(bridge.layout.rurivoIcon);
  ASSERT_TRUE(bridge.TapText("No weapon"));
  EXPECT_TRUE(bridge.droid.modeIsOnAuto);
  EXPECT_TRUE(bridge.HasSaid("Negative boss, I do not have any weapon equipped."));

  bridge.Tap(bridge.layout.rurivoIcon);
  ASSERT_TRUE(bridge.droid.selected);
  bridge.Tap(bridge.layout.changeIcon);
  EXPECT_FALSE(bridge.droid.selected);
  EXPECT_TRUE(bridge.Sees("Combat"));
}

TEST(Buttons, ATipPausesAndPlayResumesWithNothingHeld) {
  Bridge bridge(rm_Space, ByTouch());
  bridge.Press({500, 600}, 1);
  bridge.Step();
  bridge.MovePointer({600, 600}, 1);
  bridge.Step(kAFewFrames);
  bridge.Tap(bridge.layout.weaponIcon - Vec2{0, bridge.layout.tipDist});
  EXPECT_TRUE(InRoom(rm_Options));
  EXPECT_EQ(TheStage().TipTitle, "Weapons");
  EXPECT_NE(TheStage().TipText.find("drag a finger"), std::string::npos);

  TheWorld().GoTo(rm_Space);
  bridge.Step(kAFewFrames);
  EXPECT_FALSE(bridge.player.move);
}

// At the largest GUI scale a tip dot would reach over the next button: over the options button above the
// modes button on a phone, over the options and save buttons beside the droid's menu on a desktop.
TEST(Buttons, TipDotsKeepOffTheNextButtonsAtEveryScale) {
  for (const double scale : {0.5, 1.28, 1.536, 2.0}) {
    const HudLayout touch({1920, 1080}, scale, true, {});
    const Vec2 modesDot = touch.changeIcon - Vec2{0, touch.tipDist};
    EXPECT_GT(Distance(modesDot, touch.optionsIcon), touch.tipRadius) << scale;

    const HudLayout mouse({1920, 1080}, scale, false, {});
    const Vec2 autoDot = mouse.EntryAt(DroidCommand::Auto) + Vec2{mouse.tipDist, 0};
    for (const Vec2 next : {mouse.optionsIcon, mouse.saveIcon})
      EXPECT_GT(std::abs(next.x - autoDot.x), mouse.tipRadius) << scale;
  }
  // Where there is room, a dot stands where it always did.
  EXPECT_DOUBLE_EQ(HudLayout({1920, 1080}, 1.28, false, {}).tipDist, 165 * 1.28 / 2.5);
}

// While the droid picks its commands itself, "Auto" stands under its button, and the button's tip dot below
// it, where at the default GUI scale, and on a phone at any, the word would lie on the dot. The dot keeps
// below the word, and still takes its press.
TEST(Buttons, TheDroidsTipDotKeepsBelowItsAuto) {
  struct Case {
    Vec2 display;
    double scale;
    bool touch;
  };
  for (const auto& [display, scale, touch] :
       {Case{{1920, 1080}, 1.28, false}, Case{{1920, 1080}, 1, false}, Case{{1920, 1440}, 1.28, false},
        Case{{1920, 1080}, 1.536, true}}) {
    SCOPED_TRACE(testing::Message() << display.y << " high at " << scale << (touch ? " by touch" : ""));
    StartOptions options{.prepare = [scale](GameState&) { TheSettings().GlobalScale = scale; }};
    options.driver.displaySize = display;
    options.driver.touchSystem = touch;
    Bridge bridge(rm_Space, options);
    ASSERT_TRUE(bridge.droid.modeIsOnAuto);
    const std::optional<SeenText> word = bridge.FindText("Auto");
    ASSERT_TRUE(word.has_value());
    const std::vector<Control> controls = LiveControls({bridge.hud, bridge.player, bridge.droid});
    const auto tip = std::ranges::find(controls, TipTopic::rUrivoModes, [](const Control& control) {
      const auto* topic = std::get_if<TipTopic>(&control.action);
      return topic != nullptr ? *topic : TipTopic::Eclipse;
    });
    ASSERT_NE(tip, controls.end());
    const Vec2 dot = tip->TipDot().value();
    EXPECT_LE(word->ink.bottom, dot.y - spr_SmallInfo.height / 2.0 * bridge.layout.tipScale);
    bridge.Tap(dot);
    EXPECT_EQ(TheStage().TipTitle, "rUrivo Modes");
  }

  // On a phone with the top right case empty, the button stands over the column of cases: the dot comes no
  // nearer to the next case, which keeps its presses.
  StartOptions options = ByTouch(WithAbilities(
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, AbilityId::Heal}));
  Bridge bridge(rm_Space, options);
  const Vec2 heal = bridge.layout.abilityIcon[6];
  ASSERT_LT(std::abs(heal.x - bridge.layout.rurivoIcon.x), bridge.layout.iconRadius);
  bridge.Tap(heal - Vec2{0, bridge.layout.iconRadius / 2});
  EXPECT_TRUE(bridge.Ability(0).selected);
  EXPECT_FALSE(InRoom(rm_Options));
}

// The options may change the GUI scale while the level waits; back in it, the dots and the eclipse clock's
// band stand where the HUD now draws them, as in a level entered at that scale.
TEST(Buttons, AScaleChangedInThePauseReachesTheWholeHud) {
  Bridge bridge(rm_Space, {.prepare = [](GameState&) { TheSettings().GlobalScale = 2; }});
  GoToOptions();
  bridge.Step();
  TheSettings().GlobalScale = 0.5;
  TheWorld().GoTo(rm_Space);
  bridge.Step();

  const HudLayout fresh(DisplaySize(), 0.5, false, {});
  EXPECT_DOUBLE_EQ(bridge.layout.tipDist, fresh.tipDist);
  EXPECT_DOUBLE_EQ(bridge.layout.eclipseText.bottom, fresh.eclipseText.bottom);
  bridge.Tap(bridge.layout.weaponIcon - Vec2{0, fresh.tipDist});
  EXPECT_TRUE(InRoom(rm_Options));
  EXPECT_EQ(TheStage().TipTitle, "Weapons");
}

// On a touch screen the modes menu opens up over the options button, and the droid's menu down over it,
// as it does over the modes button: the options button gives way to either, and is neither drawn beneath
// them nor takes a press there.
TEST(Buttons, TheOptionsButtonGivesWayToEitherOpenMenu) {
  Bridge bridge(rm_Space, ByTouch());
  const auto clashes = [&] {
    bridge.Step();
    const auto faults =
        FindLayoutFaults(bridge.Texts(), bridge.Buttons(),
                         {.display = DisplaySize(), .buttonsCovered = true, .facesApart = true});
    return std::ranges::count_if(faults, [](const LayoutFault& fault) {
      return fault.kind == LayoutFault::Kind::Covered || fault.kind == LayoutFault::Kind::Crowded;
    });
  };
  EXPECT_EQ(clashes(), 0);
  bridge.Tap(bridge.layout.changeIcon);
  ASSERT_TRUE(bridge.hud.playerSelected);
  EXPECT_EQ(clashes(), 0);
  bridge.Tap(bridge.layout.changeIcon);
  bridge.Tap(bridge.layout.rurivoIcon);
  ASSERT_TRUE(bridge.droid.selected);
  EXPECT_EQ(clashes(), 0);
  bridge.Tap(bridge.layout.rurivoIcon);
  bridge.Tap(bridge.layout.optionsIcon);
  EXPECT_TRUE(InRoom(rm_Options));
}

// Firing outside the combat mode is written on the modes button's picture, and no wider than it.
TEST(Buttons, AttackingIsWrittenWithinTheModesButton) {
  Bridge bridge;
  bridge.Press(kCentreOfScreen + Vec2{0, -200});
  bridge.Step(kSettle);
  ASSERT_TRUE(bridge.Sees("Attacking"));
  for (const LayoutFault& fault : FindLayoutFaults(bridge.Texts(), bridge.Buttons(),
                                                   {.display = DisplaySize(), .textsClearOfFaces = true}))
    EXPECT_EQ(fault.what.find("Attacking"), std::string::npos) << fault.what;
}

TEST(Buttons, AHeldZoomButtonStepsEveryEighthFrame) {
  Bridge bridge;
  const double before = TheStage().Zoom;
  bridge.Press(bridge.layout.zoomInGUI - Vec2{0, 2});
  // A step in the first frame and one at each reopening of the gate: three.
  bridge.Step(2 * Buttons::kZoomGateFrames + Buttons::kZoomGateFrames / 2);
  EXPECT_NEAR(TheStage().Zoom, before - 0.3, kTolerance);
}

TEST(PadScheme, SticksFlyAndFireAndAnIdlePadLeavesThePointerAlone) {
  Bridge bridge(rm_Space, WithPad());
  bridge.SetPadAxis(PadControl::LeftX, 1);
  bridge.SetPadAxis(PadControl::LeftY, 1);
  bridge.SetPadAxis(PadControl::RightX, -1);
  bridge.Step(kAWhile);
  EXPECT_EQ(bridge.player.analSpeedMod, 1);
  EXPECT_NEAR(WrapAngle(bridge.player.direction), 315, 0.01);
  EXPECT_NEAR(WrapAngle(bridge.player.angle), 180, 0.01);

  bridge.SetPadAxis(PadControl::LeftX, 0.1);
  bridge.SetPadAxis(PadControl::LeftY, 0);
  bridge.Step();
  EXPECT_EQ(bridge.player.speed, 0);
  EXPECT_TRUE(bridge.player.attacking);

  bridge.SetPadAxis(PadControl::RightX, 0);
  bridge.Tap(bridge.layout.saveIcon);
  EXPECT_TRUE(bridge.player.beamSave);
}

TEST(PadScheme, ABerserkFiresWithTheRightStickAtRest) {
  Bridge bridge(rm_Space, WithPad());
  bridge.player.berserk = true;
  bridge.SetPadAxis(PadControl::LeftX, 1);
  EXPECT_TRUE(bridge.StepUntil([] { return TheWorld().Any<obj_ProyectileParent>(); }));
}

TEST(PadScheme, FaceButtonsFireTheFilledCasesAndTheTriggerAims) {
  Bridge bridge(rm_Space, WithPad(WithAbilities({AbilityId::Heal, std::nullopt, AbilityId::Bomb})));
  bridge.TapPad(PadControl::RightStick);
  bridge.TapPad(PadControl::B);
  EXPECT_FALSE(bridge.Ability(1).selected);
  bridge.TapPad(PadControl::RightStick);
  bridge.TapPad(PadControl::B);
  EXPECT_TRUE(bridge.Ability(1).selected);
  EXPECT_FALSE(bridge.Ability(0).selected);

  bridge.SetPadAxis(PadControl::RightY, 0.5);
  bridge.TapPad(PadControl::RightTrigger);
  EXPECT_NEAR(bridge.Ability(1).Y, bridge.player.y + 250, 0.01);
}

TEST(PadScheme, CyclesBothKindsOfMode) {
  Bridge bridge(rm_Space, WithPad());
  for (const PersonalMode mode : {PersonalMode::Combat, PersonalMode::Speed, PersonalMode::Stealth}) {
    bridge.TapPad(PadControl::LeftStick);
    EXPECT_EQ(bridge.hud.playerMode, mode);
  }
  bridge.droid.slot[0].type = AttackType::None;
  for (const DroidMode mode : {DroidMode::Scout, DroidMode::Gather, DroidMode::Protect}) {
    bridge.TapPad(PadControl::Select);
    EXPECT_EQ(bridge.droid.mode, mode);
    EXPECT_FALSE(bridge.droid.modeIsOnAuto);
  }
  bridge.TapPad(PadControl::Select);
  EXPECT_TRUE(bridge.droid.modeIsOnAuto);
}

}  // namespace
}  // namespace kelvoran
