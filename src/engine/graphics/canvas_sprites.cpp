#include <algorithm>
#include <cmath>

#include "engine/graphics/canvas_state.h"
#include "engine/storage/catalog.h"

namespace engine {
namespace {

// More copies than this of a sprite that is not a tile would be too small to make out.
constexpr double kMostCopies = 16384;
// Beyond this many patches in sight, a tile is drawn whole.
constexpr double kMostPatches = 65536;

const Catalog::Frame& FrameOf(const Catalog::SpriteEntry& entry, double frame) {
  const auto count = static_cast<double>(entry.frames.size());
  if (!(frame >= 0 && frame < count)) {
    frame = std::isfinite(frame) ? std::fmod(std::floor(frame), count) : 0;
    if (frame < 0) frame += count;
  }
  return entry.frames[static_cast<std::size_t>(frame)];
}

Paint PaintOf(const SpriteStyle& style) { return {style.tint, style.alpha, style.blend}; }

// `cell` takes the sprite's units, from its top left, to pixels.
void DrawFrame(Batcher& batcher, const Catalog& catalog, const Catalog::Frame& frame, const Transform& cell,
               const Rect* part, const Paint& paint) {
  const Catalog::Page& page = catalog.pages[frame.page];
  const Vec2 texel{(frame.right - frame.left) / frame.width, (frame.bottom - frame.top) / frame.height};
  // One texel of the empty gutter comes along, so that a turned sprite has no hard edge.
  const Vec2 margin = page.tile ? Vec2{} : texel;
  Rect shown{frame.left - margin.x, frame.top - margin.y, frame.right + margin.x, frame.bottom + margin.y};
  if (part) shown = Intersection(shown, *part);
  if (!HasArea(shown)) return;

  const auto u = [&](double x) { return (frame.x + (x - frame.left) / texel.x) / page.width; };
  const auto v = [&](double y) { return (frame.y + (y - frame.top) / texel.y) / page.height; };
  batcher.Draw(cell.Box(shown), paint, {TextureRef::Kind::Page, frame.page},
               Corners({u(shown.left), v(shown.top), u(shown.right), v(shown.bottom)}));
}

Transform CellOf(Sprite sprite, const Transform& toPixels, Vec2 at, const SpriteStyle& style) {
  Transform cell = toPixels.Placed(at, style.scale.x, style.scale.y, style.angle);
  cell.origin -= cell.Vector({static_cast<double>(sprite.originX), static_cast<double>(sprite.originY)});
  return cell;
}

// No part of the sprite is farther from its origin.
double Reach(Sprite sprite, const Scale& scale) {
  return std::max(sprite.originX, sprite.width - sprite.originX) * std::abs(scale.x) +
         std::max(sprite.originY, sprite.height - sprite.originY) * std::abs(scale.y);
}

// A mostly empty tile, only where it shows something: each patch in every copy of the tile in sight, with the
// texture coordinates that the whole would give it, counted from the first tile in sight. False if it is
// better drawn whole.
bool DrawPatches(Batcher& batcher, const Catalog::Page& page, TextureRef texture, const Transform& grid,
                 const Rect& span, const Paint& paint) {
  const Vec2 first{std::floor(span.left), std::floor(span.top)};
  const Vec2 count{std::ceil(span.right - first.x), std::ceil(span.bottom - first.y)};
  const auto patches = static_cast<double>(page.patches.size());
  if (patches == 0 || !(count.x * count.y * patches <= kMostPatches)) return false;
  const double width = page.width;
  const double height = page.height;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      for (const Catalog::Page::Patch& patch : page.patches) {
        const Rect uv{column + patch.x / width, row + patch.y / height,
                      column + (patch.x + patch.width) / width, row + (patch.y + patch.height) / height};
        const Rect place{first.x + uv.left, first.y + uv.top, first.x + uv.right, first.y + uv.bottom};
        batcher.Draw(grid.Box(place), paint, texture, Corners(uv));
      }
    }
  }
  return true;
}

}  // namespace

void Canvas::Draw(Sprite sprite, Vec2 at, const SpriteStyle& style) {
  State& s = *state_;
  if (!s.Near(at, Reach(sprite, style.scale))) return;
  if (const Catalog::SpriteEntry* entry = s.catalog.Find(sprite)) {
    DrawFrame(s.batcher, s.catalog, FrameOf(*entry, style.frame), CellOf(sprite, s.toPixels, at, style),
              nullptr, PaintOf(style));
  }
}

void Canvas::DrawPart(Sprite sprite, const Rect& part, Vec2 at, const SpriteStyle& style) {
  State& s = *state_;
  if (const Catalog::SpriteEntry* entry = s.catalog.Find(sprite)) {
    DrawFrame(s.batcher, s.catalog, FrameOf(*entry, style.frame), CellOf(sprite, s.toPixels, at, style),
              &part, PaintOf(style));
  }
}

void Canvas::DrawTiled(Sprite sprite, Vec2 offset, const SpriteStyle& style) {
  State& s = *state_;
  const Catalog::SpriteEntry* entry = s.catalog.Find(sprite);
  if (!entry || style.scale.x == 0 || style.scale.y == 0) return;
  const Catalog::Frame& frame = FrameOf(*entry, style.frame);
  const Transform cell = s.toPixels.Placed(offset, style.scale.x, style.scale.y, style.angle);
  const Transform grid = cell.Placed({}, sprite.width, sprite.height, 0);

  // What is in sight, counted in tiles from the first tile in sight: small numbers survive as floats.
  const Rect sight = s.batcher.CurrentTarget().clip;
  Quad tiles = grid.Inverse().Box(sight);
  const Rect span = BoundsOf(tiles);
  const Vec2 first{std::floor(span.left), std::floor(span.top)};
  const Catalog::Page& page = s.catalog.pages[frame.page];
  if (page.tile) {
    const TextureRef texture{TextureRef::Kind::Page, frame.page};
    if (DrawPatches(s.batcher, page, texture, grid, span, PaintOf(style))) return;
    for (Vec2& corner : tiles) corner -= first;
    s.batcher.Draw(Corners(sight), PaintOf(style), texture, tiles);
    return;
  }

  const Vec2 count{span.right - first.x, span.bottom - first.y};
  if (!(std::ceil(count.x) * std::ceil(count.y) <= kMostCopies)) return;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Transform copy{grid.Point({first.x + column, first.y + row}), cell.xAxis, cell.yAxis};
      DrawFrame(s.batcher, s.catalog, frame, copy, nullptr, PaintOf(style));
    }
  }
}

}  // namespace engine
