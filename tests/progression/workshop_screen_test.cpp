/*
 * Plays the workshop's screen by touch, keys and pad and checks what it shows, what it charges and
 * what it saves. Most tests build a Workshop, which prepares the game's state, enters the room and
 * runs one step; they then tap captions and look at the world's objects, the controller's chosen
 * sheet or the save. The usual path is a tab, a kind where the tab has any, a design, points on
 * its rows and then two presses of the craft button. Settings, scrap and inventory are changed in
 * the prepare function when the room has to open with them. The last tests measure the layout at
 * large GUI scales.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "actors/items/inventory.h"
#include "core/saves/save_texts.h"
#include "core/toolkit/buttons.h"
#include "driver/layout_check.h"
#include "home/base/buttons.h"
#include "progression/armory/category_tab.h"
#include "progression/armory_state.h"
#include "progression/workshop/craft_button.h"
#include "progression/workshop/crafting_sheet.h"
#include "progression/workshop/creation_buttons.h"
#include "progression/workshop/workshop_controller.h"
#include "support/gear.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum EquipmentSlot;
using engine::PadControl;

constexpr int kKatana = 5;
constexpr int kCannon = 11;
constexpr int kChip = 38;

// Researches the design as the unlock table does.
void Research(GameState& state, int design) {
  // The flag is set, but the two counters are raised, so researching the same design twice would
  // count it twice for its kind and its type.
  state.DiscoveredItem.at(design) = true;
  ++state.DiscoveredCase.at(static_cast<std::size_t>(TemplateOf(design).CASEID));
  ++state.DiscoveredType.at(static_cast<std::size_t>(TemplateOf(design).TYPEID()));
}

// The workshop, entered from the armory with the section given, the Katana researched and some scrap.
class Workshop : public Play {
 public:
  // The caller's prepare runs after the defaults and can override them, as the test that starts
  // with 799 scrap does.
  explicit Workshop(std::optional<CraftSection> section = {},
                    const std::function<void(GameState&)>& prepare = {}, bool pad = false)
      : Play({.prepare =
                  [=](GameState& state) {
                    // Decides where the armory leads back to: Escape from there must end in
                    // rm_Planet.
                    state.PlayerRoom = Level::Planet;
                    state.RefinedScrap = 2000;
                    Research(state, kKatana);
                    TheArmory().WorkshopSection = section;
                    // An empty std::function converts to false; calling it would throw.
                    if (prepare) prepare(state);
                  },
              .room = rm_Workshop,
              .driver = {.padConnected = pad}}) {
    Step();
  }

  void Hit(std::string_view text) { ASSERT_TRUE(TapText(text)) << text; }

  // Big Weapon, then the Katana.
  void ChooseKatana() {
    Hit("Personal Gear");
    Hit("Big Weapon");
    Hit("Katana");
  }

  // Finds a button by its row, counted from 0, and its step, +1 to buy or -1 to take back. It
  // throws when there is none, which is also the case while no design is chosen, since the rows
  // then have no buttons.
  static PointsButton& Button(int row, int step) {
    for (auto& button : TheWorld().All<PointsButton>()) {
      if (button.row == row && button.step == step) return button;
    }
    throw std::logic_error("The row has no such button");
  }

  // Looks the button up again for each tap, so no reference is kept across the steps that a tap
  // runs.
  void Buy(int row, int points) {
    for (int point = 0; point < points; ++point) Tap(Button(row, +1).Position());
  }

  // Counts the rows of the sheet, which are there as soon as a section is open, even before a
  // design fills them.
  static int Rows() { return TheWorld().Count<obj_PointsParent>(); }
  static int Designs() { return TheWorld().Count<obj_DesignCreationButton>(); }
  static int Kinds() { return TheWorld().Count<obj_KindCreationButton>(); }
};

TEST(Workshop, OpensOnTheSectionThatTheArmoryAskedFor) {
  {
    // With no section only the three tabs stand. The block ends this session before the next one
    // starts.
    Workshop workshop;
    EXPECT_EQ(TheWorld().Count<obj_CreationSectionParent>(), 3);
    EXPECT_EQ(Workshop::Kinds() + Workshop::Rows() + Workshop::Designs(), 0);
    EXPECT_FALSE(TheWorld().Any<obj_CreateItemButton>());
  }
  Workshop workshop(CraftSection::ShipParts);
  EXPECT_EQ(Workshop::Kinds(), 3);
  EXPECT_EQ(Workshop::Rows(), 5);
  EXPECT_EQ(Workshop::Designs(), 0);
  EXPECT_FALSE(workshop.Sees("Craft for"));
  // Arriving with a section does not set the armory's tab; a press on a tab does, as the next
  // lines show.
  EXPECT_FALSE(TheArmory().ArmoryTab);
  workshop.Hit("rUrivo");
  EXPECT_EQ(TheArmory().ArmoryTab, CraftSection::rUrivo);
  // rUrivo has no kinds, so its six designs appear at once.
  EXPECT_EQ(Workshop::Kinds(), 0);
  EXPECT_EQ(Workshop::Rows(), 4);
  EXPECT_EQ(Workshop::Designs(), 6);
  workshop.Hit("rUrivo");
  EXPECT_EQ(Workshop::Designs(), 6) << "The open tab ignores a press";
}

TEST(Workshop, AKindReplacesTheDesignsAndEmptiesTheSheet) {
  // Design 30 is the Hunter, researched so that it can fill a sheet before the kind changes.
  Workshop workshop(CraftSection::PersonalGear, [](GameState& state) { Research(state, 30); });
  workshop.Hit("Big Weapon");
  EXPECT_EQ(Workshop::Rows(), 4);
  EXPECT_EQ(Workshop::Designs(), 7);
  workshop.Hit("Exo-Suit");
  EXPECT_EQ(Workshop::Rows(), 5);
  EXPECT_EQ(Workshop::Designs(), 5);

  workshop.Hit("Ship Parts");
  workshop.Hit("Big Gun");
  workshop.Hit("Hunter");
  EXPECT_TRUE(workshop.Sees("Special: Seeker"));
  workshop.Hit("Hull");
  EXPECT_EQ(Workshop::Rows(), 5);
  // The five empty rows remain, but the choice, the special and the point buttons are gone.
  EXPECT_FALSE(TheWorkshop().chosen);
  EXPECT_FALSE(workshop.Sees("Special: Seeker"));
  EXPECT_FALSE(TheWorld().Any<PointsButton>());
}

TEST(Workshop, TheFirstLookAtANewDesignTakesItsMarksOffForGood) {
  Workshop workshop;
  const auto& state = TheState();
  // Research raised both counters to one, so the look has exactly one mark to take from each.
  ASSERT_EQ(state.DiscoveredCase[0], 1);
  workshop.ChooseKatana();
  EXPECT_FALSE(state.DiscoveredItemNew[kKatana]);
  EXPECT_EQ(state.DiscoveredCase[0], 0);
  EXPECT_EQ(state.DiscoveredType[1], 0);
  const SaveOpen save;
  // The save already holds the new values while the workshop is still open, so the marks do not
  // wait for the player to leave.
  EXPECT_EQ(save->ReadText("items", "DiscoveredItemNew5"), "0");
  EXPECT_EQ(save->ReadText("items", "DiscoveredCase0"), "0");
  EXPECT_EQ(save->ReadText("items", "DiscoveredType1"), "0");

  workshop.Hit("Maul");
  EXPECT_TRUE(
      workshop.StepUntil([&] { return workshop.Sees("We have not researched this technology yet boss."); }));
  // The second look at the Katana must not lower the counters again, or they would fall below
  // zero.
  workshop.Hit("Katana");
  EXPECT_EQ(state.DiscoveredCase[0], 0);
  EXPECT_EQ(state.DiscoveredType[1], 0);
}

TEST(Workshop, AnUnresearchedDesignIsRefused) {
  Workshop workshop;
  workshop.ChooseKatana();
  workshop.Hit("Cannon");
  ASSERT_TRUE(TheWorkshop().chosen) << "Elsewhere a refusal keeps the sheet";
  EXPECT_EQ(TheWorkshop().chosen->Design().DISCID, kKatana);
  // Changing the tab drops the Katana's sheet, and the refused Chip puts nothing in its place.
  workshop.Hit("rUrivo");
  workshop.Hit("Chip");
  EXPECT_FALSE(TheWorkshop().chosen);
  EXPECT_TRUE(workshop.StepUntil([&] { return workshop.Sees("We have not researched"); }));
  EXPECT_FALSE(TheState().DiscoveredItem[kChip] || TheState().DiscoveredItem[kCannon]);
}

TEST(Workshop, PointsRaiseTheStatAndThePriceAndASecondDesignStartsAfresh) {
  Workshop workshop({}, [](GameState& state) { Research(state, 6); });
  workshop.ChooseKatana();
  EXPECT_TRUE(workshop.Sees("Craft for 800 scrap"));
  EXPECT_TRUE(workshop.Sees("Special: Mele"));
  // The points of a row grow dearer by 50 each: 50 + 100 + 150 = 300 for three, so 800 becomes
  // 1100. The speed is (10 + 3) * 0.125 = 1.625.
  workshop.Buy(0, 3);
  EXPECT_TRUE(workshop.Sees(ShownNumber(1.625)));
  EXPECT_TRUE(workshop.Sees("300"));
  EXPECT_TRUE(workshop.Sees("Craft for 1100 scrap"));
  workshop.Tap(Workshop::Button(0, -1).Position());
  // Taking the third point back returns its own 150, not an average share of the 300.
  EXPECT_TRUE(workshop.Sees("Craft for 950 scrap"));
  // Two points are left and four presses follow, so the last two have nothing to take.
  for (int press = 0; press < 4; ++press) workshop.Tap(Workshop::Button(0, -1).Position());
  EXPECT_EQ(TheWorkshop().chosen->Points(0), 0) << "No count goes below none";

  // Long enough for the held button to have given all the points that it may.
  constexpr int kHeld = 20;
  workshop.Press(Workshop::Button(1, +1).Position());
  workshop.Step(kHeld);
  workshop.Release();
  workshop.Step();
  // Scrap is not what stops the held button: four points cost 500, and a fifth at 250 would bring
  // the price to 1550 of the 2000.
  EXPECT_EQ(TheWorkshop().chosen->Points(1), 4);

  workshop.Hit("Maul");
  EXPECT_EQ(TheWorkshop().chosen->Points(1), 0);
  EXPECT_TRUE(workshop.Sees("Craft for 800 scrap"));
}

TEST(Workshop, CraftsOnTheSecondTapAndPutsTheItemOnAtOnce) {
  // A worn Maul fills the slot beforehand, so the craft has to replace it and not just fill an
  // empty place.
  Workshop workshop({}, [](GameState&) { Give(BigWeapon, Design("Maul")); });
  workshop.ChooseKatana();
  workshop.Buy(0, 3);
  workshop.Hit("Craft for 1100 scrap");
  EXPECT_TRUE(workshop.Sees("Confirm for 1100 scrap"));
  // The fourth point costs 200, which gives 1300. Taking it back restores the price, but the
  // button must be armed afresh.
  workshop.Buy(0, 1);
  EXPECT_TRUE(workshop.Sees("Craft for 1300 scrap")) << "A press elsewhere disarms";
  workshop.Tap(Workshop::Button(0, -1).Position());
  workshop.Hit("Craft for 1100 scrap");
  EXPECT_EQ(TheInventory().Count(), 1);
  workshop.Hit("Confirm for 1100 scrap");

  EXPECT_EQ(TheState().RefinedScrap, 900);
  EXPECT_EQ(SaveOpen()->ReadNumber("main", "RefinedScrap"), 900);
  EXPECT_EQ(TheInventory().Count(), 2);
  const WornItem katana = TheInventory().Worn(BigWeapon).value();
  EXPECT_EQ(katana.NAME, "Katana");
  EXPECT_DOUBLE_EQ(katana.SPEED, 1.625);
  // Four starts of 10 plus the three points bought.
  EXPECT_EQ(katana.LVL, 43);
  EXPECT_EQ(katana.COST, 1100);
  EXPECT_TRUE(TheInventory().Item(0)) << "The Maul stays in the inventory";
  EXPECT_EQ(TheArmory().ArmoryTab, CraftSection::PersonalGear);
  EXPECT_TRUE(workshop.StepUntil([&] { return workshop.Sees("You have created a Katana"); }));
  // The sheet keeps its three points after the craft, so the next Katana again costs 1100 against
  // the 900 left.
  EXPECT_TRUE(workshop.Sees("200 scrap missing")) << "The sheet stays for another";

  workshop.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Equipment));
  workshop.Step();
  workshop.TapKey(Key::Escape);
  ASSERT_TRUE(workshop.StepUntil([] { return InRoom(rm_Planet); }));
  // Starts the game again from its save, so what follows was stored and not merely kept in memory.
  workshop.Relaunch();
  EXPECT_EQ(TheInventory().Worn(BigWeapon).value().NAME, "Katana");
  EXPECT_EQ(TheState().RefinedScrap, 900);
}

TEST(Workshop, RefusesWithoutScrapOrRoom) {
  Workshop workshop({}, [](GameState& state) {
    // One scrap short of the Katana's 800. The loop below leaves a single free place, so that the
    // next craft fills the inventory.
    state.RefinedScrap = 799;
    while (TheInventory().Count() < kInventoryCapacity - 1) TheInventory().Store(Design("Gun"));
  });
  workshop.ChooseKatana();
  workshop.Hit("1 scrap missing");
  EXPECT_TRUE(workshop.StepUntil([&] { return workshop.Sees("we do not have enough scrap"); }));
  EXPECT_EQ(TheInventory().Count(), 99);

  TheState().RefinedScrap = 800;
  // The scrap was changed behind the screen's back; a step lets the button take up its new text
  // before it is tapped.
  workshop.Step();
  workshop.Hit("Craft for 800 scrap");
  workshop.Hit("Confirm for 800 scrap");
  EXPECT_EQ(TheState().RefinedScrap, 0);
  // Now both things are lacking, 800 scrap and a free place, and the button names the full
  // inventory first.
  EXPECT_TRUE(workshop.Sees("Inventory full"));
  workshop.Hit("Inventory full");
  EXPECT_TRUE(workshop.StepUntil([&] { return workshop.Sees("You could recycle some items"); }));
  EXPECT_EQ(TheInventory().Count(), 100);
}

TEST(Workshop, AnInfoDotExplainsItsStatAndThePanelShieldsTheSheet) {
  Workshop workshop;
  workshop.ChooseKatana();
  obj_ItemCreationInfo* dot = nullptr;
  for (auto& info : TheWorld().All<obj_ItemCreationInfo>()) {
    // Several dots may stand on the screen, so the first one named after the stat is kept. The
    // pointer is used again further down, while the same sheet stays open.
    if (info.name == "Speed" && dot == nullptr) dot = &info;
  }
  ASSERT_NE(dot, nullptr);
  workshop.Tap(dot->Position());
  ASSERT_TRUE(TheStage().OnPanel);
  workshop.Tap(Workshop::Button(0, +1).Position());
  EXPECT_EQ(TheWorkshop().chosen->Points(0), 0);

  // The middle tab lies under the panel's column, the last one beside it.
  workshop.Tap(dot->Position());
  workshop.Hit("Ship Parts");
  EXPECT_FALSE(TheWorkshop().section == CraftSection::ShipParts);
  workshop.Tap(dot->Position());
  // When the text is not found, a default SeenText stands in, so the check below fails instead of
  // the access throwing. The tap lands 5 inside the right edge of the caption.
  const Rect rUrivo = workshop.FindText("rUrivo").value_or(SeenText()).box;
  workshop.Tap({rUrivo.right - 5, rUrivo.Centre().y});
  EXPECT_EQ(TheWorkshop().section, CraftSection::rUrivo);
}

TEST(Workshop, EveryWayOutLeadsToTheArmoryOnTheLastTabChosen) {
  Workshop workshop;
  workshop.Hit("Ship Parts");
  workshop.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Equipment));
  workshop.Step();
  // This text belongs to the ship's side of the armory, so the tab pressed in the workshop is the
  // one that opened there.
  EXPECT_TRUE(workshop.Sees("Ship Stats"));
}

TEST(Workshop, TheArmorysDoorsOpenItWithOrWithoutASection) {
  Play play({.prepare = [](GameState& state) { state.PlayerRoom = Level::Planet; }, .room = rm_Equipment});
  // Enough for the armory to have opened, and for its cases to listen again after the workshop.
  constexpr int kOpened = 2;
  constexpr int kUntilCasesListen = 8;
  play.Step(kOpened);
  ASSERT_TRUE(play.TapText("WORKSHOP"));
  ASSERT_TRUE(InRoom(rm_Workshop));
  play.Step();
  // The general door passes no section, so no kinds are listed until a tab is pressed.
  EXPECT_FALSE(TheWorld().Any<obj_KindCreationButton>());
  play.TapKey(Key::Escape);
  ASSERT_TRUE(InRoom(rm_Equipment));

  play.Step(kUntilCasesListen);
  ASSERT_TRUE(play.TapText("Gear"));
  ASSERT_TRUE(play.TapText("Exo-suit"));
  ASSERT_TRUE(play.TapText("Item"));
  ASSERT_TRUE(play.TapText("CRAFT NEW ITEM"));
  ASSERT_TRUE(InRoom(rm_Workshop));
  play.Step();
  // The door behind an empty gear case passes its section, and the kinds of Personal Gear are
  // there without a tap.
  EXPECT_TRUE(play.Sees("Exo-Suit"));
  EXPECT_EQ(TheWorkshop().section, CraftSection::PersonalGear);
}

TEST(WorkshopPad, StartsOnTheFirstTabAndCraftsWithOneButton) {
  Workshop workshop(
      {},
      [](GameState& state) {
        // Together with the Katana this researches all seven big weapons, so whichever design the
        // stick reaches first can be chosen.
        for (int design = 6; design <= kCannon; ++design) Research(state, design);
      },
      true);
  ASSERT_TRUE(TheStage().Cursor.Get() != nullptr);
  EXPECT_EQ(TheStage().Cursor.Get(), TheWorld().First<obj_CreationSectionParent>());
  workshop.TapPad(PadControl::A);
  workshop.Step();
  ASSERT_TRUE(TheStage().Cursor.Get() != nullptr);
  EXPECT_EQ(TheStage().Cursor.Get()->As<obj_KindCreationButton>()->CASEID, CraftKind::BigWeapon);
  workshop.TapPad(PadControl::A);
  workshop.SetPadAxis(PadControl::LeftY, 1);
  workshop.StepUntil([] { return TheStage().Cursor.Get()->Is<obj_DesignCreationButton>(); });
  // The stick is centred and some steps pass before the press, so that the cursor no longer moves
  // when A arrives.
  workshop.SetPadAxis(PadControl::LeftY, 0);
  constexpr int kAtRest = 5;
  workshop.Step(kAtRest);
  workshop.TapPad(PadControl::A);
  ASSERT_TRUE(TheWorkshop().chosen);
  // The cursor is put on the craft button directly; the way there by stick is not part of this
  // test. Two presses then arm and confirm.
  TheStage().Cursor = TheWorld().First<obj_CreateItemButton>();
  for (int press = 0; press < 2; ++press) workshop.TapPad(PadControl::A);
  EXPECT_TRUE(TheInventory().Equiped(BigWeapon));
  workshop.TapPad(PadControl::B);
  EXPECT_TRUE(InRoom(rm_Equipment));
}

// At the largest GUI scale the tabs and the eight small weapons still stand apart, inside the screen, so that
// each takes its own taps.
TEST(Workshop, AtTheLargestScaleNoButtonLiesOnItsNeighbour) {
  Workshop workshop(CraftSection::PersonalGear, [](GameState&) { TheSettings().GlobalScale = 2; });
  workshop.Hit("Small Weapon");
  // Takes the list by value and sorts the copy from left to right. After that, comparing
  // neighbours is enough to show that no two overlap across the width; edges may touch.
  const auto apart = [](auto buttons) {
    std::ranges::sort(buttons, {}, [](const RomboidParent* button) { return button->x; });
    // Also keeps front() and back() below from being called on an empty list.
    ASSERT_GE(buttons.size(), 3U);
    EXPECT_GE(buttons.front()->Bounds().left, 0);
    EXPECT_LE(buttons.back()->Bounds().right, DisplaySize().x);
    for (std::size_t i = 1; i < buttons.size(); ++i)
      EXPECT_LE(buttons[i - 1]->Bounds().right, buttons[i]->Bounds().left) << i;
  };
  std::vector<const RomboidParent*> tabs;
  for (const auto& tab : TheWorld().All<obj_CreationSectionParent>()) tabs.push_back(&tab);
  std::vector<const RomboidParent*> designs;
  for (const auto& design : TheWorld().All<obj_DesignCreationButton>()) designs.push_back(&design);
  EXPECT_EQ(designs.size(), 8U);
  apart(tabs);
  apart(designs);
}

// Wherever a large GUI scale narrows the tabs, the scrap badge between the last tab and the back arrow keeps
// clear of both.
TEST(Workshop, AtALargeScaleTheScrapStandsBetweenTheLastTabAndTheArrow) {
  for (const double scale : {1.6, 1.8, 2.0}) {
    SCOPED_TRACE(scale);
    Workshop workshop(CraftSection::ShipParts, [=](GameState&) { TheSettings().GlobalScale = scale; });
    // The badge is found by its number, the 2000 scrap that the Workshop starts with.
    const Rect scrap = workshop.FindText("2000").value().box;
    // Ends up as the right edge of the rightmost tab, whatever order the world returns them in.
    double tab = 0;
    for (const auto& button : TheWorld().All<obj_CreationSectionParent>())
      tab = std::max(tab, button.Bounds().right);
    EXPECT_GT(scrap.left, tab);
    EXPECT_FALSE(ArrowBackMeets(BackArrowPlace(), scale, scrap));
  }
}

// A sheet of four rows and one of five, with points bought, at the largest GUI scale: it stands between the
// designs and the craft button and inside the screen, and the rows' buttons keep apart.
TEST(Workshop, AtTheLargestScaleTheSheetFitsOverTheCraftButton) {
  constexpr int kAvalanche = 28;
  const std::tuple<CraftSection, std::string_view, std::string_view> kSheets[] = {
      {CraftSection::PersonalGear, "Big Weapon", "Katana"},
      {CraftSection::ShipParts, "Small gun", "Avalanche"}};
  for (const auto& [section, kind, design] : kSheets) {
    SCOPED_TRACE(design);
    Workshop workshop(section, [](GameState& state) {
      TheSettings().GlobalScale = 2;
      Research(state, kAvalanche);
    });
    workshop.Hit(kind);
    workshop.Hit(design);
    workshop.Step();
    // One point is bought in the second row, so the layout is measured with the texts that a
    // purchase adds.
    workshop.Tap(Workshop::Button(1, 1).Position());
    workshop.Step();
    for (const LayoutFault& fault : FindLayoutFaults(workshop.Texts(), workshop.Buttons(),
                                                     {.display = DisplaySize(), .buttonsCovered = true}))
      ADD_FAILURE() << fault.what;
    // Stops here when the text is missing, because the next line dereferences the result of the
    // search.
    ASSERT_TRUE(workshop.Sees("Total Cost"));
    EXPECT_LE(workshop.FindText("Total Cost")->box.bottom,
              TheWorld().First<obj_CreateItemButton>()->Bounds().top);
    for (const auto& one : TheWorld().All<PointsButton>()) {
      for (const auto& other : TheWorld().All<PointsButton>()) {
        if (&one == &other) continue;
        // Centres at least one width apart mean that round buttons of equal size do not overlap.
        // Each pair is met twice, once from either side, so both widths are tested.
        EXPECT_GE(Distance(one.Position(), other.Position()), one.Bounds().Width());
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran
