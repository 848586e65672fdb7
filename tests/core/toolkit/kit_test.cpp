#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "core/toolkit/balances.h"
#include "core/toolkit/floating_motion.h"
#include "core/toolkit/geometry.h"
#include "core/toolkit/glossary.h"
#include "core/toolkit/label_room.h"
#include "core/toolkit/mode_texts.h"
#include "core/toolkit/pop_up.h"
#include "core/toolkit/quest.h"
#include "core/toolkit/shapes.h"
#include "core/toolkit/texts.h"
#include "painter.h"
#include "support/play.h"

namespace kelvoran {
namespace {

TEST(Texts, TheBigFontTakesOverAtALoweredScale) {
  EmptyRoom room(rm_Admin);
  DrawEachFrame([](Canvas& canvas) {
    DrawTextShadow(canvas, {500, 100}, "small", {.scale = 1.4});
    DrawTextShadow(canvas, {500, 200}, "big", {.scale = 2});
    DrawTextBorder(canvas, {500, 300}, "border", {.scale = 2});
    DrawTextShadow(canvas, {500, 400}, "label", {.scale = 2, .font = font_Label});
    DrawLongTextShadow(canvas, {500, 700}, "one two three four five six seven", 300, 50, {.scale = 2});
  });
  room.Step();
  const auto drawnAs = [&](std::string_view text) {
    const TextStyle style = room.FindText(text).value().style;
    return std::pair(style.font, style.scale);
  };
  EXPECT_EQ(drawnAs("small"), std::pair(font_Normal, 1.4));
  EXPECT_EQ(drawnAs("big"), std::pair(font_NormalBig, 1.25));
  EXPECT_EQ(drawnAs("border"), std::pair(font_NormalBig, 1.5));
  EXPECT_EQ(drawnAs("label"), std::pair(font_Label, 2.0));
  EXPECT_LE(room.FindText("one two").value().box.Width(), 300);
}

TEST(Texts, TimeIsToldInItsLargestUnits) {
  constexpr double kDay = 24 * 60 * kMinute;
  EXPECT_EQ(TimeString(-500), "00:00:00");
  EXPECT_EQ(TimeString(61 * kMinute + 2 * kSecond + 23), "01:01:02");
  EXPECT_EQ(TimeString(kDay - 1), "23:59:59");
  EXPECT_EQ(TimeString(364.5 * kDay), "364 days and 12 hours");
  EXPECT_EQ(TimeString(365 * kDay), "1 years and 0 days");
  EXPECT_EQ(TimeString(2.4e11), "317 years and 35 days");
}

TEST(Shapes, ARomboidAnswersInItsPointsButNotInItsCorners) {
  const auto hit = [](Vec2 point) { return PointInRomboid(point, {}, 100, 40); };
  EXPECT_TRUE(hit({29, 19}));
  EXPECT_TRUE(hit({-48, 1}));
  EXPECT_FALSE(hit({0, 20}));
  EXPECT_FALSE(hit({45, -10}));
  EXPECT_FALSE(PointInRomboid({}, {}, 0, 0));
}

TEST(LabelRoom, ALabelMovesUpOrDownByTheLeastThatClearsAndStaysInBounds) {
  constexpr Vec2 kLabel{100, 20};
  struct Case {
    Vec2 asked;
    Vec2 given;
  };
  // Asked for in turn on a screen whose top 40 units are blocked.
  const Case cases[] = {
      {{500, 300}, {500, 300}},  // free
      {{520, 310}, {520, 320}},  // just below the first, rather than 30 units above it
      {{500, 292}, {500, 280}},  // above the first, with the second below it
      {{500, 300}, {500, 340}},  // past the three, as near below as above
      {{200, 50}, {200, 50}},    // just under the blocked strip
      {{210, 45}, {210, 70}},    // pushed down, since up is blocked
      {{800, 5}, {800, 50}},     // out of the strip
      {{900, 595}, {900, 595}},  // over the bottom, but on nothing: where it asked
      {{300, 700}, {300, 700}},  // out of sight below,
      {{310, 705}, {310, 705}},  // where one on another is not brought into sight, far from what it names
  };
  LabelRoom room({0, 0, 1000, 600});
  room.Block({0, -100, 1000, 40});
  for (const Case& each : cases) {
    const Vec2 given = room.Place(each.asked, kLabel);
    EXPECT_NEAR(given.x, each.given.x, 1e-9) << each.asked.y;
    EXPECT_NEAR(given.y, each.given.y, 1e-9) << each.asked.y;
  }
}

// A stack of labels that one in its way would split moves as one, by the least that clears all of it, and so
// keeps its order.
TEST(LabelRoom, AStackMovesAsOne) {
  LabelRoom room({0, 0, 1000, 600});
  room.Place({500, 290}, {100, 20});
  const Rect stack[] = {{450, 310, 550, 330}, {450, 290, 550, 310}, {450, 270, 550, 290}};
  // By 10 either way one of the three still lies on it; down by 30 clears them all, up would take 50.
  EXPECT_NEAR(room.Place(stack), 30, 1e-9);
}

// A label keeps out of the rounds, such as the rings of other bodies, where a move within its reach does it
// and keeps it off the other labels; otherwise it moves off the labels alone.
TEST(LabelRoom, ALabelKeepsOutOfTheRoundsWithinItsReach) {
  constexpr Vec2 kLabel{100, 20};
  const LabelRoom::Round round{{500, 400}, 100};
  struct Case {
    Vec2 asked;
    double reach;
    double shift;
    // Another label stands just above where it asks.
    bool under = false;
  };
  // In the first two its left end lies just inside the round's top.
  const Case cases[] = {
      {{560, 310}, 40, 300.5 - 320},  // up, until the rim meets its corner
      {{560, 310}, 10, 0},            // out of reach: where it asked
      {{500, 400}, 40, 0},            // deep inside: where it asked
      {{500, 275}, 40, 0},            // clear of it
      {{500, 285}, 40, -25, true},    // up past the label, rather than down off it into the round
      {{500, 285}, 10, 15, true},     // down off the label alone, as far as the round is out of reach
  };
  for (const Case& each : cases) {
    LabelRoom room({0, 0, 1000, 600});
    if (each.under) room.Place({500, 280}, kLabel);
    const Rect asked = Rect::Around(each.asked, kLabel.x, kLabel.y);
    EXPECT_NEAR(room.Place(std::span(&asked, 1), std::span(&round, 1), each.reach), each.shift, 0.1)
        << each.asked.y << ' ' << each.reach;
  }
}

// From frame to frame a label keeps the side of what it stands beside, however that wavers, until its place
// is taken or its own clearly frees. A room that set each frame out anew would swap it from side to side.
TEST(LabelRoom, ALabelKeepsItsSideFromFrameToFrame) {
  constexpr Vec2 kLabel{100, 20};
  const int owner = 0;
  struct Frame {
    // Where another label stands, set first, and the top of the bounds.
    std::optional<double> other;
    double top;
    double given;
  };
  // Asked for at 300.
  const Frame frames[] = {
      {300.1, 0, 280.1},       // above it, the nearer side
      {299.9, 0, 279.9},       // below is nearer now, but by a hair
      {300.1, 0, 280.1},       //
      {296, 0, 276},           // carried up along with it
      {296, 270, 276},         // past the top of the bounds by less than half its height
      {296, 281, 316},         // but not by more: below, as near as it can
      {304, 0, 324},           // and there it stays, above is nearer by less than its height
      {std::nullopt, 0, 300},  // its own place free: back to it
  };
  LabelRoom room({0, 0, 1000, 600});
  for (const Frame& frame : frames) {
    room.Begin({0, frame.top, 1000, 600});
    if (frame.other) room.Place({500, *frame.other}, kLabel);
    EXPECT_NEAR(room.Place({500, 300}, kLabel, &owner).y, frame.given, 1e-9)
        << frame.other.value_or(0) << ' ' << frame.top;
  }
}

// Out from under a cover, such as a button of the screen, by the least move, unless that would take it far
// from what it names.
TEST(LabelRoom, ALabelComesOutFromUnderACoverByAShortMove) {
  constexpr Vec2 kLabel{100, 20};
  struct Case {
    Vec2 asked;
    double given;
    // Labels stand in a column below the cover, as far down as this.
    double column = 0;
  };
  const Case cases[] = {
      {{500, 60}, 90},        // out below it
      {{500, 30}, 90},        // from the middle of it too, since up is out of sight
      {{900, 30}, 30},        // beside it: where it asked
      {{500, 30}, 150, 140},  // past the three labels just below it
      {{500, 30}, 30, 260},   // but not past nine: beneath it
  };
  for (const Case& each : cases) {
    LabelRoom room({0, 0, 1000, 600});
    room.Cover({400, 0, 600, 80});
    for (double y = 90; y < each.column; y += 20) room.Place({500, y}, kLabel);
    EXPECT_NEAR(room.Place(each.asked, kLabel).y, each.given, 1e-9) << each.asked.x << ' ' << each.column;
  }
}

// While the view pans, a label that it carries in under a cover, such as a button of the screen, passes
// beneath it, rather than hop out and hop back once the cover has passed; it comes out when the view has
// stood still a moment, or at once when the view grows or shrinks.
TEST(LabelRoom, ALabelPassesUnderACoverWhileTheViewPans) {
  constexpr Vec2 kLabel{100, 20};
  const int owner = 0;
  struct Frame {
    // The view's left edge, which carries the cover along at its top, and its width.
    double left;
    double given;
    int times = 1;
    double width = 1000;
    double asked = 30;
  };
  // Asked for at 330, 30: the label spans 280 to 380.
  const Frame frames[] = {
      {0, 30},                                   // beside the cover
      {-40, 30},                                 // carried in under it
      {-80, 30},                                 //
      {-80, 30, 5},                              // the view stands still, but not yet for long
      {-80, 90},                                 // out below it
      {-120, 90},                                // panned on, it keeps out of the cover's way
      {.left = -200, .given = 90, .asked = 29},  // even as what it names drifts up into it
      {-300, 90},                                //
      {-400, 30},                                // which has passed
      {-300, 30},                                // carried in again
      {-300, 90, 1, 1100},                       // and out at once when the view grows
  };
  LabelRoom room({});
  for (const Frame& frame : frames) {
    for (int time = 0; time < frame.times; ++time) {
      room.Begin({frame.left, 0, frame.left + frame.width, 600});
      room.Cover({frame.left + 400, 0, frame.left + 600, 80});
      EXPECT_NEAR(room.Place({330, frame.asked}, kLabel, &owner).y, frame.given, 1e-9)
          << frame.left << ' ' << time;
    }
  }
}

TEST(Geometry, TurnsTakeTheShortWayAndNeverOvershoot) {
  EXPECT_DOUBLE_EQ(Rotate(350, 10, 5), 355);
  EXPECT_DOUBLE_EQ(Rotate(10, 350, 30), -10);
  EXPECT_DOUBLE_EQ(RotateBackUp(10, 350, 30), 350);
  EXPECT_DOUBLE_EQ(Cycle(-1, 2, 7), 4);
}

TEST(Geometry, FloatingStaysNearHomeAndBreathes) {
  EmptyRoom room;
  FloatingMotion motion;
  double furthest = 0;
  double smallest = 1;
  for (int frame = 0; frame < 2000; ++frame) {
    motion.Floating(5, 0.9);
    furthest = std::max(furthest, engine::Length(motion.floatingOffset));
    smallest = std::min(smallest, motion.floatingScaleFactor);
    ASSERT_LT(motion.floatingScaleFactor, 1.001);
  }
  EXPECT_NEAR(furthest, 6.5, 1.5);
  EXPECT_NEAR(smallest, 0.9, 0.001);
}

TEST(Balances, ReachTheSaveTextAtOnce) {
  EmptyRoom room(rm_Admin);
  SaveCrystal(-400.5);
  SaveScrap(2.6);
  SaveScrap(2.5);
  EXPECT_EQ(SaveOpen()->ReadNumber("main", "Crystal", 0), -0.5);
  EXPECT_EQ(SaveOpen()->ReadNumber("main", "RefinedScrap", 0), 5);
}

TEST(Quest, NoStepIsSkipped) {
  EmptyRoom room;
  CheckQuest(kQuestSpeedMode);
  CheckQuest(kQuestMarkRoute);
  CheckQuest(kQuestMarkRoute);
  EXPECT_EQ(TheState().Quest, kQuestSpeedMode);
}

TEST(PopUps, QueueInOrderUnlessTheDroidIsSilenced) {
  struct Queue : PopUpQueue {
    using PopUpQueue::waiting;
  };
  EmptyRoom room(rm_Admin);
  PopUp("nobody listens", kGreen);
  const auto& queue = TheWorld().Create<Queue>({});
  PopUp("first", kGreen);
  WarningPopUp("second");
  TheSettings().RurivoTalk = false;
  PopUp("silenced", kGreen);
  ASSERT_EQ(queue.waiting.size(), 2U);
  EXPECT_EQ(queue.waiting[0].text, "first");
  EXPECT_EQ(queue.waiting[1].color, kRed);
}

TEST(HelpTexts, EveryStatHasItsOwnAndOnlyTheEffectsNameTheShield) {
  constexpr std::string_view kKeys[] = {
      "rUrivoShield",
      "rUrivoScan",
      "rUrivoGather",
      "rUrivoHack",
      "Tier",
      "Kamikaze",
      "Teleport",
      "AttackDefence",
      "MoveDefence",
      "Tractor Beam",
      "ProjectileAttack",
      "JumpAttack",
      "ChargeAttack",
      "ColumnAttack",
      "ConeAttack",
      "CircleAttack",
      "Regeneration",
      "Scent",
      "Life Steal",
      "Healer",
      "Dissector",
      "Reaper",
      "Haunter",
      "Killer",
      "Lethal",
      "Ninja",
      "Weakener",
      "Alchemical",
      "Viral",
      "Blinder",
      "Slower",
      "Bouncer",
      "Ankh",
      "True Damage",
      "True Armor",
      "Fire Damage",
      "Ice Damage",
      "Shock Damage",
      "Fire Resistance",
      "Ice Resistance",
      "Shock Resistance",
      "Fire Weakness",
      "Ice Weakness",
      "Shock Weakness",
      "Armor",
      "Shield Bonus",
      "Shield",
      "Stealth",
      "Stealth Bonus",
      "Strength Boost",
      "Speed Boost",
      "Damage",
      "Damage Boost",
      "Speed",
      "Range",
      "Armor Penetration",
      "Critical",
      "Push",
      "Stun",
      "armour Bonus",
      "Effects Resist",
      "Dispersion",
      "Hp Bonus",
      "Hp",
      "Propulsion",
      "Agility",
      "Efficient",
      "Aoe",
      "Mele",
      "Seeker",
      "Eraser",
      "Amphibious",
      "Detector",
      "Ambusher",
      "Imponent",
      "Guardian",
      "Camouflage",
      "Charger",
  };
  const std::set<std::string_view> shielded{"Dissector",  "Reaper", "Haunter", "Lethal", "Ninja", "Weakener",
                                            "Alchemical", "Viral",  "Blinder", "Slower", "Push",  "Stun"};
  ASSERT_EQ(std::size(kKeys), 78U);
  std::set<std::string> texts;
  for (const std::string_view key : kKeys) {
    SCOPED_TRACE(key);
    const std::string text = StatInfo(key);
    EXPECT_FALSE(text.starts_with("none: "));
    EXPECT_EQ(text.ends_with(StringShieldBlocked()), shielded.contains(key));
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), std::size(kKeys)) << "Two stats share a text";
  std::set<std::string> byEntry;
  for (int entry = 0; entry <= static_cast<int>(Gloss::StealthBonus); ++entry)
    byEntry.insert(StatInfo(static_cast<Gloss>(entry)));
  EXPECT_EQ(byEntry, texts) << "An entry gives another text than its key";
  EXPECT_EQ(StatInfo("Healer"), "Heals X Hp per second where X is its Healer stat value.");
  for (const std::string_view near : {"armor penetration", "TrueArmor", "Projectile Attack", "mele", ""}) {
    EXPECT_EQ(StatInfo(near), "none: " + std::string(near));
  }
}

TEST(HelpTexts, AreComposedFromTheirPieces) {
  EXPECT_EQ(StatInfo("Stealth Bonus"), "Increases your stealth level. " + StatInfo("Stealth"));
  EXPECT_TRUE(StatInfo("Stun").ends_with(StringShieldBlocked()));
  EXPECT_FALSE(StatInfo("Critical").ends_with(StringShieldBlocked()));
  EXPECT_EQ(StatInfo("armor"), "none: armor");

  const auto unknown = static_cast<PlayMode>(4);
  EXPECT_EQ(ModeTitleString(unknown), "");
  EXPECT_NE(ModeString(unknown).find("200 Crystal"), std::string::npos);
  EXPECT_NE(ModeString(PlayMode::Assault).find("homeworld"), std::string::npos);
}

}  // namespace
}  // namespace kelvoran
