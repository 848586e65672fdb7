#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/graphics/color.h"

namespace engine {

// A colour multiplied by its alpha. With an alpha of 0 it only adds light, so normal and additive drawing
// share a batch.
struct Ink {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

// In pixels from the picture's top left corner.
struct DrawVertex {
  float x;
  float y;
  float u;
  float v;
  Ink ink;
};

struct TextureRef {
  enum class Kind { None, Page, Glyphs, Surface };

  Kind kind = Kind::None;
  // A page of the catalog, a glyph sheet of the list, or a surface's layer.
  int index = 0;

  bool operator==(const TextureRef&) const = default;
};

// A run of triangles that are drawn alike.
struct Batch {
  // Ceiling lowers every channel that lies above `ceiling` to it, where its triangles lie, and draws nothing
  // else.
  enum class Operation { Blend, CutOut, Opaque, Clear, Ceiling };

  Operation operation = Operation::Blend;
  TextureRef texture;
  // 0 is the picture; a surface is one layer above what it will be laid on.
  int layer = 0;
  // In whole pixels. Clear empties this box, and has no triangles.
  Rect clip;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  Ink ceiling;
};

// Rasterised glyphs, one byte of coverage a pixel.
struct GlyphSheet {
  static constexpr int kSize = 1024;

  // Says that rows from `top` up to `bottom` changed.
  void Changed(int top, int bottom) {
    ++revision;
    std::fill(rowRevisions.begin() + top, rowRevisions.begin() + bottom, revision);
  }

  std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(std::size_t{kSize} * kSize);
  // Rises with every change.
  std::uint64_t revision = 0;
  // The revision at which each row last changed, so that a copy of the sheet need take only the rows changed
  // since its own revision.
  std::vector<std::uint64_t> rowRevisions = std::vector<std::uint64_t>(kSize);
};

// One whole frame, as the canvas hands it to a renderer.
struct DrawList {
  // Where the picture lies in the renderer's output, in whole pixels.
  Rect picture;
  Color clear{0, 0, 0};
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<std::shared_ptr<const GlyphSheet>> glyphSheets;
};

}  // namespace engine
