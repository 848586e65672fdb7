#include "driver/layout_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <variant>
#include <vector>

namespace engine {
namespace {

using kelvoran::LayoutFault;
using Kind = LayoutFault::Kind;

struct Words {
  std::string text;
  Vec2 at;
  double scale = 1;
};
// Drawn in the world, through the room's view.
struct Sight {
  Words words;
};
struct Face {
  Rect box;
  Canvas::Press press = Canvas::Press::Face;
  std::optional<Vec2> aim;
};
struct Cover {};
struct Effects {
  bool on;
};
struct Scrolling {
  bool on;
};
using Mark = std::variant<Words, Face, Cover, Effects, Sight, Scrolling>;

// Draws its marks in order, on a 1000 x 500 display.
class Board : public Instance {
 public:
  explicit Board(std::vector<Mark> marks) : marks_(std::move(marks)) {}

  void OnDraw(Canvas& canvas) override {
    for (const Mark& mark : marks_) {
      if (const auto* sight = std::get_if<Sight>(&mark)) Write(canvas, sight->words);
    }
  }

  void OnDrawScreen(Canvas& canvas) override {
    for (const Mark& mark : marks_) {
      if (const auto* words = std::get_if<Words>(&mark)) Write(canvas, *words);
      if (const auto* face = std::get_if<Face>(&mark)) canvas.MarkButton(face->box, face->press, face->aim);
      if (std::holds_alternative<Cover>(mark)) canvas.MarkCover();
      if (const auto* effects = std::get_if<Effects>(&mark)) canvas.MarkEffects(effects->on);
      if (const auto* scrolling = std::get_if<Scrolling>(&mark)) canvas.MarkScrolling(scrolling->on);
    }
  }

 private:
  static void Write(Canvas& canvas, const Words& words) {
    canvas.Text(words.text, words.at, {.scale = words.scale});
  }

  std::vector<Mark> marks_;
};

struct BoardGame : Application {
  BoardGame(World& world, std::vector<Mark> marks) : world(world), marks(std::move(marks)) {}
  Room FirstRoom() const override { return {"board"}; }
  void BuildRoom(const Room&) override { world.Create<Board>({}, marks); }

  World& world;
  std::vector<Mark> marks;
};

std::vector<Kind> FaultsOf(const std::vector<Mark>& marks, bool buttonsCovered = true,
                           bool facesApart = false) {
  const auto game = [&](const Services&, World& world) { return std::make_unique<BoardGame>(world, marks); };
  kelvoran::Driver driver(game, {.displaySize = {1000, 500}});
  driver.Step();
  std::vector<Kind> kinds;
  for (const LayoutFault& fault : FindLayoutFaults(driver.Texts(), driver.Buttons(),
                                                   {.display = {1000, 500},
                                                   .buttonsCovered = buttonsCovered,
                                                   .facesApart = facesApart,
                                                   .textsClearOfFaces = true})) {
    kinds.push_back(fault.kind);
  }
  return kinds;
}

kelvoran::SeenText Seen(const Words& words) {
  const auto game = [&](const Services&, World& world) {
    return std::make_unique<BoardGame>(world, std::vector<Mark>{words});
  };
  kelvoran::Driver driver(game, {.displaySize = {1000, 500}});
  driver.Step();
  return driver.Texts().at(0);
}

double HeightOf(const Words& words) { return Seen(words).box.Height(); }

TEST(LayoutCheck, FindsTextsOnEachOtherButNotThoseOnEitherSideOfAPanelNorPassingEffects) {
  const Words antenna{"Antenna", {500, 250}};
  const Words asteroids{"Asteroids", {510, 255}};
  EXPECT_EQ(FaultsOf({antenna, asteroids}), std::vector{Kind::Overlapping});
  EXPECT_EQ(FaultsOf({antenna, Cover{}, asteroids}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({antenna, Effects{true}, asteroids, Words{"400", {990, 250}}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Effects{true}, antenna, Effects{false}, asteroids}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Effects{true}, Effects{false}, antenna, asteroids}), std::vector{Kind::Overlapping});
  EXPECT_EQ(FaultsOf({antenna, Words{"Asteroids", {500, 400}}}), std::vector<Kind>{});
  // Lines set a little closer than their height, whose glyphs do not meet.
  const double line = HeightOf(antenna);
  EXPECT_EQ(FaultsOf({antenna, Words{"Asteroids", {500, 250 + 0.85 * line}}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({antenna, Words{"Asteroids", {500, 250 + 0.7 * line}}}), std::vector{Kind::Overlapping});
}

// A border is the text drawn at four offsets that grow with its scale, then the text itself over them.
TEST(LayoutCheck, TakesALargeTextsBorderForPartOfIt) {
  const auto bordered = [](Vec2 at, double scale) {
    std::vector<Mark> marks;
    for (const Vec2 offset :
         {Vec2{scale + 1, scale + 1}, {-scale, -scale}, {scale, -scale}, {-scale, scale}, {}})
      marks.push_back(Words{"?", at + offset, scale});
    return marks;
  };
  EXPECT_EQ(FaultsOf(bordered({500, 250}, 4)), std::vector<Kind>{});
  std::vector<Mark> twice = bordered({500, 200}, 4);
  std::ranges::copy(bordered({500, 250}, 4), std::back_inserter(twice));
  EXPECT_EQ(FaultsOf(twice), std::vector{Kind::Overlapping});
}

// A count over a balance, whose line boxes meet by more than their leading but whose glyphs do not.
TEST(LayoutCheck, LetsATextReachIntoTheBlankFootOfFiguresAboveIt) {
  const kelvoran::SeenText count = Seen({"10", {500, 250}});
  ASSERT_GT(count.descent, 0);
  const double below = 250 + count.box.Height() * 0.8 - count.descent / 2;
  EXPECT_EQ(FaultsOf({Words{"10", {500, 250}}, Words{"850", {500, below}}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Words{"1.25 %", {500, 250}}, Words{"850", {500, below}}}), std::vector<Kind>{});
  // Letters reach below their baseline, and figures under them are no help.
  EXPECT_EQ(FaultsOf({Words{"Pyro", {500, 250}}, Words{"850", {500, below}}}),
            std::vector{Kind::Overlapping});
  EXPECT_EQ(FaultsOf({Words{"850", {500, below}}, Words{"Ten", {500, 250}}}), std::vector{Kind::Overlapping});
  EXPECT_EQ(FaultsOf({Words{"10", {500, 250}}, Words{"850", {500, below - count.descent}}}),
            std::vector{Kind::Overlapping});
}

TEST(LayoutCheck, LetsTheWorldPassBeneathTheScreenAndTheViewsEdgeCrossIt) {
  const Words antenna{"Antenna", {500, 250}};
  const Words asteroids{"Asteroids", {510, 255}};
  EXPECT_EQ(FaultsOf({Sight{antenna}, asteroids}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Sight{antenna}, Sight{asteroids}}), std::vector{Kind::Overlapping});
  EXPECT_EQ(FaultsOf({Sight{Words{"Falcon", {995, 250}}}}), std::vector<Kind>{});
}

TEST(LayoutCheck, FindsWhatTheEdgeCutsOff) {
  EXPECT_EQ(FaultsOf({Words{"Falcon", {995, 250}}}), std::vector{Kind::CutOff});
  EXPECT_EQ(FaultsOf({Face{{-30, 100, 70, 150}}}), std::vector{Kind::CutOff});
  EXPECT_EQ(FaultsOf({Face{{-30, 100, 70, 150}, Canvas::Press::Reach}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Face{{-30, 100, 70, 150}, Canvas::Press::Picture}}), std::vector{Kind::CutOff});
  EXPECT_EQ(FaultsOf({Words{"Falcon", {500, 250}}, Face{{0, 0, 1000, 500}}}), std::vector<Kind>{});
  // Set on the bottom edge, half of it shows, as its screen means it to; not when its middle has gone too.
  EXPECT_EQ(FaultsOf({Face{{300, 450, 700, 550}, Canvas::Press::OnEdge}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Face{{300, 490, 700, 590}, Canvas::Press::OnEdge}}), std::vector{Kind::CutOff});
}

TEST(LayoutCheck, LetsAScrollingTextRunPastTheTopAndTheBottomButNotTheSides) {
  const Words low{"Falcon", {500, 498}};
  const Words high{"Falcon", {500, 2}};
  EXPECT_EQ(FaultsOf({Scrolling{true}, low, high}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Scrolling{true}, Words{"Falcon", {995, 250}}}), std::vector{Kind::CutOff});
  EXPECT_EQ(FaultsOf({Scrolling{true}, Scrolling{false}, low}), std::vector{Kind::CutOff});
  // A slot of a list that scrolls, likewise.
  const Face slot{{300, 450, 700, 560}};
  EXPECT_EQ(FaultsOf({Scrolling{true}, slot, Scrolling{false}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Scrolling{true}, Face{{-30, 100, 70, 150}}}), std::vector{Kind::CutOff});
  EXPECT_EQ(FaultsOf({slot}), std::vector{Kind::CutOff});
}

TEST(LayoutCheck, FindsAButtonWhoseMiddleLiesUnderALaterOneAtTheLargestScale) {
  const Face cross{{100, 100, 140, 140}};
  const Face badge{{110, 90, 200, 150}};
  EXPECT_EQ(FaultsOf({cross, badge}), std::vector{Kind::Covered});
  EXPECT_EQ(FaultsOf({cross, badge}, false), std::vector<Kind>{});
  // Beneath, or only touched at its side, or marked twice, it still takes its presses.
  EXPECT_EQ(FaultsOf({badge, cross}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({cross, Face{{130, 100, 200, 140}}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({cross, cross}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({cross, Cover{}, badge}), std::vector<Kind>{});
  // A reach that hangs below its picture is pressed on the picture.
  const Face hanging{{100, 100, 200, 300}, Canvas::Press::Reach, Vec2{150, 110}};
  EXPECT_EQ(FaultsOf({hanging, Face{{90, 180, 210, 310}}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({hanging, Face{{90, 90, 210, 130}}}), std::vector{Kind::Covered});
  // A picture that acts as a button and the reach of its presses about the same point are one button,
  // whichever comes first; the reach of another, or a face about the point, still covers it.
  const Face gear{cross.box, Canvas::Press::Picture};
  const Face reach{{70, 70, 170, 170}, Canvas::Press::Reach};
  EXPECT_EQ(FaultsOf({gear, reach}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({reach, gear}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({cross, reach}), std::vector{Kind::Covered});
  EXPECT_EQ(FaultsOf({gear, Face{{75, 75, 175, 175}, Canvas::Press::Reach}}), std::vector{Kind::Covered});
  EXPECT_EQ(FaultsOf({gear, Face{reach.box}}), std::vector{Kind::Covered});
  // So are a face set on the edge and its reach.
  const Face onEdge{cross.box, Canvas::Press::OnEdge};
  EXPECT_EQ(FaultsOf({onEdge, reach}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({reach, onEdge}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({onEdge, Face{{75, 75, 175, 175}, Canvas::Press::Reach}}), std::vector{Kind::Covered});
}

// Two labels of two lines each, the second set higher than the first's foot by a share of a line: less than
// the fifth of their height that whole boxes may share, but their letters meet.
TEST(LayoutCheck, ComparesLabelsOfSeveralLinesLineByLine) {
  const Words upper{"Antenna#Asteroids", {500, 200}};
  const kelvoran::SeenText seen = Seen(upper);
  ASSERT_EQ(seen.lines.size(), 2U);
  const double height = seen.box.Height();
  const double foot = seen.box.bottom - seen.lines.back().bottom;
  const double head = seen.lines.front().top - seen.box.top;
  const auto lower = [&](double into) { return Words{"Signal#Crystal", {500, 200 + height - into}}; };
  const auto faults = [&](double into) { return FaultsOf({upper, lower(into)}); };
  ASSERT_LT(head + foot + 4, 0.4 * height);
  EXPECT_EQ(faults(head + foot + 4), std::vector{Kind::Overlapping});
  EXPECT_EQ(faults(head + foot - 4), std::vector<Kind>{});
}

TEST(LayoutCheck, FindsATextUnderAButtonDrawnAfterItOrRunningOutOfItsOwn) {
  const Words talk{"rUrivo Talk", {500, 250}};
  const Rect box = Seen(talk).box;
  const Face end{{box.Centre().x, box.top - 20, box.right + 100, box.bottom + 20}};
  EXPECT_EQ(FaultsOf({talk, end}), std::vector{Kind::Hidden});
  // Drawn over it, the text is a label on the face, or the face lies under a panel.
  EXPECT_EQ(FaultsOf({end, talk}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({end, Cover{}, talk}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({talk, Cover{}, end}), std::vector<Kind>{});
  // A round face leaves the corners of its box blank, where a neighbour's mark may stand.
  const Rect mark = Seen(Words{"!", {500, 250}}).box;
  EXPECT_EQ(FaultsOf({Words{"!", {500, 250}},
                      Face{{mark.left + 2, mark.top + 2, mark.left + 200, mark.top + 200}}}),
            std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({Words{"!", {500, 250}},
                      Face{{mark.left - 50, mark.Centre().y, mark.right + 50, mark.top + 200}}}),
            std::vector{Kind::Hidden});
  // A control's reach draws nothing.
  EXPECT_EQ(FaultsOf({talk, Face{end.box, Canvas::Press::Reach}}), std::vector<Kind>{});
  // A button marks its face once its label is on it: the label must fit.
  const Face own{box.Grown(10)};
  EXPECT_EQ(FaultsOf({talk, own}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({talk, Face{{box.left + 20, box.top - 10, box.right - 20, box.bottom + 10}}}),
            std::vector{Kind::Hidden});
}

TEST(LayoutCheck, FindsATextLaidAcrossAButtonButNotABadgeOnItsCorner) {
  const Face armory{{400, 220, 600, 400}};
  const Words clock{"System eclipse: 00:06:00", {500, 220}};
  EXPECT_EQ(FaultsOf({armory, clock}), std::vector{Kind::Hidden});
  EXPECT_EQ(FaultsOf({armory, Words{"System eclipse: 00:06:00", {500, 150}}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({armory, Words{"!", {600, 220}, 2}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({armory, Words{"12", {600, 220}, 2}}), std::vector<Kind>{});
  EXPECT_EQ(FaultsOf({armory, Words{"ARMORY", {500, 310}}}), std::vector<Kind>{});
  // The world's buttons lie beneath the screen's texts, but no screen's buttons beneath the world's.
  EXPECT_EQ(FaultsOf({armory, Sight{clock}}), std::vector<Kind>{});
}

TEST(LayoutCheck, FindsFacesAlikeOnEachOtherButNotABadgeOnItsButtonsCorner) {
  const Face disc{{100, 100, 200, 200}};
  const auto faults = [](const std::vector<Mark>& marks) { return FaultsOf(marks, false, true); };
  EXPECT_EQ(faults({disc, Face{{100, 180, 200, 280}}}), std::vector{Kind::Crowded});
  EXPECT_EQ(faults({disc, Face{{100, 199, 200, 299}}}), std::vector<Kind>{});
  EXPECT_EQ(faults({disc, disc}), std::vector<Kind>{});
  // Discs set corner to corner, whose boxes meet but whose faces do not.
  EXPECT_EQ(faults({disc, Face{{180, 180, 280, 280}}}), std::vector<Kind>{});
  EXPECT_EQ(faults({disc, Cover{}, Face{{100, 180, 200, 280}}}), std::vector<Kind>{});
  EXPECT_EQ(faults({disc, Face{{180, 80, 220, 120}}}), std::vector<Kind>{});
  EXPECT_EQ(faults({disc, Face{{100, 180, 200, 280}, Canvas::Press::Reach}}), std::vector<Kind>{});
}

}  // namespace
}  // namespace engine
