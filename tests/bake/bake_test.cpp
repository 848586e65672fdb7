/*
 * Runs the bake on small invented assets and checks the pages, outlines, sounds and index that
 * come out, along with the faults it reports. Tests on the Bake fixture write a manifest and
 * sources into a scratch folder, bake, load the Catalog and decode the PNG and Ogg files it names
 * to compare them with known values. The options belong to the fixture, so a test can change one
 * and bake again over the same cache. The manifest test and the first outline test need no files.
 * The last test edits a good index by hand to see it refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cmath>
#include <sstream>

#include "bake/data.h"
#include "bake/error.h"
#include "bake/image.h"
#include "bake/manifest.h"
#include "bake/outline.h"
#include "bake/wave.h"
#include "engine/fatal_error.h"
#include "engine/storage/catalog.h"

namespace bake {
namespace {

using engine::Catalog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The size is the viewBox's width and height in one string, such as "40 10". A sprite's frames lie
// side by side in one drawing, so that width covers two frames of 20.
std::string Svg(const std::string& size, const std::string& shapes) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + size + "'>" + shapes + "</svg>";
}

// A quarter of a second of what the expression plays.
std::string RecipeOf(const std::string& sound) {
  // With 0dbfs at 1, a level in a recipe is a fraction of full scale and can be compared directly
  // with a decoded peak. The include is where giLevel comes from.
  return "<CsoundSynthesizer>\n<CsInstruments>\nsr = 44100\nksmps = 1\n0dbfs = 1\n#include "
         "\"kit.inc\"\ninstr 1\nout " +
         sound + "\nendin\n</CsInstruments>\n<CsScore>\ni 1 0 0.25\n</CsScore>\n</CsoundSynthesizer>\n";
}

// A quarter of a second of one tone.
std::string Recipe(const std::string& level) { return RecipeOf("poscil:a(" + level + ", 440)"); }

Image LoadPng(const fs::path& file) {
  // libpng's simplified reader wants the version set before the first call. The format is set
  // between the two calls, which makes the second one convert whatever the file holds to RGBA.
  png_image png{.version = PNG_IMAGE_VERSION};
  EXPECT_TRUE(png_image_begin_read_from_file(&png, file.c_str()));
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means tightly packed rows, so Image must keep its pixels as four bytes each,
  // in the order r, g, b, a, without padding.
  EXPECT_TRUE(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr));
  return image;
}

Wave LoadOgg(const fs::path& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) throw Error("not an Ogg file");
  Wave wave{.rate = static_cast<int>(ov_info(&ogg, 0)->rate), .channels = ov_info(&ogg, 0)->channels};
  float** samples = nullptr;
  // The length counts samples per channel. It is 0 at the end and negative on an error, and the
  // loop stops at both.
  for (long length = 0; (length = ov_read_float(&ogg, &samples, 4096, nullptr)) > 0;) {
    // The decoder gives one array for each channel and Wave wants them interleaved. In stereo, i =
    // 5 reads channel 1, sample 2.
    for (long i = 0; i < length * wave.channels; ++i)
      wave.samples.push_back(samples[i % wave.channels][i / wave.channels]);
  }
  // This also closes the file that ov_fopen opened.
  ov_clear(&ogg);
  return wave;
}

// Widened to int so that a failed match prints numbers and not characters.
std::array<int, 4> Channels(const Pixel& pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

class Bake : public testing::Test {
 protected:
  Bake() {
    Source("fonts/OFL.txt", "licence");
    Source("sounds/kit.inc", "giLevel = 0.5\n");
  }

  void Source(const std::string& name, const std::string& text) { WriteFile(options.assets / name, text); }

  // The first check is an EXPECT because ASSERT cannot be used in a function that returns a value.
  // If the bake wrote no index, the load throws and ends the test.
  Catalog BakeAndLoad() {
    EXPECT_THAT(BakeData(options), IsEmpty());
    return Catalog::Load(options.output);
  }

  // Must stay declared before the options, since members are initialised in this order and the
  // paths below are built from it.
  ScratchFolder scratch;
  DataOptions options{.assets = scratch / "assets",
                      .output = scratch / "data",
                      .cache = scratch / "cache",
                      .fontFolder = FONT_FOLDER,
                      .soundFont = SOUND_FONT};
};

TEST(Manifest, NamesTheLineOfAFault) {
  // The number between the colons is the line, counted from 1 with headings and notes included. A
  // name must be unique across sections, and two different names must not share an id, as
  // costarring and liquid do.
  const std::pair<const char*, const char*> cases[] = {
      {"snd_A", ":1: an asset must be in a section"},
      {"[noises]", ":1: a section is"},
      {"[sounds]\nsnd_A\n[music]\nsnd_A loop", ":4: snd_A is named twice"},
      {"[sounds]\ncostarring\nliquid", ":3: liquid has the same id as costarring"},
      {"[sounds]\n../snd_A", ":2: '../snd_A' cannot name"},
      {"[sprites a]\n# note\nspr_A 10x10 5,5 1", ":3: a sprite is"},
      {"[sprites a]\nspr_A 10x1O 5,5 1 1", ":2: '1O' is not"},
      {"[sprites a]\nspr_A 10x10 5,5 0 1", ":2: size, frames and density"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ParseManifest(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
  }
}

// Whether sampling the frame at the point, bilinearly at mip level `level`, may read a texel that shows.
// Levels are made by joining squares of four, and texels beyond the frame repeat its edge.
bool MayShow(const Image& frame, int level, double x, double y) {
  const int block = 1 << level;
  // Clamping is done for each full-size texel, so a square partly or wholly outside the frame
  // repeats the nearest edge texels.
  const auto shows = [&](int column, int row) {
    for (int dy = 0; dy < block; ++dy) {
      for (int dx = 0; dx < block; ++dx) {
        const Pixel& pixel = frame.At(std::clamp(column * block + dx, 0, frame.width - 1),
                                      std::clamp(row * block + dy, 0, frame.height - 1));
        if (pixel.a != 0) return true;
      }
    }
    return false;
  };
  // Texel centres lie at halves, hence the shift. At level 1, x = 5 gives u = 2, exactly the
  // centre of column 2, which covers the frame's columns 4 and 5.
  const double u = x / block - 0.5;
  const double v = y / block - 0.5;
  const int column = static_cast<int>(std::floor(u));
  const int row = static_cast<int>(std::floor(v));
  for (const int c : {column, column + 1}) {
    for (const int r : {row, row + 1}) {
      const double weight = (1 - std::abs(u - c)) * (1 - std::abs(v - r));
      // A neighbour of weight 0 is not read. In the example above, column 3 weighs 1 - |2 - 3| = 0
      // and does not count.
      if (weight > 0 && shows(c, r)) return true;
    }
  }
  return false;
}

bool Inside(const std::vector<Corner>& polygon, double x, double y) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner a = polygon[i];
    const Corner b = polygon[(i + 1) % polygon.size()];
    // Holds for convex polygons whose corners run clockwise on screen, with y pointing down. The
    // small tolerance accepts points on an edge. A polygon without corners would accept every
    // point.
    if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < -1e-9) return false;
  }
  return true;
}

// A soft cone shining right from the frame's left edge, and one faint texel far from it.
TEST(Outline, HoldsEveryPointWhereALevelMayReadWhatShowsAndLittleMore) {
  Image cone(90, 50);
  for (int y = 0; y < cone.height; ++y) {
    for (int x = 0; x < cone.width - 2; ++x) {
      // The cone's half-height at x is 1 + 0.3x. At x = 20 it is 7: rows within 7 of the middle
      // get alpha 200, and those up to 8.4 get 3, a faint rim that the outline must still hold.
      const double across = std::abs(y + 0.5 - 25) / (1 + 0.3 * x);
      if (across < 1.2) cone.At(x, y).a = static_cast<std::uint8_t>(across < 1 ? 200 : 3);
    }
  }
  cone.At(80, 2).a = 1;
  for (const int levels : {0, 3}) {
    SCOPED_TRACE(levels);
    const std::vector<Corner> outline = FittedOutline(cone, levels, 12);
    // Checked first, and fatally, because Inside accepts everything when there are no corners.
    ASSERT_GE(outline.size(), 3);
    EXPECT_LE(outline.size(), 16);
    // The grid runs one texel past the frame on purpose. At x = -1 the clamped reads still find
    // the cone's left edge, so the outline has to reach the very margin that the corner check
    // below permits.
    for (double y = -1; y <= cone.height + 1; y += 0.25) {
      for (double x = -1; x <= cone.width + 1; x += 0.25) {
        for (int level = 0; level <= levels; ++level) {
          if (MayShow(cone, level, x, y)) {
            ASSERT_TRUE(Inside(outline, x, y)) << x << "," << y << " at " << level;
          }
        }
      }
    }
    for (const Corner corner : outline) {
      EXPECT_TRUE(corner.x >= -1 && corner.x <= cone.width + 1 && corner.y >= -1 &&
                  corner.y <= cone.height + 1);
    }
  }
  // Without the faint texel the cone's outline leaves out a third of the box.
  cone.At(80, 2).a = 0;
  // 92 by 52 is the 90 by 50 frame with the permitted margin of one on each side.
  EXPECT_LT(AreaOf(FittedOutline(cone, 0, 12)), 0.7 * 92 * 52);
}

TEST_F(Bake, TrimsAndPremultipliesFramesAndKeepsTilesWhole) {
  // The fields are size, origin, frames and density. At density 2 the icon's frames are 40 by 20
  // pixels, cut from a drawing 40 units wide.
  Source("manifest.txt", "[sprites a]\nspr_AppIcon 20x10 3,-4 2 2\nspr_Tile 16x16 0,0 1 0.5 tile\n");
  Source("sprites/a/spr_AppIcon.svg", Svg("40 10",
                                          "<rect x='5' y='2' width='4' height='3' fill='red' opacity='.5'/>"
                                          "<rect x='20' width='20' height='10' fill='blue'/>"));
  Source("sprites/a/spr_Tile.svg", Svg("16 16", "<rect width='4' height='4'/>"));
  const Catalog catalog = BakeAndLoad();

  const engine::Sprite sprite{AssetId("spr_AppIcon"), 20, 10, 3, -4, 2};
  const Catalog::SpriteEntry* entry = catalog.Find(sprite);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->sprite, sprite);
  const Catalog::Frame& red = entry->frames[0];
  const Catalog::Frame& blue = entry->frames[1];
  // The red rectangle spans 5 to 9 and 2 to 5. Trimming keeps one clear pixel around it, half a
  // unit at density 2, which gives 4.5 to 9.5 and 1.5 to 5.5. Blue fills its frame and gets no
  // border.
  EXPECT_THAT((std::array{red.left, red.top, red.right, red.bottom}), ElementsAre(4.5, 1.5, 9.5, 5.5));
  EXPECT_THAT((std::array{blue.left, blue.top, blue.right, blue.bottom}), ElementsAre(0, 0, 20, 10));

  const Image page = LoadPng(catalog.pages[red.page].file);
  EXPECT_THAT(Channels(page.At(red.x, red.y)), ElementsAre(0, 0, 0, 0));
  // One pixel in from the clear corner, half-opaque red is stored multiplied by its alpha, as 128
  // and not 255.
  EXPECT_THAT(Channels(page.At(red.x + 1, red.y + 1)), ElementsAre(128, 0, 0, 128));
  EXPECT_THAT(Channels(page.At(blue.x, blue.y)), ElementsAre(0, 0, 255, 255));
  // The icon is neither trimmed nor premultiplied: pixel (10, 4) is unit (5, 2), the rectangle's
  // corner, in full red at alpha 128.
  EXPECT_THAT(Channels(LoadPng(catalog.icon).At(10, 4)), ElementsAre(255, 0, 0, 128));

  const Catalog::Page& tile = catalog.pages[catalog.sprites[1].frames[0].page];
  EXPECT_TRUE(tile.tile);
  // 16 units at density 0.5 make 8 pixels. The drawing covers a corner of 4 units, so trimming
  // would have made the page narrower.
  EXPECT_EQ(LoadPng(tile.file).width, 8);
  EXPECT_THAT(tile.patches, IsEmpty());
}

// A mostly empty tile is drawn only near what it shows, as far as smoothing reaches, round its edges too.
TEST_F(Bake, CutsAMostlyEmptyTileIntoPatches) {
  Source("manifest.txt", "[sprites a]\nspr_Stars 64x64 0,0 1 1 tile\nspr_Fuller 64x64 0,0 1 1 tile\n");
  Source("sprites/a/spr_Stars.svg", Svg("64 64", "<rect x='62' y='30' width='1' height='1' fill='white'/>"));
  // The second dot lies in the middle of another cell, which makes five cells of the tile's
  // sixteen.
  Source("sprites/a/spr_Fuller.svg", Svg("64 64",
                                         "<rect x='62' y='30' width='1' height='1' fill='white'/>"
                                         "<rect x='24' y='24' width='1' height='1' fill='white'/>"));
  const Catalog catalog = BakeAndLoad();
  std::vector<std::array<int, 4>> boxes;
  for (const auto& [x, y, width, height] : catalog.pages[0].patches) boxes.push_back({x, y, width, height});
  // The dot at (62, 30) lies in the cell at (48, 16), two pixels from the tile's right edge and
  // from the cell's bottom at 32. Smoothing carries it into the row below and, since a tile
  // repeats, round the edge into column 0.
  EXPECT_THAT(boxes, ElementsAre(std::array{0, 16, 16, 16}, std::array{48, 16, 16, 16},
                                 std::array{0, 32, 16, 16}, std::array{48, 32, 16, 16}));
  // More than a quarter of its cells.
  EXPECT_THAT(catalog.pages[1].patches, IsEmpty());
}

TEST_F(Bake, SpillsOntoMorePagesAndKeepsFramesApart) {
  Source("manifest.txt", "[sprites a]\nspr_Big 901x901 0,0 5 1\nspr_Small 61x33 0,0 40 1\n");
  Source("sprites/a/spr_Big.svg", Svg("4505 901", "<rect width='4505' height='901'/>"));
  Source("sprites/a/spr_Small.svg", Svg("2440 33", "<rect width='2440' height='33'/>"));
  const Catalog catalog = BakeAndLoad();
  EXPECT_EQ(catalog.pages.size(), 2);

  // At the smallest level one texel joins a square this wide, so frames standing closer could mix
  // there.
  constexpr int kGap = 1 << Catalog::kAtlasMipLevels;
  const auto before = [](const Catalog::Frame& a, const Catalog::Frame& b) {
    return a.x + a.width + kGap <= b.x || a.y + a.height + kGap <= b.y;
  };
  std::vector<Catalog::Frame> placed;
  for (const Catalog::SpriteEntry& sprite : catalog.sprites) {
    for (const Catalog::Frame& frame : sprite.frames) {
      for (const Catalog::Frame& other : placed) {
        // Two frames on one page must be a full gap apart along at least one axis. The list holds
        // the frames seen so far, so a pair is compared once.
        EXPECT_TRUE(frame.page != other.page || before(frame, other) || before(other, frame));
      }
      placed.push_back(frame);
    }
  }
}

TEST_F(Bake, RejectsFaultyAssetsOrDraftsStandIns) {
  Source("manifest.txt",
         "[sprites a]\nspr_Empty 10x10 0,0 2 1\nspr_Missing 10x10 0,0 3 1\nspr_Short 10x10 0,0 2 1\n"
         "[sounds]\nsnd_Broken\nsnd_Limited\nsnd_Loud\nsnd_Silent\n[music]\nmus_Limited\nmus_Missing loop\n");
  // Two frames are declared and the first alone is drawn. Frames count from 0, so the fault names
  // frame 1.
  Source("sprites/a/spr_Empty.svg", Svg("20 10", "<rect width='10' height='10'/>"));
  Source("sprites/a/spr_Short.svg", Svg("10 10", "<rect width='10' height='10'/>"));
  // The manifest puts this sprite in group a, so the file in folder b causes two faults: one
  // missing in a, one unknown in b.
  Source("sprites/b/spr_Missing.svg", Svg("30 10", "<rect width='30' height='10'/>"));
  Source("sounds/snd_Broken.csd", Recipe("("));
  Source("sounds/snd_Loud.csd", Recipe("1.2"));
  // Held flat at its crests, as though a limiter had caught it: under full scale, and still clipped.
  Source("sounds/snd_Limited.csd", RecipeOf("limit(poscil:a(0.9, 440), -0.6, 0.6)"));
  Source("music/mus_Limited.csd", RecipeOf("limit(poscil:a(2, 440), -1, 1)"));
  Source("sprites/a/spr_Empty.png", "drawn elsewhere");
  Source("sounds/snd_Loud.wav", "recorded elsewhere");
  // Hidden files are skipped. The list below is exact in number and order, so a report about this
  // one would fail the test.
  Source("sprites/a/.spr_Empty.svg.swp", "an editor's own");
  Source("sounds/snd_Silent.csd", Recipe("0.0001"));
  // Faults come in the order of their paths, with music before sounds before sprites, and not in
  // the order of the manifest.
  const auto faults = ElementsAre(
      HasSubstr("mus_Limited.csd: is clipped"), HasSubstr("mus_Missing.abc: is missing"),
      HasSubstr("snd_Broken.csd: csound failed"), HasSubstr("snd_Limited.csd: is clipped"),
      HasSubstr("snd_Loud.csd: is clipped"),
      HasSubstr("snd_Loud.wav: is of a kind that the bake does not read"),
      HasSubstr("snd_Silent.csd: is silent"),
      HasSubstr("spr_Empty.png: is of a kind that the bake does not read"),
      HasSubstr("spr_Empty.svg: frame 1 is empty"), HasSubstr("a/spr_Missing.svg: is missing"),
      HasSubstr("spr_Short.svg: has the wrong size"), HasSubstr("b/spr_Missing.svg: is not in the manifest"));

  EXPECT_THAT(BakeData(options), faults);
  // A fault stops an ordinary bake before it leaves any output.
  EXPECT_FALSE(fs::exists(options.output));

  // A draft reports the same faults and still writes a catalog that loads. The missing sprite gets
  // its three declared frames.
  options.draft = true;
  EXPECT_THAT(BakeData(options), faults);
  const Catalog catalog = Catalog::Load(options.output);
  EXPECT_EQ(catalog.sprites.at(1).frames.size(), 3);
  EXPECT_GT(Peak(LoadOgg(catalog.sounds.at(3).file)), 0.05);
  EXPECT_NEAR(catalog.sounds.at(3).peak, Peak(LoadOgg(catalog.sounds.at(3).file)), 1e-6);
}

TEST_F(Bake, LoopsMusicAtTheBarLineWithItsTailFoldedIn) {
  // Two bars of two seconds and one of four. Only the ringing of the last note can sound in the first.
  const std::string score =
      "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nz4 | C4 | [Q:1/4=60] z2 G2 |\n";
  Source("manifest.txt", "[music]\nmus_Loop loop\nmus_Once\nmus_Rest loop\n");
  Source("music/mus_Loop.abc", score);
  Source("music/mus_Once.abc", score);
  Source("music/mus_Rest.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC z3 |\n");
  const Catalog catalog = BakeAndLoad();

  const auto opening = [](Wave wave) {
    // This counts interleaved samples, so a stereo wave keeps its first half second, well inside
    // the opening bar of rest. The wave is taken by value and the caller's copy stays whole.
    wave.samples.resize(wave.rate);
    return Peak(wave);
  };
  const Wave loop = LoadOgg(catalog.sounds[0].file);
  EXPECT_EQ(loop.channels, 2);
  // At 120 beats a minute the first two bars last 2 seconds each, and at 60 the third lasts 4.
  EXPECT_NEAR(loop.Seconds(), 8, 0.002);
  EXPECT_NEAR(catalog.sounds[0].seconds, loop.Seconds(), 1e-5);
  // The score opens with a rest, so what is heard here is the last note's ringing, folded round to
  // the start. Played once, the same score opens silent and runs on past 8 seconds.
  EXPECT_GT(opening(loop), 0.02);
  EXPECT_LT(opening(LoadOgg(catalog.sounds[1].file)), 0.001);
  EXPECT_GT(catalog.sounds[1].seconds, 8.2);
  // The note ends after half a second, but the rests count too: four beats at 120 make 2 seconds.
  EXPECT_EQ(catalog.sounds[2].seconds, 2);
}

TEST_F(Bake, LevelsMusicButNotEffects) {
  Source("manifest.txt", "[sounds]\nsnd_Soft\n[music]\nmus_Soft\nmus_Loud\n");
  Source("sounds/snd_Soft.csd", Recipe("0.02"));
  Source("music/mus_Soft.csd", Recipe("0.02"));
  Source("music/mus_Loud.csd", Recipe("0.9"));
  const Catalog catalog = BakeAndLoad();
  EXPECT_NEAR(Peak(LoadOgg(catalog.sounds[0].file)), 0.02, 0.005);
  // The two recipes peak at 0.02 and 0.9, yet both must come out at the same level.
  EXPECT_NEAR(Peak(LoadOgg(catalog.sounds[1].file)), Peak(LoadOgg(catalog.sounds[2].file)), 0.01);
  // The index gives each sound's loudest sample as it is decoded, for the mixer.
  for (const Catalog::SoundEntry& sound : catalog.sounds)
    EXPECT_NEAR(sound.peak, Peak(LoadOgg(sound.file)), 1e-6) << sound.name;
}

TEST_F(Bake, RemakesWhatChangedAndNothingElse) {
  Source("manifest.txt", "[sounds]\nsnd_A\n[music]\nmus_A\n");
  Source("sounds/snd_A.csd", Recipe("giLevel"));
  Source("music/mus_A.abc", "X:1\nM:4/4\nL:1/4\nK:C\nC4 |\n");
  EXPECT_NEAR(Peak(LoadOgg(BakeAndLoad().sounds[0].file)), 0.5, 0.05);

  // Without its instruments the tune can only come from the cache.
  options.soundFont = scratch / "gone" / options.soundFont.filename();
  // A fresh output folder, so nothing from the first bake's output can pass for a result of the
  // second.
  options.output = scratch / "other";
  // The recipe itself is untouched. The sound must be remade because a file it includes has
  // changed.
  Source("sounds/kit.inc", "giLevel = 0.1\n");
  EXPECT_NEAR(Peak(LoadOgg(BakeAndLoad().sounds[0].file)), 0.1, 0.02);
}

TEST_F(Bake, FitsOnlyTheSpritesThatAskAndGivesTheirOutlinesInUnits) {
  Source("manifest.txt", "[sprites a]\nspr_A 40x20 0,0 1 2 fitted\nspr_B 40x20 0,0 1 2\n");
  // Both sprites share one drawing, so the word "fitted" is the sole cause of any difference.
  for (const char* name : {"spr_A", "spr_B"}) {
    Source("sprites/a/" + std::string(name) + ".svg", Svg("40 20", "<path d='M0 10 40 0V20Z'/>"));
  }
  const Catalog catalog = BakeAndLoad();
  const Catalog::Frame& fitted = catalog.sprites[0].frames[0];
  EXPECT_TRUE(catalog.sprites[1].frames[0].outlines.empty());
  // One for each level that a page keeps, and one more.
  ASSERT_EQ(fitted.outlines.size(), Catalog::kAtlasMipLevels + 2);
  double area = 0;
  for (const std::vector<engine::Vec2>& outline : fitted.outlines) {
    std::vector<Corner> corners;
    for (const engine::Vec2 corner : outline) {
      // Half a unit is one pixel at density 2, the margin an outline may take beyond its frame.
      EXPECT_TRUE(corner.x >= fitted.left - 0.5 && corner.x <= fitted.right + 0.5) << corner.x;
      EXPECT_TRUE(corner.y >= fitted.top - 0.5 && corner.y <= fitted.bottom + 0.5) << corner.y;
      corners.push_back({corner.x, corner.y});
    }
    // The triangle's tip and its far edge, in outlines that only grow with the level.
    EXPECT_TRUE(Inside(corners, 0.2, 10));
    EXPECT_TRUE(Inside(corners, 39.8, 0.2));
    EXPECT_TRUE(Inside(corners, 39.8, 19.8));
    // A coarser level reads further around a point, so its outline may not be smaller than the one
    // before.
    EXPECT_GE(AreaOf(corners), area);
    area = AreaOf(corners);
    if (&outline == &fitted.outlines.front()) {
      // The triangle fills 400 of the 800 square units. The bound of 560 leaves some room and
      // still rules out a plain box.
      EXPECT_LT(area, 0.7 * 40 * 20);
    }
  }
}

TEST_F(Bake, CatalogRefusesMissingOrDamagedData) {
  Source("manifest.txt", "[sprites a]\nspr_A 10x10 0,0 1 1 fitted\n");
  Source("sprites/a/spr_A.svg", Svg("10 10", "<rect width='10' height='10'/>"));
  const fs::path page = BakeAndLoad().pages[0].file;
  const auto load = [&] { Catalog::Load(options.output); };
  const auto refuses = [](const char* why) { return ThrowsMessage<engine::FatalError>(HasSubstr(why)); };

  const fs::path indexFile = options.output / "index.txt";
  const std::string index = ReadFile(indexFile);
  // Tries each cut except the one that drops just the last character.
  for (std::size_t length = 0; length + 1 < index.size(); ++length) {
    WriteFile(indexFile, index.substr(0, length));
    EXPECT_THROW(load(), engine::FatalError) << length;
  }
  // The sprite has a single frame, so an entry numbered 1 is out of place. The edit is made on a
  // copy, which keeps the good index for the next fault.
  WriteFile(indexFile, std::string(index).replace(index.find("frame 0"), 7, "frame 1"));
  EXPECT_THAT(load, refuses("index.txt is damaged"));
  // An outline of a frame that is not there, of a level out of turn, or one that strays beyond the frame.
  const std::string outline = "outline " + std::to_string(AssetId("spr_A")) + " ";
  const std::string end = "\nend";
  // The numbers are frame, level, corner count and the corners. The first record gives level 0 a
  // second time. The second puts a corner at x 50, far outside a frame 10 wide.
  for (const std::string& fault : {outline + "0 0 3 0 0 5 0 0 5", outline + "0 5 3 0 0 50 0 0 5"}) {
    WriteFile(indexFile, std::string(index).replace(index.rfind(end), end.size(), "\n" + fault + end));
    EXPECT_THAT(load, refuses("index.txt is damaged")) << fault;
  }
  // Replaces the frame number of an existing outline, 0, with 1.
  WriteFile(indexFile, std::string(index).replace(index.find(outline), outline.size() + 1, outline + "1"));
  EXPECT_THAT(load, refuses("index.txt is damaged"));
  // A sound, which stands in the page's file, with a loudest sample that is missing, out of range or no
  // number.
  std::istringstream pageLine(index.substr(index.find("page ")));
  std::string record, pageFile, pageSize;
  pageLine >> record >> pageFile >> pageSize;
  const auto withSound = [&](const std::string& peak) {
    // Names the page's file with its true size, so the checks on the file pass and the peak is
    // left as the one thing that can be wrong.
    const std::string sound = "sound snd_A 7 " + pageFile + " " + pageSize + " 1.5 0 0 " + peak;
    WriteFile(indexFile, std::string(index).replace(index.rfind(end), end.size(), "\n" + sound + end));
  };
  // Loads a valid record first, which shows that the refusals below are due to the peak.
  withSound("0.25");
  EXPECT_EQ(Catalog::Load(options.output).sounds.at(0).peak, 0.25);
  // "nan" needs its own case because it compares false with both limits, so a test for too low or
  // too high would let it through.
  for (const std::string peak : {"", "1.5", "-0.25", "nan"}) {
    withSound(peak);
    EXPECT_THAT(load, refuses("index.txt is damaged")) << peak;
  }
  // The good index has to be back before the page is damaged, or the load would fail on the index
  // instead.
  WriteFile(indexFile, index);
  WriteFile(page, "cut");
  EXPECT_THAT(load, refuses("a-0.png is damaged"));
  fs::remove(page);
  EXPECT_THAT(load, refuses("a-0.png is missing"));
}

}  // namespace
}  // namespace bake
