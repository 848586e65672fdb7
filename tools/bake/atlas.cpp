#include "bake/atlas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/storage/catalog.h"

namespace bake {
namespace {

// Raise this with any change that paints the same layout differently.
constexpr int kRevision = 2;

// Frames start on a grid of blocks and keep a block apart, so that even in the smallest mipmap, where a block
// is one texel, none runs into its neighbour.
constexpr int kBlock = 1 << engine::Catalog::kAtlasMipLevels;

constexpr int Blocks(int pixels, int block = kBlock) { return (pixels + block - 1) / block; }

// The free space of a page, as the depth to which each column of blocks is filled.
class Skyline {
 public:
  // Takes the highest place that the image fits, and gives its corner in pixels.
  std::optional<std::pair<int, int>> Take(const Image& image) {
    const int width = Blocks(image.width) + 1;
    const int height = Blocks(image.height) + 1;
    int bestX = 0;
    int bestY = kSide;
    for (int x = 0; x + width <= kSide; ++x) {
      const int y = *std::max_element(filled.begin() + x, filled.begin() + x + width);
      if (y < bestY) std::tie(bestX, bestY) = std::pair(x, y);
    }
    if (bestY + height > kSide) return std::nullopt;
    std::fill_n(filled.begin() + bestX, width, bestY + height);
    return std::pair(bestX * kBlock, bestY * kBlock);
  }

 private:
  static constexpr int kSide = Blocks(kMaxPageSize) + 1;  // the last gap may lie outside the page
  std::vector<int> filled = std::vector<int>(kSide);
};

const Image& ImageOf(const Atlas::Placement& placement, const std::vector<Strip>& strips) {
  return strips[placement.sprite].frames[placement.frame].image;
}

// Places as many of the waiting frames as fit, and leaves the rest waiting.
void FillPage(Atlas::Page& page, std::vector<Atlas::Placement>& waiting, const std::vector<Strip>& strips) {
  Skyline skyline;
  std::vector<Atlas::Placement> rest;
  for (Atlas::Placement placement : waiting) {
    const Image& image = ImageOf(placement, strips);
    const auto corner = skyline.Take(image);
    if (!corner) {
      rest.push_back(placement);
      continue;
    }
    std::tie(placement.x, placement.y) = *corner;
    page.placements.push_back(placement);
    page.width = std::max(page.width, placement.x + Blocks(image.width) * kBlock);
    page.height = std::max(page.height, placement.y + Blocks(image.height) * kBlock);
  }
  waiting = std::move(rest);
}

// A mostly empty tile is cut into cells of this many pixels a side, of which those near anything shown are
// drawn. Near is within the reach of a smoothed sample of the tile or of its first two halvings.
constexpr int kPatchCell = 16;
constexpr int kPatchReach = 4;
// Past this share of its cells, a tile is drawn whole.
constexpr double kMostPatched = 0.25;

std::vector<Rect> PatchesOf(const Image& tile) {
  const int columns = Blocks(tile.width, kPatchCell);
  const int rows = Blocks(tile.height, kPatchCell);
  // The tile repeats, so the reach wraps round its edges.
  const auto cell = [](int at, int size) { return (at % size + size) % size / kPatchCell; };
  std::vector<bool> near(static_cast<std::size_t>(columns) * rows);
  for (int y = 0; y < tile.height; ++y) {
    for (int x = 0; x < tile.width; ++x) {
      const Pixel& texel = tile.At(x, y);
      if ((texel.r | texel.g | texel.b | texel.a) == 0) continue;
      // The reach is shorter than a cell, so its ends and middle meet every cell that it does.
      for (const int dy : {-kPatchReach, 0, kPatchReach}) {
        for (const int dx : {-kPatchReach, 0, kPatchReach}) {
          near[static_cast<std::size_t>(cell(y + dy, tile.height)) * columns + cell(x + dx, tile.width)] =
              true;
        }
      }
    }
  }
  if (static_cast<double>(std::ranges::count(near, true)) > kMostPatched * static_cast<double>(near.size()))
    return {};

  // Neighbours in a row go together.
  std::vector<Rect> patches;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!near[static_cast<std::size_t>(row) * columns + column]) continue;
      int end = column + 1;
      while (end < columns && near[static_cast<std::size_t>(row) * columns + end]) ++end;
      const int x = column * kPatchCell;
      const int y = row * kPatchCell;
      patches.push_back(
          {x, y, std::min(end * kPatchCell, tile.width) - x, std::min(kPatchCell, tile.height - y)});
      column = end;
    }
  }
  return patches;
}

// The outermost pixels are repeated once, so that a frame painted up to its edge does not fade there.
void Paint(Image& page, const Image& image, int left, int top) {
  for (int y = std::max(top - 1, 0); y <= std::min(top + image.height, page.height - 1); ++y) {
    for (int x = std::max(left - 1, 0); x <= std::min(left + image.width, page.width - 1); ++x) {
      page.At(x, y) =
          image.At(std::clamp(x - left, 0, image.width - 1), std::clamp(y - top, 0, image.height - 1));
    }
  }
}

}  // namespace

Atlas LayOutAtlas(const std::vector<SpriteLine>& sprites, const std::vector<Strip>& strips) {
  Atlas atlas;
  std::map<std::string, std::vector<Atlas::Placement>> groups;
  for (int i = 0; i < std::ssize(sprites); ++i) {
    for (int frame = 0; frame < sprites[i].frames; ++frame) {
      const Atlas::Placement placement{.sprite = i, .frame = frame};
      if (!sprites[i].tile) {
        groups[sprites[i].group].push_back(placement);
        continue;
      }
      atlas.pages.push_back({.name = sprites[i].name + "-" + std::to_string(frame),
                             .group = sprites[i].group,
                             .width = strips[i].cellWidth,
                             .height = strips[i].cellHeight,
                             .tile = true,
                             .placements = {placement},
                             .patches = PatchesOf(ImageOf(placement, strips))});
    }
  }

  for (auto& [group, waiting] : groups) {
    std::ranges::stable_sort(waiting, std::greater(), [&](const Atlas::Placement& placement) {
      return ImageOf(placement, strips).height;
    });
    for (int number = 0; !waiting.empty(); ++number) {
      atlas.pages.push_back({.name = group + "-" + std::to_string(number), .group = group});
      FillPage(atlas.pages.back(), waiting, strips);
    }
  }
  return atlas;
}

std::string BakePage(const Atlas::Page& page, const std::vector<Strip>& strips, const Cache& cache) {
  std::ostringstream ingredients;
  ingredients << "page " << kRevision << ' ' << page.width << ' ' << page.height;
  for (const auto& [sprite, frame, x, y] : page.placements) {
    ingredients << ' ' << strips[sprite].digest << ' ' << frame << ' ' << x << ' ' << y;
  }
  return cache.Fetch(ingredients.view(), [&] {
    Image image(page.width, page.height);
    for (const Atlas::Placement& placement : page.placements) {
      Paint(image, ImageOf(placement, strips), placement.x, placement.y);
    }
    DropFinestBit(image);
    return EncodePng(image);
  });
}

}  // namespace bake
