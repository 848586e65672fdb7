/*
 * Measures and draws texts without a screen: the fixture joins a Typesetter and a Canvas to a
 * NullRenderer, which draws nothing but counts glyph sheets. Sizes are compared with those of
 * other texts, so no test depends on the font's exact measures.
 */
#include <gtest/gtest.h>

#include "engine/baked_data.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/null_renderer.h"

namespace engine {
namespace {

class TextTest : public testing::Test {
 protected:
  Vec2 Size(std::string_view text, const TextStyle& style = {}) { return typesetter.Measure(text, style); }

  // The canvas is built from the typesetter and the renderer, so both must be declared before it.
  Typesetter typesetter{BakedData()};
  NullRenderer renderer;
  Canvas canvas{renderer, BakedData(), typesetter, {1920, 1080}};
};

TEST_F(TextTest, BreaksAtMarksAndWrapsAtBlanks) {
  const double line = Size("a").y;
  EXPECT_EQ(Size(""), Vec2{});
  EXPECT_EQ(Size("dark#sun"), (Vec2{Size("dark").x, 2 * line}));
  // Three marks make four lines, the last one empty but still counted.
  EXPECT_DOUBLE_EQ(Size("a##b#", {.lineSeparation = 40}).y, 3 * 40 + line);

  const double twoWords = Size("dark sun").x;
  EXPECT_EQ(Size("dark sun dark sun ", {.wrapWidth = twoWords}), Size("dark sun#dark sun"));
  EXPECT_EQ(Size("dark sun dark", {.wrapWidth = twoWords - 1}), Size("dark#sun#dark"));
  // A word wider than the limit stands on a line of its own, unbroken.
  EXPECT_EQ(Size("a unfathomable b", {.wrapWidth = 40}), Size("a#unfathomable#b"));
  // The wrap width is measured before scaling.
  EXPECT_EQ(Size("dark sun dark", {.scale = 3, .wrapWidth = twoWords}), Size("dark sun#dark") * 3);
}

TEST_F(TextTest, ReadsUtf8AndSurvivesWhatIsNot) {
  EXPECT_NEAR(Size("é").x, Size("e").x, 0.5);
  EXPECT_EQ(Size("a\xC3"), Size("a?"));
  // The cut-off sequence gives one question mark, and the z after it survives.
  EXPECT_EQ(Size("\xE2\x82z\xFF"), Size("?z?"));
}

TEST_F(TextTest, ReportsTextsInSightInDisplayUnits) {
  std::vector<Rect> boxes;
  canvas.onText = [&](std::string_view, const Rect& box, const TextStyle&) { boxes.push_back(box); };
  // The view is twice the display's size, so an offset of 400, 200 lands at 200, 100.
  canvas.BeginWorldPass({.left = 90000, .top = 90000, .width = 3840, .height = 2160});
  canvas.Text("seen", {90400, 90200}, {.align = kBottomRight});
  canvas.Text("far away", {400, 200}, {});
  canvas.Text("faded", {90400, 90200}, {.alpha = 0});
  canvas.Clipped({90000, 90000, 90010, 90010}, [&] { canvas.Text("clipped", {90400, 90200}, {}); });

  ASSERT_EQ(boxes.size(), 1);
  EXPECT_NEAR(boxes[0].right, 200, 1e-6);
  EXPECT_NEAR(boxes[0].bottom, 100, 1e-6);
  EXPECT_NEAR(boxes[0].Width(), Size("seen").x / 2, 1e-6);
}

TEST_F(TextTest, AGrowingTextNeedsOnlyAFewSheets) {
  for (double scale = 0.5; scale < 20; scale *= 1.02) {
    canvas.BeginFrame({});
    canvas.Text("0123#4567#89AB", {960, 540}, {.scale = scale});
    canvas.EndFrame();
    ASSERT_LE(renderer.glyphSheets, 4);
  }
  // Unless the limit is reached, staying under it proves nothing.
  EXPECT_EQ(renderer.glyphSheets, 4) << "too few glyphs to have tested anything";
}

}  // namespace
}  // namespace engine
