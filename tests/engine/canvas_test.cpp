#include "engine/graphics/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "driver/temporary_folder.h"
#include "engine/baked_data.h"
#include "engine/fatal_error.h"
#include "engine/graphics/null_renderer.h"
#include "engine/graphics/offscreen_renderer.h"
#include "engine/graphics/particles.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0}, kWhite{}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Sprite kFlag{.id = 1, .width = 32, .height = 32, .originX = 16, .originY = 16, .frames = 2};
constexpr Sprite kTile{.id = 2, .width = 64, .height = 32, .frames = 1};
constexpr Vec2 kDisplay{200, 100};

// One page of 64x32: a frame that is red on the left and green on the right, then a white one. It is also a
// tile.
Catalog SmallCatalog(const std::filesystem::path& folder) {
  Image page{.width = 64, .height = 32};
  for (int i = 0; i < page.width * page.height; ++i) {
    const Color color = i % 64 < 16 ? kRed : i % 64 < 32 ? kGreen : kWhite;
    page.pixels.insert(page.pixels.end(), {color.red, color.green, color.blue, 255});
  }
  SavePng(page, folder / "page.png");
  std::filesystem::copy(BakedData().regularFont, folder / "font");
  const auto file = [&](const std::string& name) {
    return name + " " + std::to_string(file_size(folder / name));
  };
  std::ofstream(folder / "index.txt")
      << "catalog 1\n"
      << "page " << file("page.png") << " test 64 32 0\n"
      << "page " << file("page.png") << " test 64 32 1\n"
      << "sprite flag 1 32 32 16 16 2 32 32\nframe 0 0 0 32 32 0 0\nframe 0 32 0 32 32 0 0\n"
      << "sprite tile 2 64 32 0 0 1 64 32\nframe 1 0 0 64 32 0 0\n"
      << "fonts " << file("font") << ' ' << file("font") << "\nend\n";
  return Catalog::Load(folder);
}

struct Probe {
  int x;
  int y;
  Color color;
};

void ExpectPixels(const Image& image, std::initializer_list<Probe> probes) {
  for (const auto& [x, y, color] : probes) {
    const Color seen = image.At(x, y);
    EXPECT_LE(std::abs(seen.red - color.red) + std::abs(seen.green - color.green) +
                  std::abs(seen.blue - color.blue),
              6)
        << "at " << x << "," << y << " is " << +seen.red << " " << +seen.green << " " << +seen.blue;
  }
}

// How many pixels of a grey picture are white, and how many lie between black and white.
std::pair<int, int> FullAndPartial(const Image& image) {
  std::pair<int, int> counts;
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    if (image.pixels[i] > 0) ++(image.pixels[i] == 255 ? counts.first : counts.second);
  }
  return counts;
}

class CanvasTest : public testing::Test {
 protected:
  Image Shoot() {
    canvas.EndFrame();
    Image image = renderer.Screenshot();
    canvas.BeginFrame(kBlack);
    return image;
  }

  kelvoran::TemporaryFolder folder;
  Catalog catalog = SmallCatalog(folder.Path());
  Typesetter typesetter{catalog};
  OffscreenRenderer renderer{catalog, 200, 100};
  Canvas canvas{renderer, catalog, typesetter, kDisplay};
};

TEST_F(CanvasTest, FillsAndBlendsShapes) {
  canvas.Rectangle({40, 20, 0, 0}, kRed);
  canvas.Rectangle({10, 0, 20, 20}, {kBlue, 0.5});
  canvas.Rectangle({20, 0, 30, 20}, {kGreen, 7, Blend::Additive});
  canvas.Circle({100, 50}, 20, kGreen);
  canvas.CircleOutline({100.5, 50.5}, 30, 4, kBlue);
  canvas.Line({0, 90}, {200, 90}, 0.1, kWhite);
  canvas.RoundRectangle({150, 10, 190, 50}, kWhite);
  canvas.RectangleOutline({10, 40, 40, 70}, 2, {kWhite, 0.5});
  ExpectPixels(Shoot(), {{39, 19, kRed},
                         {40, 19, kBlack},
                         {15, 10, {127, 0, 128}},
                         {25, 10, {255, 255, 0}},
                         {118, 50, kGreen},
                         {116, 66, kBlack},
                         {130, 50, kBlue},
                         {125, 50, kBlack},
                         {60, 90, kWhite},
                         {60, 89, kBlack},
                         {150, 30, kWhite},
                         {150, 10, kBlack},
                         {10, 40, {128, 128, 128}},
                         {9, 55, {128, 128, 128}},
                         {11, 55, kBlack}});
}

TEST_F(CanvasTest, TurnsMirrorsTintsAndCutsSprites) {
  canvas.Draw(kFlag, {20, 20});
  canvas.Draw(kFlag, {60, 20}, {.scale = {-1, 1}});
  canvas.Draw(kFlag, {100, 20}, {.angle = 90});
  canvas.Draw(kFlag, {140, 20}, {.frame = -0.5, .tint = kBlue, .alpha = 0.5});
  canvas.DrawPart(kFlag, {16, 0, 32, 16}, {20, 70}, {.frame = 2});
  ExpectPixels(Shoot(), {{12, 20, kRed},
                         {28, 20, kGreen},
                         {52, 20, kGreen},
                         {68, 20, kRed},
                         {100, 12, kGreen},
                         {100, 28, kRed},
                         {140, 20, {0, 0, 128}},
                         {28, 62, kGreen},
                         {12, 62, kBlack},
                         {28, 78, kBlack}});
}

TEST_F(CanvasTest, ATileFarTooSmallToSeeShowsItsMeanColour) {
  canvas.DrawTiled(kTile, {}, {.scale = 0.013});
  ExpectPixels(Shoot(), {{0, 0, {191, 191, 128}}, {77, 31, {191, 191, 128}}});
}

// Sprites drawn far too small and at their own size in one batch: the small ones are still smoothed to their
// mean colour, and the large one looks as it does alone, whether interpolated or not.
TEST_F(CanvasTest, SmallAndLargeSpritesInOneBatchKeepTheirOwnLevels) {
  const Rect large{20, 20, 84, 52};
  const auto scene = [&](Canvas& into, bool small) {
    if (small) into.DrawTiled(kTile, {}, {.scale = 0.013});
    into.Draw(kTile, {large.left, large.top});
  };
  NullRenderer counter;
  Canvas counted(counter, catalog, typesetter, kDisplay);
  scene(counted, true);
  counted.EndFrame();
  ASSERT_EQ(counter.batches, 1);

  for (const bool interpolation : {true, false}) {
    SCOPED_TRACE(interpolation);
    renderer.Apply({.interpolation = interpolation});
    scene(canvas, false);
    const Image alone = Shoot();
    scene(canvas, true);
    const Image both = Shoot();
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        const Color seen = both.At(x, y);
        if (large.Surrounds({x + 0.5, y + 0.5})) {
          ASSERT_EQ(seen.Packed(), alone.At(x, y).Packed()) << "at " << x << "," << y;
        } else {
          ASSERT_LE(std::abs(seen.red - 191) + std::abs(seen.green - 191) + std::abs(seen.blue - 128), 6)
              << "at " << x << "," << y << " is " << +seen.red << " " << +seen.green << " " << +seen.blue;
        }
      }
    }
  }
}

TEST_F(CanvasTest, AgreesWithTheViewFarFromTheRoomsCorner) {
  const View view{.left = 6.4e9, .top = 6.4e9, .width = 200, .height = 100};
  canvas.BeginWorldPass(view);
  canvas.DrawTiled(kTile, {8, 0});
  ExpectPixels(Shoot(), {{6, 50, kWhite}, {9, 50, kRed}, {25, 50, kGreen}, {137, 99, kRed}});

  const View turned{.left = 99000, .top = 99000, .width = 400, .height = 200, .angle = 30};
  canvas.BeginWorldPass(turned);
  canvas.Fill(kBlue);
  canvas.Circle(turned.ToRoom({170, 20}, kDisplay), 8, kRed);
  canvas.CircleOutline(turned.Centre() + Vec2{24000, 32000}, 40000, 8, kGreen);
  ExpectPixels(Shoot(),
               {{0, 0, kBlue}, {199, 99, kBlue}, {170, 20, kRed}, {100, 50, kGreen}, {100, 57, kBlue}});
}

TEST_F(CanvasTest, SurfacesFadeAsOneTakeHolesAndNest) {
  canvas.Fill(kBlue);
  canvas.OnSurface({0, 0, 100, 60}, 0.5, [&] {
    canvas.Fill(kRed);
    canvas.Fill(kRed);
    canvas.Circle({20, 20}, 10, {kWhite, 1, Blend::CutOut});
    canvas.OnSurface({50, 0, 200, 30}, 1, [&] { canvas.Fill(kGreen); });
  });
  canvas.OnSurface({0, 30, 200, 100}, 1, [&] {
    canvas.Clipped({150, 70, 160, 80}, [&] { canvas.Fill(kWhite); });
  });
  ExpectPixels(Shoot(), {{20, 50, {128, 0, 127}},
                         {20, 20, kBlue},
                         {70, 10, {0, 128, 127}},
                         {110, 10, kBlue},
                         {20, 70, kBlue},
                         {150, 70, kWhite},
                         {159, 79, kWhite},
                         {160, 79, kBlue},
                         {150, 69, kBlue}});
}

// The surfaces are drawn before the picture, so each time a surface is used it is laid down as that use left
// it, among the picture's shapes as they were drawn: here twice over the same place, once nested in a third.
TEST_F(CanvasTest, EachUseOfASurfaceIsLaidDownAsItWasLeft) {
  canvas.OnSurface({0, 0, 120, 100}, 1, [&] { canvas.Rectangle({10, 10, 110, 90}, kRed); });
  canvas.Rectangle({50, 0, 60, 100}, kBlue);
  canvas.OnSurface({40, 0, 200, 100}, 0.5, [&] { canvas.Rectangle({80, 20, 190, 80}, kGreen); });
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] {
    canvas.Rectangle({150, 0, 200, 10}, kWhite);
    canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Rectangle({160, 0, 170, 100}, kRed); });
    canvas.Rectangle({180, 0, 190, 10}, kBlue);
  });
  canvas.Rectangle({0, 95, 200, 100}, kWhite);
  ExpectPixels(Shoot(), {{20, 50, kRed},
                         {55, 50, kBlue},
                         {90, 50, {128, 128, 0}},
                         {155, 5, kWhite},
                         {165, 5, kRed},
                         {185, 5, kBlue},
                         {165, 50, kRed},
                         {155, 50, {0, 128, 0}},
                         {20, 97, kWhite},
                         {165, 97, kWhite}});
}

// Uses of a surface whose boxes lie apart are drawn on it together, and one that meets an earlier use waits
// for that to be kept first: each is laid down as it left the surface, not with what a later use drew there.
TEST_F(CanvasTest, UsesApartShareTheSurfaceAndThoseThatMeetTakeTurns) {
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Rectangle({10, 10, 40, 40}, kRed); });
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Rectangle({60, 10, 90, 40}, kGreen); });
  canvas.OnSurface({0, 0, 200, 100}, 0.5, [&] { canvas.Rectangle({30, 30, 70, 60}, kBlue); });
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Rectangle({150, 10, 190, 40}, kWhite); });
  ExpectPixels(Shoot(), {{20, 20, kRed},
                         {35, 35, {128, 0, 128}},
                         {80, 20, kGreen},
                         {65, 35, {0, 128, 128}},
                         {50, 50, {0, 0, 128}},
                         {170, 20, kWhite},
                         {100, 80, kBlack}});
}

// However a later use's box meets an earlier one's, across it with no corner inside it, within it or round
// it, the earlier is laid down as it was left, even while a third use lies apart from both; one that only
// touches its edge shares no pixel with it.
TEST_F(CanvasTest, AUseIsLaidDownAsItWasLeftHoweverALaterOneMeetsIt) {
  constexpr Color kBoth{128, 128, 0}, kHalfGreen{0, 128, 0};
  const struct {
    const char* what;
    Rect later;
    std::initializer_list<Probe> probes;
  } cases[] = {
      {"across", {60, 0, 80, 100}, {{70, 40, kBoth}, {70, 10, kHalfGreen}, {50, 40, kRed}, {90, 40, kRed}}},
      {"within", {60, 30, 80, 50}, {{70, 40, kBoth}, {50, 40, kRed}, {70, 25, kRed}}},
      {"round", {20, 10, 120, 70}, {{70, 40, kBoth}, {30, 40, kHalfGreen}, {70, 15, kHalfGreen}}},
      {"touching", {100, 20, 140, 60}, {{99, 40, kRed}, {100, 40, kHalfGreen}, {139, 59, kHalfGreen}}},
  };
  for (const auto& [what, later, probes] : cases) {
    SCOPED_TRACE(what);
    canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Rectangle({40, 20, 100, 60}, kRed); });
    canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Rectangle({170, 80, 190, 95}, kWhite); });
    canvas.OnSurface({0, 0, 200, 100}, 0.5, [&] { canvas.Rectangle(later, kGreen); });
    const Image shot = Shoot();
    ExpectPixels(shot, probes);
    ExpectPixels(shot, {{180, 90, kWhite}});
  }
}

// A surface is emptied only round what a frame draws on it, which is all that is laid down: nothing of an
// earlier frame shows, between the shapes or beneath a faint one.
TEST_F(CanvasTest, ASurfaceShowsNothingOfAnEarlierFrame) {
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Fill(kRed); });
  Shoot();
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] {
    canvas.Rectangle({10, 10, 20, 20}, {kGreen, 0.5});
    canvas.Rectangle({150, 60, 160, 70}, kBlue);
  });
  ExpectPixels(Shoot(), {{15, 15, {0, 128, 0}}, {80, 40, kBlack}, {155, 65, kBlue}, {5, 5, kBlack}});
}

// Every pixel drawn counts, on a surface as on the picture, and so does the surface's own laying down.
TEST_F(CanvasTest, CountsWhatTheRasteriserDraws) {
  canvas.Fill(kBlue);
  canvas.Rectangle({0, 0, 100, 100}, {kRed, 0.5});
  canvas.OnSurface({150, 0, 200, 50}, 0.5, [&] {
    canvas.Fill(kGreen);
    canvas.Fill(kWhite);
  });
  canvas.Rectangle({300, 0, 400, 100}, kRed);
  // Only what was drawn on a surface is laid down, and a surface with nothing on it costs nothing.
  canvas.OnSurface({0, 0, 200, 100}, 0.5, [&] { canvas.Rectangle({10.5, 10, 20, 30}, kRed); });
  canvas.OnSurface({0, 0, 200, 100}, 0.5, [] {});
  canvas.EndFrame();
  const FrameCounts counts = renderer.RasteriseCounting();
  EXPECT_EQ(counts.fragments, 200 * 100 + 100 * 100 + 3 * 50 * 50 + 10 * 20 + 10 * 20);
  EXPECT_EQ(counts.surfaces, 2);
  // The picture's shapes before the surface, the surface's and its laying down, twice.
  EXPECT_EQ(counts.drawCalls, 5);

  canvas.BeginFrame(kBlack);
  canvas.EndFrame();
  EXPECT_EQ(renderer.RasteriseCounting().fragments, 0);
}

TEST_F(CanvasTest, ALargerWindowGetsBarsAndSharperText) {
  canvas.Text("HE", {100, 50}, {.font = {.size = 60}});
  const auto [full, partial] = FullAndPartial(Shoot());

  OffscreenRenderer tall(catalog, 800, 600);
  Canvas large(tall, catalog, typesetter, kDisplay);
  large.Text("HE", {100, 50}, {.font = {.size = 60}});
  large.EndFrame();
  const auto [largeFull, largePartial] = FullAndPartial(tall.Screenshot());
  // Four times the size: magnified glyphs would have sixteen times the blurred pixels.
  EXPECT_GT(full, 300);
  EXPECT_GT(largeFull, 14 * full);
  EXPECT_LT(largePartial, 6 * partial);

  large.BeginFrame(kBlue);
  large.OnSurface({-50, -50, 10, 10}, 1, [&] { large.Fill(kRed); });
  large.EndFrame();
  ExpectPixels(tall.Screenshot(), {{0, 99, kBlack},
                                   {0, 100, kRed},
                                   {39, 139, kRed},
                                   {40, 139, kBlue},
                                   {799, 499, kBlue},
                                   {799, 500, kBlack}});
}

// A growing text adds glyphs to its sheets in every frame, and in time empties the stalest sheet for new
// ones. Each frame still looks as a renderer that has never seen the earlier frames draws it, but for
// rounding: the glyphs lie elsewhere on its sheets.
TEST_F(CanvasTest, GlyphsAddedInLaterFramesLookAsInAFreshRenderer) {
  const auto draw = [](Canvas& on, double scale) {
    on.Text("0123#4567#89AB", {100, 50}, {.color = kGreen, .scale = scale});
    on.Text("0123#4567#89AB", {60, 30}, {.scale = scale / 3, .angle = 30});
  };
  int frame = 0;
  for (double scale = 0.5; scale < 20; scale *= 1.02) {
    draw(canvas, scale);
    const Image seen = Shoot();
    if (frame++ % 40 != 0 && scale * 1.02 < 20) continue;
    OffscreenRenderer freshRenderer{catalog, 200, 100};
    Canvas fresh{freshRenderer, catalog, typesetter, kDisplay};
    draw(fresh, scale);
    fresh.EndFrame();
    const Image expected = freshRenderer.Screenshot();
    ASSERT_EQ(seen.pixels.size(), expected.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < seen.pixels.size(); ++i) {
      differing += std::abs(seen.pixels[i] - expected.pixels[i]) > 1;
    }
    EXPECT_EQ(differing, 0) << "at scale " << scale;
  }
}

TEST_F(CanvasTest, OptionsSmoothHardEdgesAndTurnInterpolationOff) {
  const std::array<Vec2, 3> corners{{{0, 0}, {200, 70}, {0, 100}}};
  canvas.Fan(corners, kWhite);
  EXPECT_EQ(FullAndPartial(Shoot()).second, 0);
  renderer.Apply({.antiAliasing = 4});
  EXPECT_GT(FullAndPartial(renderer.Screenshot()).second, 100);

  canvas.Draw(kFlag, {100, 50}, {.scale = 10});
  EXPECT_GT(Shoot().At(99, 50).green, 80);
  renderer.Apply({.interpolation = false});
  ExpectPixels(renderer.Screenshot(), {{99, 50, kRed}});
}

// Each fitted sprite of the game, large and small, turned, tinted, added and laid over, as it is and drawn as
// its whole frame: the pictures are the same.
TEST(FittedSprites, LookAsTheirWholeFramesDo) {
  const Catalog& fitted = BakedData();
  Catalog whole = fitted;
  std::vector<Sprite> sprites;
  for (Catalog::SpriteEntry& entry : whole.sprites) {
    if (!entry.frames[0].outlines.empty()) sprites.push_back(entry.sprite);
    for (Catalog::Frame& frame : entry.frames) frame.outlines.clear();
  }
  ASSERT_GE(sprites.size(), 6);
  const auto shoot = [&](const Catalog& catalog, const GraphicsOptions& options) {
    OffscreenRenderer renderer{catalog, 640, 360};
    renderer.Apply(options);
    const Typesetter typesetter{catalog};
    Canvas canvas{renderer, catalog, typesetter, {640, 360}};
    canvas.BeginFrame({30, 40, 60});
    double x = 40;
    for (const Sprite sprite : sprites) {
      canvas.Draw(sprite, {x, 60}, {.scale = 1.3, .angle = 17, .blend = Blend::Additive});
      canvas.Draw(sprite, {x + 30, 150}, {.scale = {0.6, -1.1}, .angle = 200, .tint = kRed, .alpha = 0.7});
      canvas.Draw(sprite, {x, 230}, {.scale = 0.3, .angle = 95, .tint = kGreen, .blend = Blend::Additive});
      canvas.Draw(sprite, {x + 20, 300}, {.scale = 0.12, .angle = 300, .blend = Blend::Additive});
      canvas.Draw(sprite, {x + 40, 320},
                  {.scale = 2.4, .angle = 45.5, .alpha = 0.4, .blend = Blend::Additive});
      x += 100;
    }
    canvas.EndFrame();
    return renderer.Screenshot();
  };
  // The polygon's triangles interpolate the texture coordinates with other roundings than the box's, which
  // may move a smoothed pixel by a shade, or, unsmoothed, land a few pixels on the neighbouring texel.
  for (const GraphicsOptions options : {GraphicsOptions{}, GraphicsOptions{.antiAliasing = 4},
                                        GraphicsOptions{.antiAliasing = 2, .interpolation = false}}) {
    SCOPED_TRACE(options.antiAliasing);
    const Image seen = shoot(fitted, options);
    const Image expected = shoot(whole, options);
    ASSERT_EQ(seen.pixels.size(), expected.pixels.size());
    int shaded = 0;
    int differing = 0;
    for (std::size_t i = 0; i < seen.pixels.size(); i += 4) {
      int most = 0;
      for (std::size_t channel = i; channel < i + 4; ++channel)
        most = std::max(most, std::abs(seen.pixels[channel] - expected.pixels[channel]));
      shaded += most == 1;
      differing += most > 1;
    }
    EXPECT_LT(shaded, 200);
    EXPECT_LE(differing, options.interpolation ? 0 : 5);
  }
}

TEST_F(CanvasTest, ADamagedPageIsFatal) {
  std::filesystem::resize_file(catalog.pages[0].file, 60);
  canvas.Draw(kFlag, {20, 20});
  EXPECT_THROW(Shoot(), FatalError);
}

TEST_F(CanvasTest, BatchesWhatIsAlikeAndSkipsWhatCannotBeSeen) {
  NullRenderer counter;
  Canvas counted(counter, catalog, typesetter, kDisplay);
  for (const Vec2 nowhere : {Vec2{-500, 50}, Vec2{std::nan(""), 0}, Vec2{1e300, 1e300}}) {
    counted.Draw(kFlag, {50, 50});
    counted.Draw(kFlag, nowhere);
    counted.Text("unseen", nowhere, {});
    counted.Circle(nowhere, 50, kRed);
    counted.CircleOutline(nowhere, 50, 2, kRed);
    counted.RoundRectangle(Rect::Around(nowhere, 50, 50), kRed);
    counted.Line(nowhere, nowhere + Vec2{5, 5}, 2, kRed);
    counted.Draw(kFlag, {50, 50}, {.frame = std::nan(""), .blend = Blend::Additive});
  }
  counted.EndFrame();
  EXPECT_EQ(counter.batches, 1);
  EXPECT_EQ(counter.triangles, 12);
}

TEST_F(CanvasTest, ParticlesMoveChangeColourAndDie) {
  ParticleSystem particles;
  particles.Burst({.sprite = kFlag,
                   .middleColor = kGreen,
                   .size = {1, 1, -0.1},
                   .speed = {10, 10},
                   .lifeLow = 10,
                   .lifeHigh = 10},
                  {20, 50}, 3);
  for (int i = 0; i < 5; ++i) particles.Step();
  particles.Draw(canvas);
  ExpectPixels(Shoot(), {{74, 50, kGreen}, {66, 50, kBlack}, {81, 50, kBlack}});
  for (int i = 0; i < 4; ++i) particles.Step();
  EXPECT_EQ(particles.Count(), 3);
  particles.Step();
  EXPECT_EQ(particles.Count(), 0);
}

// The swarm keeps the order in which its particles came, the later on top, when earlier ones die before them.
TEST_F(CanvasTest, ParticlesOutliveTheirElderInTheOrderTheyCame) {
  ParticleSystem particles;
  const auto burst = [&](Color color, double life) {
    particles.Burst(
        {.sprite = kFlag, .firstColor = color, .lastColor = color, .lifeLow = life, .lifeHigh = life},
        {50, 50}, 1);
  };
  burst(kBlue, 1);
  burst(kRed, 10);
  burst(kGreen, 10);
  particles.Step();
  EXPECT_EQ(particles.Count(), 2);
  particles.Draw(canvas);
  // The green one lies on the red: its left half, red in the sprite, is black.
  ExpectPixels(Shoot(), {{42, 50, kBlack}, {58, 50, kGreen}});
}

// The particles of a burst share what their type gave them, and keep it when the type changes, when another
// burst of theirs dies out, and when what a burst that died out had goes to a new one.
TEST_F(CanvasTest, ParticlesKeepWhatTheirBurstGaveThem) {
  ParticleSystem particles;
  const auto burst = [&](Color color, double life, double x) {
    particles.Burst(
        {.sprite = kFlag, .firstColor = color, .lastColor = color, .lifeLow = life, .lifeHigh = life},
        {x, 50}, 1);
  };
  burst(kRed, 10, 30);
  burst(kRed, 1, 30);
  burst(kGreen, 1, 70);
  particles.Step();
  burst(kWhite, 10, 70);
  burst(kGreen, 10, 110);
  EXPECT_EQ(particles.Count(), 3);
  particles.Draw(canvas);
  // Red shows the sprite's red half, green its green half, white both.
  ExpectPixels(Shoot(), {{22, 50, kRed},
                         {38, 50, kBlack},
                         {62, 50, kRed},
                         {78, 50, kGreen},
                         {102, 50, kBlack},
                         {118, 50, kGreen}});
}

}  // namespace
}  // namespace engine
