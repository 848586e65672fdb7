#include <gtest/gtest.h>

#include <fstream>

#include "driver/temporary_folder.h"
#include "engine/baked_data.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/offscreen_renderer.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Sprite kFlag{.id = 1, .width = 32, .height = 32, .originX = 16, .originY = 16, .frames = 1};
constexpr Sprite kTile{.id = 2, .width = 64, .height = 32, .frames = 1};
constexpr Sprite kSparseTile{.id = 3, .width = 64, .height = 64, .frames = 1};
constexpr Vec2 kDisplay{200, 100};

// An opaque tile of 64x32, red, green and white, which is also a flag; and a tile of 64x64, empty but for a
// white square of 2x2 at 40,8 and a faint texel at 63,63, whose patches hold both within the reach of
// smoothing.
Catalog FillCatalog(const std::filesystem::path& folder) {
  Image opaque{.width = 64, .height = 32};
  for (int i = 0; i < opaque.width * opaque.height; ++i) {
    const Color color = i % 64 < 16 ? kRed : i % 64 < 32 ? kGreen : Color{};
    opaque.pixels.insert(opaque.pixels.end(), {color.red, color.green, color.blue, 255});
  }
  SavePng(opaque, folder / "opaque.png");
  Image sparse{.width = 64, .height = 64, .pixels = std::vector<std::uint8_t>(std::size_t{64} * 64 * 4)};
  for (const int at : {8 * 64 + 40, 8 * 64 + 41, 9 * 64 + 40, 9 * 64 + 41}) {
    std::fill_n(&sparse.pixels[at * 4], 4, 255);
  }
  std::fill_n(&sparse.pixels[(64 * 64 - 1) * 4], 4, 40);
  SavePng(sparse, folder / "sparse.png");
  std::filesystem::copy(BakedData().regularFont, folder / "font");
  const auto file = [&](const std::string& name) {
    return name + " " + std::to_string(file_size(folder / name));
  };
  std::ofstream(folder / "index.txt") << "catalog 1\n"
                                      << "page " << file("opaque.png") << " test 64 32 0\n"
                                      << "page " << file("opaque.png") << " test 64 32 1\n"
                                      << "page " << file("sparse.png") << " test 64 64 1\n"
                                      << "patches 4 0 0 16 16 32 0 32 16 0 48 16 16 48 48 16 16\n"
                                      << "sprite flag 1 32 32 16 16 1 32 32\nframe 0 0 0 32 32 0 0\n"
                                      << "sprite tile 2 64 32 0 0 1 64 32\nframe 1 0 0 64 32 0 0\n"
                                      << "sprite sparse 3 64 64 0 0 1 64 64\nframe 2 0 0 64 64 0 0\n"
                                      << "fonts " << file("font") << ' ' << file("font") << "\nend\n";
  return Catalog::Load(folder);
}

class CheapFillTest : public testing::Test {
 protected:
  kelvoran::TemporaryFolder folder;
  Catalog catalog = FillCatalog(folder.Path());
  Typesetter typesetter{catalog};
  OffscreenRenderer renderer{catalog, 200, 100};
  Canvas canvas{renderer, catalog, typesetter, kDisplay};
};

// The cheaper ways to fill show the same picture as the plain ones, to a shade: a mostly empty tile drawn in
// patches, an opaque tile drawn without blending, and a black cover darkening what was drawn. Light added
// over a bright part is clipped at white before the cover darkens it, also where more is laid over it in the
// same batch.
TEST_F(CheapFillTest, ShowsTheSamePicture) {
  const std::vector<Catalog::Page::Patch> patches = catalog.pages[2].patches;
  const auto scene = [&](bool cheap) {
    catalog.pages[2].patches = cheap ? patches : std::vector<Catalog::Page::Patch>{};
    const View view{.left = 11.3, .top = -7.6, .width = 170, .height = 85, .angle = 8};
    canvas.BeginFrame({40, 80, 120});
    canvas.BeginWorldPass(view);
    canvas.DrawTiled(kTile, {3, 5}, {.scale = 0.6, .blend = cheap ? Blend::Opaque : Blend::Normal});
    canvas.DrawTiled(kSparseTile, {-20.5, 3.25}, {.scale = 1.3, .tint = kGreen});
    canvas.BeginScreenPass();
    canvas.Draw(kFlag, {30, 30}, {.alpha = 0.7});
    canvas.Circle({30, 30}, 12, {kRed, 1, Blend::Additive});
    canvas.Circle({36, 30}, 8, {kBlue, 0.5});
    canvas.Draw(kFlag, {70, 70}, {.tint = kRed, .blend = Blend::Additive});
    canvas.OnSurface({100, 0, 200, 100}, 0.5, [&] {
      canvas.Fill(kBlue);
      canvas.Circle({150, 20}, 10, {kBlue, 1, Blend::Additive});
    });
    if (cheap) {
      canvas.Darken(0.6);
    } else {
      canvas.Fill({kBlack, 0.6});
    }
    canvas.Circle({150, 50}, 20, {kRed, 1, Blend::Additive});
    canvas.EndFrame();
    return std::pair(renderer.RasteriseCounting(), renderer.Screenshot());
  };
  const auto [plainCounts, plain] = scene(false);
  const auto [cheapCounts, cheap] = scene(true);
  int differing = 0;
  for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
    EXPECT_LE(std::abs(plain.pixels[i] - cheap.pixels[i]), 2) << "at pixel " << i / 4;
    differing += plain.pixels[i] != cheap.pixels[i];
  }
  EXPECT_LT(differing, 2000);
  // The sparse tile's copies are patches now, and the cover is gone, less the ceilings over the added light
  // and the surface.
  EXPECT_LT(cheapCounts.fragments, plainCounts.fragments - 200 * 100 / 2 - 200 * 100 / 4);
  EXPECT_EQ(cheap.At(20, 80), plain.At(20, 80));

  // Clipped, or on a surface, the darkness is a cover.
  canvas.BeginFrame(kBlack);
  canvas.Clipped({0, 0, 100, 100}, [&] { canvas.Darken(1); });
  canvas.OnSurface({0, 0, 200, 100}, 1, [&] { canvas.Darken(1); });
  canvas.EndFrame();
  EXPECT_EQ(renderer.RasteriseCounting().fragments, 200 * 100 / 2 + 2 * 200 * 100);
}

}  // namespace
}  // namespace engine
