/*
 * Turns a sprite's drawing into a strip of trimmed frames, by way of the cache. BakeStrip digests
 * what the pixels depend on, and hands the cache that digest with a function that renders, cuts
 * and serializes. The cache deals in plain bytes, so a baked strip is always built by Deserialize,
 * which must mirror Serialize. StandInStrip fills the same structure with no drawing at all.
 */
#include "bake/strip.h"

#include <algorithm>
#include <sstream>

#include "bake/error.h"
#include "bake/svg.h"

namespace bake {
namespace {

// Raise this with any change that turns the same drawing into other pixels.
constexpr int kRevision = 1;

// One clear pixel stays round the picture, so that its outline is smooth when it is turned or enlarged.
Rect WithMargin(const Rect& area, const Image& cell) {
  // The margin stops at the cell's edge: in a cell 16 wide, a picture 10 wide at x 5 keeps 4 to
  // 16, and one at x 0 keeps 0 to 11.
  const int left = std::max(area.x - 1, 0);
  const int top = std::max(area.y - 1, 0);
  return {left, top, std::min(area.x + area.width + 1, cell.width) - left,
          std::min(area.y + area.height + 1, cell.height) - top};
}

std::vector<Strip::Frame> CutFrames(const Image& whole, const SpriteLine& sprite) {
  std::vector<Strip::Frame> frames;
  for (int i = 0; i < sprite.frames; ++i) {
    const Image cell = Crop(whole, {i * sprite.PixelWidth(), 0, sprite.PixelWidth(), whole.height});
    const Rect visible = VisibleArea(cell);
    if (visible.width == 0) throw Error("frame " + std::to_string(i) + " is empty");
    const Rect kept = sprite.tile ? Rect{0, 0, cell.width, cell.height} : WithMargin(visible, cell);
    frames.push_back({kept.x, kept.y, Crop(cell, kept)});
  }
  return frames;
}

// Each frame is its Rect and then its pixels, as they lie in memory, with no count in front. A
// change to this layout or to either type needs a new kRevision, or bytes cached earlier would be
// misread.
std::string Serialize(const std::vector<Strip::Frame>& frames) {
  std::string bytes;
  for (const auto& [left, top, image] : frames) {
    const Rect area{left, top, image.width, image.height};
    bytes.append(reinterpret_cast<const char*>(&area), sizeof area);
    bytes.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel));
  }
  return bytes;
}

std::vector<Strip::Frame> Deserialize(std::string bytes) {
  std::istringstream in(std::move(bytes));
  std::vector<Strip::Frame> frames;
  // The frames end where no whole Rect is left to read.
  for (Rect area; in.read(reinterpret_cast<char*>(&area), sizeof area);) {
    Image image(area.width, area.height);
    in.read(reinterpret_cast<char*>(image.pixels.data()),
            std::ssize(image.pixels) * std::streamsize{sizeof(Pixel)});
    frames.push_back({area.x, area.y, std::move(image)});
  }
  return frames;
}

}  // namespace

Strip BakeStrip(const SpriteLine& sprite, const std::string& svg, const Cache& cache) {
  // The limit is for one cell; the strip of all frames may be wider.
  if (std::max(sprite.PixelWidth(), sprite.PixelHeight()) > kMaxPageSize) {
    throw Error("is over " + std::to_string(kMaxPageSize) + " pixels a side at this density");
  }
  // Whatever else comes to affect the pixels must go in here too, or the cache would give back old
  // frames. The spaces keep 1 and 12 apart from 11 and 2.
  std::ostringstream ingredients;
  ingredients << "strip " << kRevision << ' ' << sprite.width << ' ' << sprite.height << ' ' << sprite.frames
              << ' ' << sprite.PixelWidth() << ' ' << sprite.PixelHeight() << ' ' << sprite.tile << ' '
              << svg;
  const std::string digest = Digest(ingredients.view());
  const auto render = [&] { return Serialize(CutFrames(RenderSvg(svg, sprite), sprite)); };
  return {.digest = digest,
          .cellWidth = sprite.PixelWidth(),
          .cellHeight = sprite.PixelHeight(),
          .frames = Deserialize(cache.Fetch(digest, render))};
}

Strip StandInStrip(const SpriteLine& sprite) {
  constexpr int kSide = 32;
  Image box(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool edge = std::min(x, y) == 0 || std::max(x, y) == kSide - 1;
      // Colours are premultiplied, as RenderSvg leaves them: 64 with an alpha of 64 is full
      // magenta at a quarter of its opacity.
      box.At(x, y) = edge ? Pixel{255, 0, 255, 255} : Pixel{64, 0, 64, 64};
    }
  }
  return {.digest = "stand-in",
          .cellWidth = kSide,
          .cellHeight = kSide,
          .frames = std::vector<Strip::Frame>(sprite.frames, {.image = box})};
}

}  // namespace bake
