#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/canvas_state.h"
#include "engine/storage/catalog.h"

namespace engine {
namespace {

// More copies than this of a sprite that is not a tile would be too small to make out.
constexpr double kMostCopies = 16384;
// Beyond this many patches in sight, a tile is drawn whole.
constexpr double kMostPatches = 65536;
// Of a fitted frame's outline, which the catalog keeps far below this.
constexpr std::size_t kMostCorners = 64;
// A driver may take a pixel to span more texels than it does, by up to a square root of two along a diagonal,
// which the renderer's bias toward the finer level all but makes up for.
constexpr double kLevelSlack = 1.2;

const Catalog::Frame& FrameOf(const Catalog::SpriteEntry& entry, double frame) {
  const auto count = static_cast<double>(entry.frames.size());
  if (!(frame >= 0 && frame < count)) {
    frame = std::isfinite(frame) ? std::fmod(std::floor(frame), count) : 0;
    if (frame < 0) frame += count;
  }
  return entry.frames[static_cast<std::size_t>(frame)];
}

Paint PaintOf(const SpriteStyle& style) { return {style.tint, style.alpha, style.blend}; }

// A fitted frame is drawn as no more than the polygon that holds all that can show, with the same texture
// coordinates, so that it looks the same. Which polygon depends on the coarsest mip level that may be read,
// taken by how many texels fall on a pixel, and with it the spread of a pixel's samples round its centre.
// Null for a frame that is drawn whole.
const std::vector<Vec2>* OutlineOf(const Catalog::Frame& frame, const Transform& cell, Vec2 texel) {
  if (frame.outlines.empty()) return nullptr;
  const double pixelsPerTexel = std::min(std::hypot(cell.xAxis.x, cell.xAxis.y) * texel.x,
                                         std::hypot(cell.yAxis.x, cell.yAxis.y) * texel.y);
  const double texelsPerPixel = kLevelSlack / pixelsPerTexel;
  const double coarsest = texelsPerPixel <= 1 ? 0 : std::ceil(std::log2(texelsPerPixel));
  if (!(coarsest + 1 < static_cast<double>(frame.outlines.size()))) return nullptr;
  const auto& outline = frame.outlines[static_cast<std::size_t>(coarsest) + 1];
  return outline.size() <= kMostCorners ? &outline : nullptr;
}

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
  const TextureRef texture{TextureRef::Kind::Page, frame.page};
  if (const std::vector<Vec2>* outline = part ? nullptr : OutlineOf(frame, cell, texel)) {
    std::array<Vec2, kMostCorners> corners;
    std::array<Vec2, kMostCorners> uv;
    const std::size_t count = std::min(outline->size(), kMostCorners);
    for (std::size_t i = 0; i < count; ++i) {
      corners[i] = cell.Point((*outline)[i]);
      uv[i] = {u((*outline)[i].x), v((*outline)[i].y)};
    }
    batcher.DrawConvex(std::span(corners).first(count), std::span(uv).first(count), paint, texture);
    return;
  }
  batcher.Draw(cell.Box(shown), paint, texture,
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
