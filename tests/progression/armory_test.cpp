#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "actors/droid/droid.h"
#include "driver/layout_check.h"
#include "progression/armory/body_buttons.h"
#include "progression/armory/confirm_ring.h"
#include "progression/armory/doors.h"
#include "progression/armory/droid_upgrades.h"
#include "progression/armory/equipment_controller.h"
#include "progression/armory/fusion.h"
#include "progression/armory/item_buttons.h"
#include "progression/armory/item_displayer.h"
#include "progression/armory/item_icon.h"
#include "progression/armory/slot_case.h"
#include "progression/armory_state.h"
#include "progression/implants.h"
#include "support/gear.h"
#include "support/play.h"

namespace kelvoran {
namespace {

using enum EquipmentSlot;
using engine::PadControl;

constexpr int kUntilCasesListen = 8;

// A new melee relic that adds damage alone.
int StoreRelic(double damage = 5, double level = 1) {
  obj_Item relic;
  relic.SUPERTYPE = ItemFamily::Addon;
  relic.CASE = ItemCase::Addon;
  relic.TYPE = ItemType::Mele;
  relic.NEW = true;
  relic.LVL = level;
  relic.DAMAGE = damage;
  return TheInventory().Store(relic).value_or(-1);
}

// The armory on its Gear tab, with a machete in the right hand at index 0.
class Armory : public Play {
 public:
  explicit Armory(const std::function<void(GameState&)>& prepare = {}, bool pad = false)
      : Play({.prepare =
                  [prepare](GameState& state) {
                    state.PlayerRoom = Level::Planet;
                    Give(RightWeapon, Design("Machete"));
                    if (prepare) prepare(state);
                  },
              .room = rm_Equipment,
              .driver = {.padConnected = pad}}) {
    Step();
  }

  void Hit(std::string_view text) { ASSERT_TRUE(TapText(text)) << text; }

  static SlotCase& Case(EquipmentSlot slot) {
    for (auto& slotCase : TheWorld().All<SlotCase>()) {
      if (slotCase.equipedIndex == slot) return slotCase;
    }
    throw std::logic_error("The slot is on another tab");
  }

  static obj_ItemIcon& Icon(int index) {
    for (auto& icon : TheWorld().All<obj_ItemIcon>()) {
      if (icon.itemIndex == index) return icon;
    }
    throw std::logic_error("The record is not listed");
  }

  static std::vector<int> Listed() {
    std::vector<int> indices;
    for (auto& icon : TheWorld().All<obj_ItemIcon>()) indices.push_back(icon.itemIndex);
    return indices;
  }

  void TapIcon(int index, int times = 1) {
    const Vec2 at = Icon(index).Position();
    for (int tap = 0; tap < times; ++tap) Tap(at);
  }

  void Open(EquipmentSlot slot, std::string_view half) {
    Step(kUntilCasesListen);
    for (int tap = 0; tap < 2 && !TheWorld().Any<ConfirmRing>(); ++tap) Tap(Case(slot).Position());
    Hit(half);
  }

  void Close() { Tap(TheWorld().First<obj_CloseItemSelectionMenu>()->Position()); }

  // Puts the pad's cursor there, as a hop does.
  void Hover(Instance& target) {
    TheStage().Cursor = &target;
    TheStage().CursorSet = false;
    Step();
  }

  void Hop(PadControl axis, double tilt) {
    SetPadAxis(axis, tilt);
    Step();
    SetPadAxis(axis, 0);
    // Enough for the cursor to have come to rest on the next control.
    constexpr int kAtRest = 5;
    Step(kAtRest);
  }

  bool ShowsDamage(double damage) const {
    const std::string line = "Damage: " + ShownNumber(damage);
    return FindText(line).value_or(SeenText()).text == line;
  }
};

TEST(Armory, OpensOnTheRememberedTabOnceAndWarnsWhenFull) {
  Armory armory([](GameState&) {
    TheArmory().ArmoryTab = CraftSection::rUrivo;
    while (!TheInventory().IsFull()) StoreRelic();
  });
  EXPECT_TRUE(armory.Sees("Antenna"));
  EXPECT_EQ(armory.FindText("100 / 100").value_or(SeenText()).style.color, kRed);
  EXPECT_TRUE(armory.StepUntil([&] { return armory.Sees("The inventory is full"); }));
  TheWorld().GoTo(rm_Equipment);
  constexpr int kOpened = 2;
  armory.Step(kOpened);
  EXPECT_TRUE(armory.Sees("Personal Stats"));
}

TEST(Armory, EachEmptyCaseTellsWhatItsSlotGivesAndWants) {
  struct Row {
    EquipmentSlot slot;
    std::string_view tab;
    std::string_view first;
    std::string_view second;
  };
  const Row rows[] = {
      {Suit, "Gear", "Not having an exo-suit equiped boosts your stealth by 8",
       "Tap again in order to equip an exo-suit."},
      {LeftWeapon, "Gear", "Not having a left hand weapon equiped boosts your stealth by 2",
       "Tap again in order to equip a left hand weapon."},
      {ShipBigWeapon, "Ship", "Not having a big weapon installed boosts your stealth by 4",
       "Tap again in order to install a big weapon."},
      {Hull, "Ship", "Not having a hull installed boosts your stealth by 8",
       "Tap again in order to install a hull."},
      {rUrivoWeapon, "rUrivo", "Tap again in order to equip an rUrivo weapon.", "Equip an item first"},
  };
  Armory armory;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first);
    armory.Hit(row.tab);
    armory.Step(kUntilCasesListen);
    armory.Tap(Armory::Case(row.slot).Position());
    EXPECT_TRUE(armory.Sees(row.first));
    EXPECT_TRUE(armory.Sees(row.second));
  }
  EXPECT_TRUE(Armory::Case(rUrivoWeapon).Is<obj_rUrivoWeaponCase>());
  armory.Hit("Gear");
  EXPECT_TRUE(Armory::Case(Suit).Is<obj_SuitCase>());
  EXPECT_TRUE(Armory::Case(LeftWeapon).Is<obj_LeftWeaponCase>());
}

TEST(Armory, EquippingMovesAWeaponBetweenHandsAndUnequippingKeepsIt) {
  Armory armory([](GameState&) {
    TheInventory().Store(Design("Rifle"));
    TheInventory().Store(Design("Gun"));
  });
  armory.Open(LeftWeapon, "Relic");
  EXPECT_FALSE(IsInventoryOpen());
  armory.Open(LeftWeapon, "Item");
  EXPECT_EQ(Armory::Listed(), (std::vector{0, 2}));
  armory.TapIcon(0, 2);
  EXPECT_EQ(TheInventory().Equiped(LeftWeapon), 0);
  EXPECT_FALSE(TheInventory().Equiped(RightWeapon));

  armory.Tap(Armory::Case(RightWeapon).Position());
  EXPECT_TRUE(Armory::Case(LeftWeapon).IsSelected()) << "The cases wait a moment after the overlay";
  armory.Hit("Unequip");
  EXPECT_FALSE(TheInventory().IsEquiped(0));
  EXPECT_EQ(TheInventory().Count(), 3);
}

TEST(Armory, ListsEverythingByKindAndATabClosesTheList) {
  Armory armory([](GameState&) {
    StoreRelic();
    TheInventory().Store(Design("Shark"));
    StoreRelic();
    TheInventory().Store(Design("Gun"));
  });
  armory.Hit("SHOW INVENTORY");
  EXPECT_EQ(Armory::Listed(), (std::vector{3, 1, 2, 4, 0}));
  armory.TapIcon(3, 3);
  EXPECT_EQ(TheState().NewMeleAddons, 1);
  EXPECT_FALSE(TheInventory().GetItem(3));
  armory.Hit("Ship");
  EXPECT_FALSE(IsInventoryOpen());
  EXPECT_FALSE(TheArmory().SelectedItem);
}

// So that a layout test can tell when something else lies on them.
TEST(Armory, SlotCasesAndItemIconsAreSeenAsButtons) {
  Armory armory([](GameState&) { TheInventory().Store(Design("Gun")); });
  const auto marked = [&](Vec2 at) {
    return std::ranges::any_of(armory.Buttons(),
                               [&](const SeenButton& button) { return button.box.Surrounds(at); });
  };
  for (const auto& slotCase : TheWorld().All<SlotCase>()) EXPECT_TRUE(marked(slotCase.Position()));
  armory.Hit("SHOW INVENTORY");
  armory.Step(kUntilCasesListen);
  ASSERT_EQ(Armory::Listed().size(), 2U);
  for (const auto& icon : TheWorld().All<obj_ItemIcon>())
    EXPECT_TRUE(marked(icon.Position())) << icon.itemIndex;
}

// The ring over the cases and the inventory over the left half hide what lies beneath them, and what they
// show stands apart.
TEST(Armory, NothingLiesOnAnotherUnderTheRingOrTheInventory) {
  Armory armory;
  armory.Step(kUntilCasesListen);
  const auto clear = [&] {
    for (const LayoutFault& fault :
         FindLayoutFaults(armory.Texts(), armory.Buttons(), {.display = DisplaySize()}))
      ADD_FAILURE() << fault.what;
  };
  armory.Hit("Exo-suit");
  ASSERT_TRUE(TheWorld().Any<ConfirmRing>());
  clear();
  armory.Hit("Item");
  ASSERT_TRUE(IsInventoryOpen());
  clear();
}

// At the largest GUI scale the badges reach over the inventory's top: the cross and the first row stand below
// them, so that a press there closes or picks rather than explains the crystal or the scrap, and the items'
// discs keep apart.
TEST(Armory, AtTheLargestScaleTheInventoryStandsClearOfTheBadges) {
  Armory armory([](GameState&) {
    TheSettings().GlobalScale = 2;
    for (int spare = 0; spare < 4; ++spare) TheInventory().Store(Design("Gun"));
  });
  const auto closes = [&] {
    armory.Close();
    EXPECT_FALSE(IsInventoryOpen());
    EXPECT_FALSE(TheStage().OnPanel);
  };
  armory.Hit("SHOW INVENTORY");
  const double width = obj_ItemIcon::WidthIn(SelectionMenuMode::All);
  for (const int index : Armory::Listed()) {
    armory.Tap(Armory::Icon(index).Position() - Vec2{0, 0.45 * width});
    EXPECT_EQ(TheArmory().SelectedItem, index);
    ASSERT_FALSE(TheStage().OnPanel) << index;
  }
  closes();

  armory.Open(RightWeapon, "Item");
  ASSERT_EQ(Armory::Listed().size(), 5U);
  for (const auto& one : TheWorld().All<obj_ItemIcon>()) {
    for (const auto& other : TheWorld().All<obj_ItemIcon>()) {
      if (&one == &other) continue;
      EXPECT_GE(Distance(one.Position(), other.Position()), 1.5 * one.Bounds().Width());
    }
  }
  closes();
}

// At the largest GUI scale Unequip gives way to Recycle, and the hp line keeps off the big case above it and
// the marks of new relics, on both bodies' tabs.
TEST(Armory, AtTheLargestScaleTheButtonsAndTheHpLineKeepApart) {
  for (const std::string_view tab : {"Gear", "Ship"}) {
    SCOPED_TRACE(tab);
    Armory armory([](GameState& state) {
      TheSettings().GlobalScale = 2;
      state.PlanetHp = state.SpaceHp = 0.62;
      StoreRelic();
    });
    armory.Hit(tab);
    armory.Step(kUntilCasesListen);
    armory.Tap(Armory::Case(tab == "Gear" ? RightWeapon : ShipRightWeapon).Position());
    for (const LayoutFault& fault :
         FindLayoutFaults(armory.Texts(), armory.Buttons(),
                          {.display = DisplaySize(), .buttonsCovered = true, .textsClearOfFaces = true}))
      ADD_FAILURE() << fault.what;
    const auto* unequip = TheWorld().First<obj_EquipButton>();
    const auto* recycle = TheWorld().First<obj_RecycleButton>();
    EXPECT_LE(unequip->Bounds().right, recycle->Bounds().left);
    EXPECT_GE(unequip->Bounds().left, DisplaySize().x / 2);
  }
}

// The hp line keeps its place and size on both bodies' tabs, with or without new relics marked beside the big
// case above it: where a large GUI scale brings that case down onto its letters, the case rises by the least
// that clears them, its disc and the picture of its item wherever it floats, and stays below the body's case.
// What the rise cannot clear, the picture gives way to by growing less. At the usual scale nothing moves.
TEST(Armory, TheBigCaseRisesOffTheHpLineWhichKeepsItsPlaceAndSize) {
  for (const double scale : {1.28, 1.8, 2.0}) {
    for (const auto& [tab, big, body] :
         {std::tuple{"Gear", BigWeapon, Suit}, {"Ship", ShipBigWeapon, Hull}}) {
      for (const bool marked : {false, true}) {
        SCOPED_TRACE(testing::Message() << scale << ' ' << tab << (marked ? " marked" : ""));
        Armory armory([&](GameState& state) {
          TheSettings().GlobalScale = scale;
          state.PlanetHp = state.SpaceHp = 0.62;
          Give(BigWeapon, Design("Rifle"));
          Give(ShipBigWeapon, Design("Lance"));
          if (marked) StoreRelic();
        });
        armory.Hit(tab);
        const SeenText line = armory.FindText("Hp: ").value_or(SeenText());
        const Rect button = TheWorld().First<RestoreButton>()->Bounds();
        EXPECT_DOUBLE_EQ(line.style.scale, 0.9 * scale);
        EXPECT_NEAR(line.box.Centre().y, button.Centre().y - (50 * scale), 1e-9);
        const SlotCase& bigCase = Armory::Case(big);
        const Rect picture = bigCase.PictureBounds();
        if (scale < 1.5) {
          EXPECT_DOUBLE_EQ(bigCase.y, (DisplaySize().y / 2) + (100 * scale));
          EXPECT_NEAR(tab == std::string_view("Ship") ? picture.Height() : picture.Width(),
                      (tab == std::string_view("Ship") ? 225 : 300 * scale) * scale, 0.5);
        }
        EXPECT_LE(bigCase.Bounds().bottom, line.ink.top + 1e-9);
        // Wherever it floats.
        EXPECT_LE(picture.bottom + 25, line.ink.top + 1e-9);
        EXPECT_GE(bigCase.Bounds().top, Armory::Case(body).Bounds().bottom);
        EXPECT_EQ(armory.Sees("!"), marked);
        for (const LayoutFault& fault : FindLayoutFaults(armory.Texts(), armory.Buttons(),
                                                         {.display = DisplaySize(),
                                                         .buttonsCovered = true,
                                                         .facesApart = true,
                                                         .textsClearOfFaces = true}))
          ADD_FAILURE() << fault.what;
      }
    }
  }
}

// An item chosen for the big case while its tab is open, or taken off again, sets the case and its picture
// where opening the tab would: at the largest GUI scale the case rises further for a picture than for its
// bare disc.
TEST(Armory, TheBigCaseMovesWithTheItemChosenWhileTheTabIsOpen) {
  for (const auto& [tab, big, name] :
       {std::tuple{"Gear", BigWeapon, "Rifle"}, {"Ship", ShipBigWeapon, "Lance"}}) {
    SCOPED_TRACE(tab);
    double risen = 0;
    double height = 0;
    {
      Armory armory([&](GameState&) {
        TheSettings().GlobalScale = 2;
        Give(big, Design(name));
      });
      armory.Hit(tab);
      armory.Step(kUntilCasesListen);
      armory.Tap(Armory::Case(big).Position());
      risen = Armory::Case(big).y;
      height = Armory::Case(big).PictureBounds().Height();
    }
    int item = -1;
    Armory armory([&](GameState&) {
      TheSettings().GlobalScale = 2;
      item = TheInventory().Store(Design(name)).value_or(-1);
    });
    armory.Hit(tab);
    const double bare = Armory::Case(big).y;
    ASSERT_LT(risen, bare);
    armory.Open(big, "Item");
    armory.TapIcon(item, 2);
    ASSERT_EQ(TheInventory().Equiped(big), item);
    armory.Step();
    EXPECT_DOUBLE_EQ(Armory::Case(big).y, risen);
    EXPECT_DOUBLE_EQ(Armory::Case(big).PictureBounds().Height(), height);
    armory.Step(kUntilCasesListen);
    armory.Hit("Unequip");
    ASSERT_FALSE(TheInventory().Equiped(big));
    armory.Step();
    EXPECT_DOUBLE_EQ(Armory::Case(big).y, bare);
  }
}

// A settings file may hold a GUI scale past the slider's end, where the big case, risen as far as the suit's
// case lets it, still reaches down to the heal button and leaves the hp line no room beneath it: the line
// then keeps its place and size, the right way up.
TEST(Armory, TheHpLineKeepsItsPlaceWhereTheCaseLeavesItNoRoom) {
  Armory armory([](GameState& state) {
    TheSettings().GlobalScale = 2.6;
    state.PlanetHp = 0.62;
  });
  const Rect button = TheWorld().First<obj_HealChar>()->Bounds();
  ASSERT_GE(Armory::Case(BigWeapon).Bounds().bottom, button.top);
  const SeenText line = armory.FindText("Personal Hp: ").value_or(SeenText());
  EXPECT_DOUBLE_EQ(line.style.scale, 0.9 * 2.6);
  EXPECT_NEAR(line.box.Centre().y, button.Centre().y - (50 * 2.6), 1e-9);
}

// The large pictures grow with the GUI scale twice over, as far as the left half and the room under SHOW
// INVENTORY let them: at the usual scale they come out as tall as designed, at the largest they fit.
TEST(Armory, TheLargePicturesGrowWithTheScaleAsFarAsTheyFit) {
  for (const double scale : {1.28, 2.0}) {
    for (const auto& [slot, tab] : {std::pair{Suit, "Gear"}, {BigWeapon, "Gear"}, {Hull, "Ship"}}) {
      SCOPED_TRACE(testing::Message() << scale << ' ' << tab << ' ' << static_cast<int>(slot));
      Armory armory([&](GameState&) {
        TheSettings().GlobalScale = scale;
        Give(Suit, Design("Lion"));
        Give(BigWeapon, Design("Rifle"));
        Give(Hull, Design("Shark"));
      });
      armory.Hit(tab);
      const SlotCase& slotCase = Armory::Case(slot);
      const Rect picture = slotCase.PictureBounds();
      constexpr double kRounding = 0.01;
      EXPECT_GE(picture.left, -kRounding);
      EXPECT_LE(picture.right, DisplaySize().x / 2 + kRounding);
      EXPECT_GE(picture.top, ShowInventoryFoot() - kRounding);
      const double designed = 300 * scale * scale;
      if (scale < 2) {
        EXPECT_NEAR(slot == Suit ? picture.Height() : picture.Width(), designed, 0.5);
      }
    }
  }
}

// A full inventory's count and a large balance at the largest GUI scale: the count sets itself smaller, and
// SHOW INVENTORY narrower, short of the crystal badge, so that a press on the button's end opens no panel.
TEST(Armory, AtTheLargestScaleTheInventoryButtonAndCountStopShortOfTheCrystal) {
  Armory armory([](GameState& state) {
    TheSettings().GlobalScale = 2;
    state.Crystal = 12345;
    while (!TheInventory().IsFull()) StoreRelic();
  });
  ASSERT_TRUE(armory.Sees("100 / 100"));
  for (const LayoutFault& fault :
       FindLayoutFaults(armory.Texts(), armory.Buttons(), {.display = DisplaySize(), .buttonsCovered = true}))
    ADD_FAILURE() << fault.what;
  const double reach = ResourceBadges::Reach(12345);
  EXPECT_LE(armory.FindText("100 / 100")->box.right, BadgePlaces().crystal.x - reach);
  const Rect button = TheWorld().First<obj_ShowInventoryButton>()->Bounds();
  armory.Tap({button.right - (button.Height() / 4), button.Centre().y});
  EXPECT_TRUE(IsInventoryOpen());
  EXPECT_FALSE(TheStage().OnPanel);
}

// At the usual and the largest GUI scale each upgrade button stands under its line and clear of the next.
TEST(Armory, TheDroidsUpgradeButtonsLeaveTheirLinesInSight) {
  for (const double scale : {1.28, 2.0}) {
    SCOPED_TRACE(scale);
    Armory armory([&](GameState&) { TheSettings().GlobalScale = scale; });
    armory.Hit("rUrivo");
    armory.Hit("Antenna");
    for (const std::string_view line : {"Shield: ", "Scan: ", "Collect: ", "Hack: "}) {
      const Rect text = armory.FindText(line).value_or(SeenText()).box;
      ASSERT_GT(text.Width(), 0) << line;
      for (const auto& button : TheWorld().All<obj_UpgraderUrivo>()) {
        const Rect face = button.Bounds();
        EXPECT_TRUE(face.top >= text.bottom || face.bottom <= text.top) << line;
      }
    }
  }
}

// The droid's two cases stand at their places at GUI scale 1; where a larger one lays the weapon's disc, its
// mark or its chassis, wherever that floats, under the antenna's disc, the antenna gives way to the right,
// worn chassis or not.
TEST(Armory, TheDroidsCasesKeepApartAtTheLargestScale) {
  struct Look {
    double scale;
    bool newRelic;
    bool antennaStays;
  };
  for (const auto& [scale, newRelic, antennaStays] : {Look{1.0, true, true},
                                                      {1.28, false, false},
                                                      {1.536, true, false},
                                                      {2.0, false, false},
                                                      {2.0, true, false}}) {
    SCOPED_TRACE(testing::Message() << scale << (newRelic ? " with a new relic" : ""));
    Armory armory([&](GameState&) {
      TheSettings().GlobalScale = scale;
      if (newRelic) StoreRelic();
      if (scale == 2.0) Give(rUrivoWeapon, Design("Apple"));
    });
    armory.Hit("rUrivo");
    armory.Step(kUntilCasesListen);
    ASSERT_EQ(NewRelicsFor(EquipmentSlot::rUrivoWeapon) > 0, newRelic);
    const Vec2 middle{DisplaySize().x / 4, DisplaySize().y / 2};
    const Vec2 antenna = TheWorld().First<obj_rUrivoAntennaCase>()->Position();
    EXPECT_DOUBLE_EQ(antenna.y, middle.y + (50 * scale));
    if (antennaStays) {
      EXPECT_DOUBLE_EQ(antenna.x, middle.x + 50);
    }
    const SlotCase& weapon = Armory::Case(rUrivoWeapon);
    const double apart = (TheWorld().First<obj_rUrivoAntennaCase>()->Bounds().Width() / 2) + 25;
    EXPECT_GE(Distance(antenna, weapon.Position()) + 1e-9, apart + (75 * scale));
    if (TheInventory().Worn(rUrivoWeapon)) {
      EXPECT_NEAR(weapon.PictureBounds().Height(), 150 * scale, 1e-9);
    }
    for (const LayoutFault& fault :
         FindLayoutFaults(armory.Texts(), armory.Buttons(),
                          {.display = DisplaySize(), .facesApart = true, .textsClearOfFaces = true}))
      ADD_FAILURE() << fault.what;
  }
}

TEST(Armory, AnAttachedRelicGivesTheSameSumsAtEveryLook) {
  const double own = Design("Machete").DAMAGE;
  Armory armory([](GameState& state) {
    state.Crystal = 30;
    StoreRelic(5);
  });
  armory.Open(RightWeapon, "Relic");
  armory.TapIcon(1, 2);
  EXPECT_EQ(TheState().Crystal, 30);
  armory.TapIcon(1);
  EXPECT_EQ(TheState().Crystal, -20);
  EXPECT_TRUE(armory.ShowsDamage(own + 5));

  std::vector<std::string> looks(2);
  for (std::string& look : looks) {
    armory.Hit("Personal Stats");
    for (const StatLine& line : TheItemDisplayer().Rows()) look += line.stat;
    armory.Open(RightWeapon, "Item");
    armory.TapIcon(0);
    EXPECT_TRUE(armory.ShowsDamage(own));
    armory.Close();
    EXPECT_TRUE(armory.ShowsDamage(own + 5));
  }
  EXPECT_EQ(looks[0], looks[1]);

  armory.Open(RightWeapon, "Relic");
  armory.TapIcon(1);
  EXPECT_TRUE(armory.Sees("Attached to Machete ( Mele personal small weapon )"));
  armory.Hit("Recycle for 50");
  armory.Hit("Confirm recycle");
  armory.Close();
  EXPECT_TRUE(armory.ShowsDamage(own));
}

// The note of an armed attach keeps its size at every GUI scale while the relic's icon grows with it: at the
// usual scale it stands 1.2 icon widths below the icon, at the smallest it gives way down off the icon, at
// the largest it keeps off the second row's disc and level.
TEST(Armory, TheAttachNoteStandsClearOfItsRelicAndTheRowBelow) {
  // The note does not grow with the GUI scale: where nothing stands below, it keeps this size at any scale.
  double fullHeight = 0;
  for (const int relics : {4, 5}) {
    for (const double scale : {1.28, 0.5, 2.0}) {
      SCOPED_TRACE(testing::Message() << relics << " relics at " << scale);
      Armory armory([&](GameState&) {
        TheSettings().GlobalScale = scale;
        for (int relic = 0; relic < relics; ++relic) StoreRelic();
      });
      armory.Open(RightWeapon, "Relic");
      armory.TapIcon(1, 2);
      const SeenText note = armory.FindText("Attach for").value_or(SeenText());
      ASSERT_FALSE(note.text.empty());
      const obj_ItemIcon& icon = Armory::Icon(1);
      if (relics == 5) {
        ASSERT_NEAR(Armory::Icon(5).x, icon.x, 1e-9) << "The fifth relic stands below the first";
      }
      if (scale == 1.28) {
        EXPECT_NEAR(note.box.Centre().y, icon.y + (1.2 * icon.Bounds().Width()), 1e-9);
        if (relics == 4) fullHeight = note.box.Height();
      }
      if (relics == 4 && scale == 2.0) {
        EXPECT_NEAR(note.box.Height(), fullHeight, 1e-9) << "With no row below, the note keeps its size";
        EXPECT_NEAR(note.box.Centre().y, icon.y + (1.2 * icon.Bounds().Width()), 1e-9);
      }
      for (const LayoutFault& fault : FindLayoutFaults(armory.Texts(), armory.Buttons(),
                                                       {.display = DisplaySize(), .textsClearOfFaces = true}))
        ADD_FAILURE() << fault.what;
    }
  }
}

TEST(Armory, FusesTwoRelicsAndRecyclesTheResult) {
  Armory armory([](GameState& state) {
    state.Crystal = 200;
    for (const double damage : {5, 6, 7}) StoreRelic(damage);
  });
  armory.Open(RightWeapon, "Relic");
  armory.Hit("FUSION RELICS");
  armory.TapIcon(3);
  armory.Hit("CANCEL FUSION");
  armory.Hit("FUSION RELICS");
  armory.TapIcon(2);
  armory.Hit("SELECT 2 OR MORE");
  armory.TapIcon(1);
  armory.TapIcon(3);
  armory.Hit("450 CRYSTAL NEEDED");
  armory.TapIcon(3);
  EXPECT_TRUE(armory.ShowsDamage(11));
  EXPECT_EQ(TheInventory().Count(), 4);
  EXPECT_EQ(TheState().NewMeleAddons, 3) << "A preview changes nothing";

  // The third relic lies right under the button.
  const Vec2 button = RunningFusion()->Position();
  Armory::Icon(3).MoveTo(button);
  armory.Tap(button);
  EXPECT_EQ(Armory::Listed(), (std::vector{2, 3}));
  EXPECT_EQ(TheState().Crystal, 0);
  EXPECT_EQ(TheState().NewMeleAddons, 1);
  EXPECT_TRUE(armory.ShowsDamage(11));

  armory.Hit("Recycle for 100 cryatal");
  armory.Hit("Confirm recycle");
  EXPECT_EQ(Armory::Listed(), std::vector{3});
  EXPECT_EQ(TheState().Crystal, 100);
}

// However large the GUI scale brings the panel's top down, an item's and a sheet's titles are in sight on
// opening, below the panel's top. The sheet's title is also its button's text, so only texts on the panel
// count.
TEST(Armory, TheDetailsShowTheirTitleOnOpeningAtEveryScale) {
  for (const double scale : {0.5, 1.0, 2.0}) {
    SCOPED_TRACE(scale);
    Armory armory([&](GameState&) { TheSettings().GlobalScale = scale; });
    armory.Step(kUntilCasesListen);
    const Rect& panel = TheItemDisplayer().Area();
    const auto inSight = [&](std::string_view title) {
      const auto seen = std::ranges::find_if(armory.Texts(), [&](const SeenText& text) {
        return text.text == title && text.box.left > panel.left;
      });
      ASSERT_TRUE(seen != armory.Texts().end()) << title;
      EXPECT_GT(seen->box.top, panel.top) << title;
    };
    armory.Tap(Armory::Case(RightWeapon).Position());
    inSight("Machete ( Mele personal small weapon )");
    armory.Hit("Personal Stats");
    inSight("Personal Stats");
  }
}

TEST(Armory, AnInfoDotExplainsItsRowAndThePanelShieldsTheButtons) {
  Armory armory;
  armory.Tap(Armory::Case(RightWeapon).Position());
  const Rect row = armory.FindText("Special: Mele").value_or(SeenText()).box;
  armory.Tap({row.left - 25 * TheSettings().GlobalScale, row.Centre().y});
  ASSERT_TRUE(TheStage().OnPanel);
  armory.Hit("Unequip");
  EXPECT_TRUE(TheInventory().IsEquiped(0));
}

TEST(Armory, RepairsOnASecondPressButNotUnderTheOverlay) {
  Armory armory([](GameState& state) {
    state.SpaceHp = state.PlanetHp = 0.5;
    state.Crystal = 10;
  });
  armory.Hit("Ship");
  const Vec2 repair = armory.FindText("Repair: 25 Crystal").value_or(SeenText()).box.Centre();
  armory.Hit("SHOW INVENTORY");
  for (int tap = 0; tap < 2; ++tap) armory.Tap(repair);
  EXPECT_EQ(TheState().SpaceHp, 0.5);
  armory.Close();
  for (int tap = 0; tap < 4; ++tap) armory.Tap(repair);
  EXPECT_TRUE(armory.Sees("Ship's Hp: 100 percent"));
  EXPECT_EQ(TheState().Crystal, -15);
  EXPECT_EQ(TheState().PlanetHp, 0.5);
}

TEST(Armory, UpgradesTheDroidForTheNextLevel) {
  Armory armory([](GameState& state) {
    state.RefinedScrap = 150;
    Give(rUrivoWeapon, Design("Apple"));
  });
  armory.Hit("rUrivo");
  SlotCase& weapon = Armory::Case(rUrivoWeapon);
  armory.Tap(weapon.Position());
  // Half unfolded, whatever the picture's length.
  weapon.frame = weapon.sprite.frames / 2.0;
  weapon.frameSpeed = 0;
  armory.Hit("Antenna");
  EXPECT_LT(weapon.frameSpeed, 0) << "The weapon folds away";
  EXPECT_TRUE(armory.StepUntil([&] { return weapon.frameSpeed == 0; }));
  EXPECT_EQ(weapon.frame, 0);
  armory.Hit("Upgrade for 100 scrap");
  armory.Hit("Confirm for 100 scrap");
  EXPECT_TRUE(armory.Sees("Hack:  +20 %"));
  armory.Hit("Not enough scrap");
  EXPECT_TRUE(armory.StepUntil([&] { return armory.Sees("increase our tech level"); }));
  EXPECT_EQ(TheState().RefinedScrap, 50);

  armory.Wheel(-30);
  EXPECT_FALSE(armory.Sees("Not enough scrap"));
  armory.TapKey(Key::Escape);
  ASSERT_TRUE(armory.StepUntil([] { return TheStage().MainrUrivo.IsThere(); }));
  EXPECT_EQ(TheStage().MainrUrivo.Get()->hack, 2);
}

TEST(ArmoryPad, EquipsWithTheSticksAndOneButton) {
  Armory armory(
      [](GameState&) {
        for (int spare = 0; spare < 24; ++spare) TheInventory().Store(Design("Gun"));
      },
      true);
  armory.Hover(Armory::Case(RightWeapon));
  EXPECT_EQ(TheArmory().SelectedItem, 0);
  armory.TapPad(PadControl::A);
  armory.Hop(PadControl::LeftY, 1);
  armory.TapPad(PadControl::A);
  EXPECT_TRUE(armory.Sees("You have no relics"));
  armory.Close();

  armory.Step(kUntilCasesListen);
  armory.Hover(Armory::Case(RightWeapon));
  for (int press = 0; press < 2; ++press) armory.TapPad(PadControl::A);
  ASSERT_EQ(TheStage().Cursor, &Armory::Icon(0));
  while (TheStage().Cursor != &Armory::Icon(24) && armory.FramesRun() < 200) armory.Hop(PadControl::LeftY, 1);
  EXPECT_LT(Armory::Icon(24).y, DisplaySize().y);
  for (int press = 0; press < 2; ++press) armory.TapPad(PadControl::A);
  EXPECT_EQ(TheInventory().Equiped(RightWeapon), 24);
  armory.TapPad(PadControl::B);
  EXPECT_TRUE(InRoom(rm_Admin));
}

TEST(ArmoryPad, AHoverDisarmsTheRingAndTheRecycleButton) {
  Armory armory([](GameState&) { Give(Suit, Design("Lion")); }, true);
  armory.Hover(Armory::Case(RightWeapon));
  armory.TapPad(PadControl::A);
  ASSERT_TRUE(TheWorld().Any<ConfirmRing>());
  armory.Hop(PadControl::LeftX, 1);
  EXPECT_TRUE(Armory::Case(Suit).IsSelected());
  EXPECT_FALSE(TheWorld().Any<ConfirmRing>());

  auto& recycle = *TheWorld().First<obj_RecycleButton>();
  for (const EquipmentSlot slot : {Suit, RightWeapon}) {
    armory.Hover(Armory::Case(slot));
    armory.Hover(recycle);
    armory.TapPad(PadControl::A);
    EXPECT_TRUE(armory.Sees("Confirm recycle"));
  }
  EXPECT_EQ(TheInventory().Count(), 2);
}

TEST(ArmoryPad, HoveringTheAntennaOpensTheUpgradesUntilAnotherCaseIsHovered) {
  Armory armory([](GameState& state) { state.RefinedScrap = 100; }, true);
  armory.Hit("rUrivo");
  for (int hover = 0; hover < 2; ++hover) {
    armory.Hover(*TheWorld().First<obj_rUrivoAntennaCase>());
    EXPECT_EQ(TheWorld().Count<obj_UpgraderUrivo>(), 4);
  }
  armory.Hop(PadControl::LeftX, 1);
  for (int press = 0; press < 2; ++press) armory.TapPad(PadControl::A);
  EXPECT_EQ(TheState().RefinedScrap, 0);
  armory.Hover(Armory::Case(rUrivoWeapon));
  EXPECT_FALSE(TheWorld().Any<obj_UpgraderUrivo>());
  EXPECT_FALSE(armory.Sees("Collect"));
}

TEST(Implants, AWildNumberNeitherSwellsABonusNorNamesAPicture) {
  Play play({.prepare = [](GameState&) {
    const SaveOpen save;
    save->WriteNumber("items", ImplantKey("head", kImplantLvlKey), 1e300);
    save->WriteNumber("items", ImplantKey("head", kImplantArmorBonusKey), 5);
    save->WriteNumber("items", ImplantKey("head", kImplantSpriteKey), 2e9);
    save->WriteNumber("items", ImplantKey("chest", kImplantSpriteKey), 12);
  }});
  for (const auto& holder : TheWorld().All<objIMPLANT>()) {
    EXPECT_EQ(holder.armorBonus, holder.name == "head" ? 5 : 0) << holder.name;
    EXPECT_EQ(holder.picture, holder.name == "chest" ? std::optional(12) : std::nullopt) << holder.name;
  }
}

TEST(Implants, EveryLevelHoldsFiveAndOnlyAStoredBonusGrows) {
  Play play({.prepare = [](GameState&) {
    const SaveOpen save;
    save->WriteNumber("items", ImplantKey("head", kImplantLvlKey), 2);
    save->WriteNumber("items", ImplantKey("head", kImplantArmorBonusKey), 5);
  }});
  EXPECT_EQ(TheWorld().Count<objIMPLANT>(), 5);
  for (const auto& holder : TheWorld().All<objIMPLANT>()) {
    EXPECT_EQ(holder.armorBonus, holder.name == "head" ? 7 : 0);
    EXPECT_EQ(holder.meleBonus, 0);
  }
}

}  // namespace
}  // namespace kelvoran
