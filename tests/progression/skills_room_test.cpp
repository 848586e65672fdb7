/*
 * Plays the abilities room through simulated taps, pad presses and keys, and checks purchases, the
 * ten hotbar cases, the crystal reset, saving and the screen layout. A test prepares the GameState
 * in a callback, builds a room from it, acts on nodes or cases by their on-screen positions, and
 * then compares the global state, the live instances and the texts drawn. TheState, TheWorld and
 * TheStage are shared globals, which is why the lookup helpers are static and also serve tests
 * that build a plain Play. What a tap changes on screen is often read after one more Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/saves/save_keys.h"
#include "core/saves/secure_save.h"
#include "core/toolkit/buttons.h"
#include "driver/layout_check.h"
#include "home/base/buttons.h"
#include "hud/cockpit.h"
#include "progression/abilities/ability_case.h"
#include "progression/abilities/ability_node.h"
#include "progression/abilities/reset_abilities.h"
#include "progression/abilities/skills_controller.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum AbilityId;
using engine::PadControl;

// Level 0 stands for an ability that is discovered but not yet bought. The points are left alone,
// so a test that cares about what was spent sets PointsLeft and PlayerPower itself.
void Know(GameState& state, AbilityId ability, int level = 0) {
  state.Ability(ability).AbilityDiscovered = true;
  state.Ability(ability).AbilityCount = level;
}

// The skills room, entered from space.
class SkillsRoom : public Play {
 public:
  explicit SkillsRoom(const std::function<void(GameState&)>& prepare = {}, bool pad = false)
      : Play({.prepare = prepare, .room = rm_Abilities, .driver = {.padConnected = pad}}) {
    // One step here lets tests read nodes and texts as soon as the room is built. Tests that use
    // Play directly have to make this step themselves.
    Step();
  }

  static obj_AbilityNode& Node(AbilityId ability) {
    for (auto& node : TheWorld().All<obj_AbilityNode>()) {
      if (node.index == ability) return node;
    }
    // Throwing ends the test with a clear message, since a reference return has no way to say that
    // nothing was found.
    throw std::logic_error("The ability has no node");
  }

  static obj_AbilityCase& Case(int ID) {
    obj_AbilityCase* found = FindAbilityCase(ID);
    if (found == nullptr) throw std::logic_error("No such case");
    return *found;
  }

  void TapNode(AbilityId ability, int times = 1) {
    // The position is read once, so repeated taps land on the same spot. Two taps are a purchase:
    // the first arms the node and the second confirms.
    const Vec2 at = Node(ability).Position();
    for (int tap = 0; tap < times; ++tap) Tap(at);
  }

  void TapCase(int ID) { Tap(Case(ID).Position()); }

  bool PopsUp(std::string_view text) {
    // Steps on until the text shows, for messages that need not be there on the very next step.
    // The result is false if StepUntil gives up.
    return StepUntil([&] { return Sees(text); });
  }
};

TEST(SkillsRoom, ListsTwentyAbilitiesInTwoBandsWithThePadOnTheFirst) {
  SkillsRoom room(
      [](GameState& state) {
        Know(state, Speed);
        Know(state, Berserk);
        // Points left equal to the total power means that nothing has been spent yet.
        state.PointsLeft = state.PlayerPower = 5;
      },
      true);
  std::vector<AbilityId> order;
  for (const auto& node : TheWorld().All<obj_AbilityNode>()) order.push_back(node.index);
  // The first ten are the active band and the last ten the passive one, five to a row. Hence
  // Chrono, the fifth, shares Berserk's height, Ether, the sixth, starts the second row, and
  // Absorb, the eleventh, starts the passive band.
  EXPECT_EQ(order,
            (std::vector{Berserk, Bomb,  Charge, Confuse, Chrono, Ether, Heal,   Vortex,   Nix,    Warp,
                         Absorb,  Decoy, Shock,  Pyro,    Cryo,   Dash,  Shield, Surprise, Shadow, Speed}));
  EXPECT_EQ(TheStage().Cursor, &SkillsRoom::Node(Berserk));
  // Two abilities were made known above, and two info buttons stand in the room.
  EXPECT_EQ(TheWorld().Count<obj_AdminInfo>(), 2);
  EXPECT_EQ(SkillsRoom::Node(Chrono).y, SkillsRoom::Node(Berserk).y);
  EXPECT_GT(SkillsRoom::Node(Ether).y, SkillsRoom::Node(Berserk).y);
  EXPECT_GT(SkillsRoom::Node(Absorb).y, SkillsRoom::Node(Ether).y);
  EXPECT_TRUE(room.Sees(" Active "));
  EXPECT_TRUE(room.Sees(" Passive "));

  // The pad buys in the same two steps as a tap: the first press arms the node under the cursor,
  // the second pays. The new active ability then goes to case 9.
  room.TapPad(PadControl::A);
  EXPECT_TRUE(SkillsRoom::Node(Berserk).confirm);
  room.TapPad(PadControl::A);
  EXPECT_EQ(TheState().AbilityCount(Berserk), 1);
  EXPECT_EQ(TheState().AbilityCaseIndex[9], Berserk);
}

// So that a layout test can tell when something else lies on them.
// Entering the room writes the counts afresh, but the node's reader takes no wild number from the save
// either.
TEST(SkillsRoom, AWildCountInTheSaveReadsAsNone) {
  SkillsRoom room([](GameState& state) { Know(state, Speed, 2); });
  const SaveOpen save;
  // 1e300 is far beyond the range of int, where a plain conversion has no defined result, and -3
  // is in range but no possible level. Both have to read as 0, while Speed's 2 comes through
  // unchanged.
  save->WriteNumber("abilities", Numbered(kAbilityCountKey, static_cast<int>(Berserk)), 1e300);
  save->WriteNumber("abilities", Numbered(kAbilityCountKey, static_cast<int>(Pyro)), -3);
  for (const AbilityId ability : {Speed, Berserk, Pyro}) SkillsRoom::Node(ability).ReadCount();
  EXPECT_EQ(SkillsRoom::Node(Speed).count, 2);
  EXPECT_EQ(SkillsRoom::Node(Berserk).count, 0);
  EXPECT_EQ(SkillsRoom::Node(Pyro).count, 0);
}

TEST(SkillsRoom, NodesTheirInfoDotsAndCasesAreSeenAsButtons) {
  SkillsRoom room([](GameState& state) {
    Know(state, Berserk, 1);
    state.AbilityCaseIndex[9] = Berserk;
  });
  const auto marked = [&](const Instance& control) {
    // A control counts as a button when some reported button box contains its centre, whatever the
    // size of that box.
    return std::ranges::any_of(
        room.Buttons(), [&](const SeenButton& button) { return button.box.Surrounds(control.Position()); });
  };
  for (const auto& node : TheWorld().All<obj_AbilityNode>()) EXPECT_TRUE(marked(node)) << node.name;
  EXPECT_TRUE(marked(*TheWorld().First<obj_AdminInfo>()));
  EXPECT_TRUE(marked(SkillsRoom::Case(9)));
  // Case 0 is empty and case 9 holds Berserk, so both kinds of case are covered.
  EXPECT_TRUE(marked(SkillsRoom::Case(0)));
}

// At the smallest, the usual and the largest GUI scale: a level stands under its name in its disc, the
// rulers between the hotbar's columns, and a new mark clear of the ruler above its row; at the largest the
// bands move down from the badges and the rulers shrink, so that the rows clear the reset button, and at the
// others everything stands at its share of the height.
TEST(SkillsRoom, AtEveryScaleNoTextLiesOnAnotherAndTheRowsClearEachOtherAndTheResetButton) {
  for (const double scale : {0.5, 1.28, 2.0}) {
    SCOPED_TRACE(scale);
    SkillsRoom room([&](GameState& state) {
      TheSettings().GlobalScale = scale;
      Know(state, Berserk, 3);
      Know(state, Heal, 0);
      Know(state, Pyro, 1);
      // Two digits make the widest level text among these nodes.
      Know(state, Speed, 12);
      Know(state, Vortex, 1);
      Know(state, Bomb, 1);
      // Charge and Absorb stand in the top rows of their bands, right below the rulers, where a
      // new mark has the least room.
      for (const AbilityId firstRow : {Charge, Absorb}) {
        Know(state, firstRow);
        state.Ability(firstRow).AbilityNew = true;
      }
      state.AbilityCaseIndex[9] = Berserk;
      state.AbilityCaseIndex[8] = Vortex;
      state.AbilityCaseIndex[7] = Bomb;
      state.PlayerPower = 60;
      // 60 - 12 = 48 points count as spent, which puts the reset button with its price on screen
      // for the layout check.
      state.PointsLeft = 12;
      state.Crystal = 900;
    });
    for (const LayoutFault& fault :
         FindLayoutFaults(room.Texts(), room.Buttons(),
                          {.display = DisplaySize(), .facesApart = true, .textsClearOfFaces = true}))
      ADD_FAILURE() << fault.what;
    for (const AbilityId ability : {Berserk, Pyro, Speed}) {
      const obj_AbilityNode& node = SkillsRoom::Node(ability);
      std::vector<SeenText> face;
      for (const SeenText& text : room.Texts()) {
        // Texts are matched to a node by their centre, so one that sticks out of the disc is still
        // collected and can fail the checks below.
        if (Distance(text.box.Centre(), node.Position()) < node.radius) face.push_back(text);
      }
      // Exactly two texts, the name and the level, belong in the disc. This has to be an ASSERT,
      // because face.back() below needs a text to be there.
      ASSERT_EQ(face.size(), 2U) << node.name;
      EXPECT_EQ(FindLayoutFaults(face, {}, {.display = DisplaySize()}).size(), 0U) << node.name;
      EXPECT_LE(face.back().box.bottom, node.y + node.radius + 0.5) << node.name;
    }
    // In the big font of a large GUI scale too, a name keeps within the width that its disc gives it.
    for (const auto& node : TheWorld().All<obj_AbilityNode>()) {
      for (const SeenText& text : room.Texts()) {
        if (text.text == node.name && Distance(text.box.Centre(), node.Position()) < node.radius) {
          EXPECT_LE(text.box.Width(), 1.7 * node.radius + 0.5) << node.name;
        }
      }
    }
    // Case 0 is centred in the left column, so twice its x is the column's full width. The same
    // width is kept free on the right.
    const double column = 2 * SkillsRoom::Case(0).x;
    for (const std::string_view band : {" Active ", " Passive "}) {
      const engine::Rect ruler = room.FindText(band)->box;
      EXPECT_GE(ruler.left, column) << band;
      EXPECT_LE(ruler.right, DisplaySize().x - column) << band;
    }
    const double disc = AbilityNodeRadius(scale);
    const obj_ResetAbilities& reset = *TheWorld().First<obj_ResetAbilities>();
    EXPECT_LE(SkillsRoom::Node(Speed).y + disc, reset.Bounds().top);
    // Rows whose centres are two radii apart have discs that at most touch. The pairs take the
    // first and second row of either band.
    for (const auto& [upper, lower] : {std::pair{Berserk, Ether}, {Absorb, Dash}})
      EXPECT_GE(SkillsRoom::Node(lower).y - SkillsRoom::Node(upper).y, 2 * disc);
    // On a display 1080 high the first row is expected at 0.265 * 1080 = 286.2. Scale 2.0 is left
    // out because the bands move down there.
    if (scale < 2) {
      EXPECT_NEAR(SkillsRoom::Node(Berserk).y, 0.265 * DisplaySize().y, 0.5);
    }
    // Armed, a node holds its price and "confirm" within its disc.
    room.TapNode(Pyro);
    ASSERT_TRUE(SkillsRoom::Node(Pyro).confirm);
    for (const LayoutFault& fault :
         FindLayoutFaults(room.Texts(), room.Buttons(),
                          {.display = DisplaySize(), .facesApart = true, .textsClearOfFaces = true}))
      ADD_FAILURE() << "armed: " << fault.what;
  }
}

TEST(SkillsRoom, TwoTapsBuyALevelAndTooFewPointsLeaveItArmed) {
  SkillsRoom room([](GameState& state) {
    // Speed's next level costs 3, just what is left, so the purchase brings the points to exactly
    // 0.
    state.PlayerPower = 4;
    state.PointsLeft = 3;
    Know(state, Speed, 1);
    Know(state, Shield);
    state.Ability(Speed).AbilityNew = true;
  });
  obj_AbilityNode& speed = SkillsRoom::Node(Speed);
  room.TapNode(Speed);
  EXPECT_TRUE(speed.confirm);
  EXPECT_TRUE(room.Sees("-3 Essence"));
  // Arming the node is enough to clear the new mark; no purchase is needed.
  EXPECT_FALSE(TheState().Ability(Speed).AbilityNew);
  // Shield is discovered, so this tap arms it in turn. The two taps on Speed that follow must
  // disarm it again.
  room.TapNode(Shield);
  EXPECT_FALSE(speed.confirm) << "A tap elsewhere disarms";

  room.TapNode(Speed, 2);
  EXPECT_EQ(TheState().AbilityCount(Speed), 2);
  EXPECT_EQ(speed.count, 2);
  EXPECT_EQ(TheState().PointsLeft, 0);
  EXPECT_FALSE(speed.confirm);
  EXPECT_FALSE(SkillsRoom::Node(Shield).confirm);

  // The price rises with the level: 3 points took Speed from 1 to 2, and the next level asks for
  // 5. With 0 points left, the second tap is refused and changes neither the level nor the armed
  // state.
  room.TapNode(Speed);
  EXPECT_TRUE(room.Sees("-5 Essence"));
  room.TapNode(Speed);
  EXPECT_TRUE(room.PopsUp("Not enough power points."));
  EXPECT_TRUE(speed.confirm);
  EXPECT_EQ(TheState().AbilityCount(Speed), 2);

  // An undiscovered node answers with a message and still disarms the one armed before.
  room.TapNode(Decoy);
  EXPECT_TRUE(room.PopsUp("We have not discovered this power yet boss."));
  EXPECT_FALSE(speed.confirm);
}

TEST(SkillsRoom, ANewActiveAbilityLandsInTheLastFreeCaseAndCasesTradePlaces) {
  SkillsRoom room([](GameState& state) {
    state.PointsLeft = state.PlayerPower = 20;
    for (const AbilityId ability : {Bomb, Heal, Shield}) Know(state, ability);
  });
  room.TapNode(Bomb, 2);
  room.TapNode(Heal, 2);
  // A second level of Bomb must not take a second case, and Shield, a passive ability, takes none.
  // So two of the ten cases are filled, from the last one down, and eight stay empty.
  room.TapNode(Bomb, 2);
  room.TapNode(Shield, 2);
  EXPECT_EQ(SkillsRoom::Case(9).index, Bomb);
  EXPECT_EQ(SkillsRoom::Case(8).index, Heal);
  EXPECT_EQ(TheState().AbilityCaseIndex[9], Bomb);
  EXPECT_EQ(std::ranges::count(TheState().AbilityCaseIndex, std::optional<AbilityId>{}), 8);
  room.Step();
  EXPECT_TRUE(room.Sees("Bomb"));

  room.TapCase(0);
  EXPECT_FALSE(TheStage().CaseSelected.IsSet()) << "An empty case cannot be picked up";
  room.TapCase(9);
  EXPECT_TRUE(SkillsRoom::Case(9).IsSelected());
  room.Tap({960, 540});
  EXPECT_TRUE(SkillsRoom::Case(9).IsSelected()) << "A press on no case keeps the selection";
  // Moving into an empty case is a trade as well: Bomb goes to case 0 and the emptiness to case 9.
  // The instance and the saved state have to agree on it.
  room.TapCase(0);
  EXPECT_EQ(SkillsRoom::Case(0).index, Bomb);
  EXPECT_EQ(SkillsRoom::Case(9).index, std::nullopt);
  EXPECT_EQ(TheState().AbilityCaseIndex[0], Bomb);
  EXPECT_EQ(TheState().AbilityCaseIndex[9], std::nullopt);

  // Both cases are filled now, with Heal in 8 and Bomb in 0, so the two change places.
  room.TapCase(8);
  room.TapCase(0);
  EXPECT_EQ(TheState().AbilityCaseIndex[0], Heal);
  EXPECT_EQ(TheState().AbilityCaseIndex[8], Bomb);
  // The second tap on the same case puts it down: Bomb stays where it is and nothing remains
  // selected.
  room.TapCase(8);
  room.TapCase(8);
  EXPECT_EQ(TheState().AbilityCaseIndex[8], Bomb);
  EXPECT_EQ(TheStage().CaseSelected.Get(), nullptr);
}

TEST(SkillsRoom, TheInfoButtonExplainsTheLevelShown) {
  SkillsRoom room([](GameState& state) {
    Know(state, Berserk, 3);
    Know(state, Nix);
  });
  const obj_AbilityNode& berserk = SkillsRoom::Node(Berserk);
  const obj_AdminInfo& info = *TheWorld().First<obj_AdminInfo>();
  // The info button lies two radii to the right of the node's centre, outside the disc, so tapping
  // it opens the panel without arming the node.
  EXPECT_EQ(info.Position(), (berserk.Position() + Vec2{2 * berserk.radius, 0}));
  room.Tap(info.Position());
  room.Step();
  EXPECT_TRUE(TheStage().OnPanel);
  EXPECT_TRUE(room.Sees("15 seconds"));
  EXPECT_TRUE(room.Sees("30 percent"));
  EXPECT_FALSE(SkillsRoom::Node(Berserk).confirm);
}

TEST(SkillsRoom, AResetGivesBackEveryPointForCrystalPaidAtOnce) {
  SkillsRoom room([](GameState& state) {
    state.PlayerPower = 30;
    // The reset refunds PlayerPower - PointsLeft = 30 - 6 = 24 points at 10 crystal each, which
    // makes the price 240.
    state.PointsLeft = 6;
    Know(state, Speed, 4);
    Know(state, Heal, 2);
    Know(state, Bomb, 2);
    state.AbilityCaseIndex[9] = Heal;
    state.AbilityCaseIndex[8] = Bomb;
    state.Ability(Bomb).AbilityNew = true;
  });
  // Picking up a filled case first gives the reset a selection to clear, which is checked further
  // down.
  room.TapCase(9);
  ASSERT_TRUE(room.TapText("Reset for 240 crystal"));
  EXPECT_TRUE(room.Sees("Confirm for 240 crystal"));
  // The first tap only asks for confirmation. The crystal is still the 400 that the state starts
  // with, and the second tap leaves 400 - 240 = 160.
  EXPECT_EQ(TheState().Crystal, 400);
  ASSERT_TRUE(room.TapText("Confirm for 240 crystal"));

  const GameState& state = TheState();
  EXPECT_EQ(state.Crystal, 160);
  // Read from the save while still in the room: the payment must be stored at once and not wait
  // for the player to leave.
  EXPECT_EQ(SaveOpen()->ReadNumber("main", "Crystal"), 160);
  EXPECT_EQ(state.PointsLeft, 30);
  for (const AbilityProgress& ability : state.abilities) EXPECT_EQ(ability.AbilityCount, 0);
  // A reset takes back levels, not knowledge: Bomb stays discovered and keeps its new mark.
  EXPECT_TRUE(state.Ability(Bomb).AbilityDiscovered && state.Ability(Bomb).AbilityNew);
  for (int k = 0; k < kAbilityCases; ++k) {
    EXPECT_EQ(state.AbilityCaseIndex[k], std::nullopt);
    EXPECT_EQ(SkillsRoom::Case(k).index, std::nullopt);
  }
  EXPECT_EQ(SkillsRoom::Node(Speed).count, 0);
  EXPECT_EQ(TheStage().CaseSelected.Get(), nullptr);
  room.Step();
  EXPECT_FALSE(room.Sees("Reset for"));

  room.TapKey(Key::Escape);
  room.Relaunch();
  EXPECT_EQ(TheState().Crystal, 160);
  EXPECT_EQ(TheState().PointsLeft, 30);
  EXPECT_EQ(TheState().AbilityCount(Speed), 0);
  EXPECT_EQ(TheState().AbilityCaseIndex[9], std::nullopt);
}

TEST(SkillsRoom, AResetNeedsTheCrystalAndSomethingSpent) {
  SkillsRoom room([](GameState& state) {
    state.PlayerPower = 30;
    state.PointsLeft = 10;
    // 30 - 10 = 20 points spent would cost 200 crystal, so 150 is too little. The refusal comes on
    // the first tap, before any question to confirm.
    state.Crystal = 150;
    Know(state, Speed, 5);
  });
  ASSERT_TRUE(room.TapText("Reset for 200 crystal"));
  EXPECT_TRUE(room.PopsUp("Sorry boss, we do not have enought Crystal"));
  EXPECT_FALSE(room.Sees("Confirm for"));
  EXPECT_EQ(TheState().AbilityCount(Speed), 5);

  SkillsRoom untouched([](GameState& state) { state.PointsLeft = state.PlayerPower = 30; });
  EXPECT_FALSE(untouched.Sees("Reset for"));
  // The reset instance exists even when it shows no price. Two taps, enough to pay when a reset is
  // possible, must leave the crystal at 400.
  untouched.Tap(TheWorld().First<obj_ResetAbilities>()->Position());
  untouched.Tap(TheWorld().First<obj_ResetAbilities>()->Position());
  EXPECT_EQ(TheState().Crystal, 400);
}

// Learns Bomb and Speed, and moves Bomb to the first case.
void LearnAndArrange(SkillsRoom& room) {
  // Needs both abilities discovered, two points and cases 0 and 9 empty. Speed is passive and
  // takes no case, so Bomb lands in case 9, from where the two case taps carry it to case 0.
  room.TapNode(Speed, 2);
  room.TapNode(Bomb, 2);
  room.TapCase(9);
  room.TapCase(0);
}

TEST(SkillsRoom, TheNextLevelFiresFromTheCaseThatThePlayerChose) {
  SkillsRoom room([](GameState& state) {
    state.PointsLeft = state.PlayerPower = 10;
    Know(state, Speed);
    Know(state, Bomb);
  });
  LearnAndArrange(room);
  room.TapKey(Key::Escape);
  constexpr int kLeft = 2;
  room.Step(kLeft);
  ASSERT_TRUE(InRoom(rm_Space));
  HudState* hud = FindHud();
  ASSERT_NE(hud, nullptr);
  // The hotbar in space lists just the filled cases, so the one entry must carry its own number,
  // 0, rather than a position in a list of ten.
  ASSERT_EQ(hud->hotbar.Cases().size(), 1U);
  EXPECT_EQ(hud->hotbar.Cases()[0].number, 0);
  EXPECT_TRUE(hud->hotbar.Cases()[0].abilityReady);
}

TEST(SkillsRoom, EveryWayOutKeepsThePurchasesAndTheCasesThroughAReload) {
  struct Way {
    std::string_view name;
    std::function<void(SkillsRoom&)> leave;
  };
  const Way ways[] = {
      {"Escape", [](SkillsRoom& room) { room.TapKey(Key::Escape); }},
      {"Backspace", [](SkillsRoom& room) { room.TapKey(Key::Backspace); }},
      {"back arrow", [](SkillsRoom& room) { room.Tap(obj_AdminBackAbilities::Place()); }},
      {"pad's back button, then a save in the hub",
       [](SkillsRoom& room) {
         room.TapPad(PadControl::B);
         room.Step();
         // This way passes through the hub and saves there, so that a save made outside the
         // abilities room is shown to keep the purchases too.
         EXPECT_TRUE(InRoom(rm_Admin));
         SecureSave();
       }},
      {"options, then their back arrow",
       [](SkillsRoom& room) {
         room.TapPad(PadControl::Start);
         room.Step();
         EXPECT_TRUE(InRoom(rm_Options));
         room.Tap(BackArrowPlace());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    SkillsRoom room(
        [](GameState& state) {
          state.PointsLeft = state.PlayerPower = 10;
          Know(state, Speed);
          Know(state, Bomb);
          state.Ability(Speed).AbilityNew = true;
        },
        true);
    LearnAndArrange(room);
    way.leave(room);
    room.Step();
    EXPECT_FALSE(InRoom(rm_Abilities));

    room.Relaunch();
    const GameState& state = TheState();
    EXPECT_EQ(state.AbilityCount(Speed), 1);
    EXPECT_EQ(state.AbilityCount(Bomb), 1);
    // Two first levels at 1 point each: 10 - 2 = 8.
    EXPECT_EQ(state.PointsLeft, 8);
    EXPECT_EQ(state.AbilityCaseIndex[0], Bomb);
    EXPECT_EQ(state.AbilityCaseIndex[9], std::nullopt);
    EXPECT_FALSE(state.Ability(Speed).AbilityNew);
  }
}

// The larger back arrow gives way to the top right case, filled and picked up, by the least that keeps what
// it draws clear of the disc, at every GUI scale and on a smaller and a taller display, and keeps its corner
// where the two do not meet; the two rulers stay clear of it, as long as each other. Where its box still
// reaches over the disc's corner, a tap there picks the case up and stays in the room, and one on the arrow's
// head leaves.
TEST(SkillsRoom, TheBackArrowGivesWayToTheTopRightCaseByTheLeastThatClearsWhatItDraws) {
  struct Look {
    Vec2 display;
    double scale;
  };
  for (const Look look : {Look{{1920, 1080}, 1.0},
                          {{1920, 1080}, 1.28},
                          {{1920, 1080}, 1.536},
                          {{1920, 1080}, 1.8},
                          {{1920, 1080}, 2.0},
                          {{1280, 720}, 1.0},
                          {{1920, 1440}, 2.0}}) {
    SCOPED_TRACE(testing::Message() << look.display.x << " by " << look.display.y << " at " << look.scale);
    // A plain Play is built here because SkillsRoom has no way to pass a display size.
    Play room({.prepare =
                   [&](GameState& state) {
                     TheSettings().GlobalScale = look.scale;
                     Know(state, Bomb, 1);
                     state.AbilityCaseIndex[5] = Bomb;
                   },
               .room = rm_Abilities,
               .driver = {.displaySize = look.display}});
    room.Step();
    const obj_AbilityCase& top = SkillsRoom::Case(5);
    const Instance& arrow = *TheWorld().First<obj_AdminBackAbilities>();
    const double scale = 1.5 * look.scale;
    // The corner is the arrow's place when nothing is in its way. The arrow is drawn at 1.5 times
    // the GUI scale, so 1.28 gives 1.92, and its reach is taken off the display's width.
    const Vec2 corner{look.display.x - ArrowBackReach(scale), BackArrowPlace().y};
    EXPECT_EQ(arrow.y, corner.y);
    // Clear means that what the arrow draws is at least one disc radius from the case's centre;
    // 0.01 allows for rounding.
    EXPECT_GE(ArrowBackGap(arrow.Position(), scale, top.Position()), top.radius - 0.01);
    // An arrow that has moved must have moved no further than needed: one pixel back to the right
    // would already bring it inside the radius.
    if (arrow.x < corner.x) {
      EXPECT_LT(ArrowBackGap(arrow.Position() + Vec2{1, 0}, scale, top.Position()), top.radius);
    }
    if (look.scale == 1.0 && look.display.y == 1080) {
      EXPECT_EQ(arrow.Position(), corner);
    }
    const auto ruler = [&](std::string_view title) {
      const auto text = std::ranges::find_if(
          room.Texts(), [&](const SeenText& seen) { return seen.text.find(title) != std::string::npos; });
      // A ruler's length is the number of dashes in its text. A title that is not found gives -1,
      // which fails the check for more than 0 below.
      return text == room.Texts().end() ? -1 : std::ranges::count(text->text, '-');
    };
    EXPECT_GT(ruler(" Active "), 0);
    EXPECT_EQ(ruler(" Active "), ruler(" Passive "));

    const Rect reach = arrow.Bounds();
    // Takes the point of the arrow's box nearest to the case's centre, held 2 pixels inside the
    // right and bottom edges. For a box ending at x = 1840 and a case at x = 1850, that is 1838.
    const Vec2 shared{std::min(top.x, reach.right - 2), std::min(top.y, reach.bottom - 2)};
    const bool overCorner = top.Covers(shared) && reach.Surrounds(shared);
    if (overCorner) {
      room.Tap(shared);
      room.Step();
      ASSERT_TRUE(InRoom(rm_Abilities));
    } else {
      room.Tap(top.Position());
    }
    // Either tap leaves the case picked up, so the layout check and the way out below are tested
    // in that state.
    ASSERT_TRUE(top.IsSelected());
    for (const LayoutFault& fault : FindLayoutFaults(room.Texts(), room.Buttons(),
                                                     {.display = DisplaySize(),
                                                     .buttonsCovered = true,
                                                     .facesApart = true,
                                                     .textsClearOfFaces = true}))
      ADD_FAILURE() << fault.what;
    room.Tap(arrow.Position() - Vec2{arrow.Width() / 4, 0});
    room.Step();
    EXPECT_FALSE(InRoom(rm_Abilities));
  }
}

// While the top right case is empty, and so cannot be picked up, the arrow keeps its corner at the usual GUI
// scale; an ability moved into the case sends it in, clear of the disc as it is drawn, and one moved out
// brings it back.
TEST(SkillsRoom, TheBackArrowKeepsItsCornerWhileTheTopRightCaseIsEmpty) {
  Play room({.prepare =
                 [](GameState& state) {
                   TheSettings().GlobalScale = 1.28;
                   Know(state, Bomb, 1);
                   state.AbilityCaseIndex[9] = Bomb;
                 },
             .room = rm_Abilities,
             .driver = {.render = true}});
  room.Step();
  Instance& arrow = *TheWorld().First<obj_AdminBackAbilities>();
  const Vec2 corner{1920 - ArrowBackReach(1.5 * 1.28), BackArrowPlace().y};
  EXPECT_EQ(arrow.Position(), corner);

  obj_AbilityCase& top = SkillsRoom::Case(5);
  room.Tap(SkillsRoom::Case(9).Position());
  // With Bomb picked up from case 9, this tap moves it into the top right case, and the arrow has
  // given way by the next step.
  room.Tap(top.Position());
  room.Step();
  ASSERT_EQ(TheState().AbilityCaseIndex[5], Bomb);
  EXPECT_LT(arrow.x, corner.x);
  room.Tap(top.Position());
  room.Step();
  ASSERT_TRUE(top.IsSelected());
  // What the arrow draws, its dark rim and shadow included: none of it where the disc lies, and some as near
  // the disc's edge as the smoothing of an edge allows. The disc is drawn over the arrow and would hide any
  // of it, so the arrow is told from the pictures without the case, with it and without it.
  top.visible = false;
  room.Step();
  const engine::Image withArrow = room.Picture();
  arrow.visible = false;
  room.Step();
  const engine::Image withoutArrow = room.Picture();
  // Both come back before the test goes on, since the taps below use the room as a player sees it.
  arrow.visible = top.visible = true;
  int onDisc = 0;
  int atRim = 0;
  for (int y = 0; y < withArrow.height; ++y) {
    for (int x = 0; x < withArrow.width; ++x) {
      const engine::Color drawn = withArrow.At(x, y);
      const engine::Color under = withoutArrow.At(x, y);
      // A pixel that is the same in both pictures was not touched by the arrow. The pictures are a
      // step apart, so anything else that moved near the disc would be counted as arrow.
      if (drawn.red == under.red && drawn.green == under.green && drawn.blue == under.blue) continue;
      // Half a pixel is added to measure from the pixel's centre.
      const double apart = Distance({x + 0.5, y + 0.5}, top.Position());
      // The bounds leave a margin for smoothed edges. For a radius of 40, changed pixels nearer
      // than 39 count as on the disc, and at least one must lie nearer than 42, which shows that
      // the arrow moved no further than it had to.
      if (apart < top.radius - 1) ++onDisc;
      if (apart < top.radius + 2) ++atRim;
    }
  }
  EXPECT_EQ(onDisc, 0);
  EXPECT_GT(atRim, 0);

  // The top right case is still picked up from before the pictures, so a single tap on case 9
  // carries Bomb back and frees the corner.
  room.Tap(SkillsRoom::Case(9).Position());
  room.Step();
  ASSERT_EQ(TheState().AbilityCaseIndex[9], Bomb);
  EXPECT_EQ(arrow.Position(), corner);
}

TEST(SkillsRoom, TheHubLeadsThere) {
  // Starts in the hub rather than in the abilities room, so that the menu entry itself is what
  // leads there. The 20 nodes show that the room was really built.
  Play hub({.room = rm_Admin});
  hub.Step();
  ASSERT_TRUE(hub.TapText("SKILLS"));
  hub.Step();
  EXPECT_TRUE(InRoom(rm_Abilities));
  EXPECT_EQ(TheWorld().Count<obj_AbilityNode>(), 20);
}

}  // namespace
}  // namespace kelvoran
