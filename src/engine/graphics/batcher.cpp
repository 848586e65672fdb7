#include "engine/graphics/batcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ink InkOf(const Paint& paint) {
  const long alpha = paint.alpha > 0 ? std::lround(std::min(paint.alpha, 1.0) * 255) : 0;
  const auto faded = [alpha](int channel) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  };
  return {faded(paint.color.red), faded(paint.color.green), faded(paint.color.blue),
          faded(paint.blend == Blend::Additive ? 0 : 255)};
}

void Batcher::Begin(const Rect& picture, Color clear) {
  list_.picture = picture;
  list_.clear = clear;
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  SetTarget({.clip = {0, 0, picture.Width(), picture.Height()}});
}

void Batcher::SetTarget(const Target& target) {
  target_ = target;
  lastBatchOpen_ = false;
}

void Batcher::ClearTarget() { StartBatch(Batch::Operation::Clear, {}); }

std::uint32_t Batcher::Use(TextureRef texture, Blend blend) {
  const auto operation = blend == Blend::CutOut   ? Batch::Operation::CutOut
                         : blend == Blend::Opaque ? Batch::Operation::Opaque
                                                  : Batch::Operation::Blend;
  if (!lastBatchOpen_ || list_.batches.back().operation != operation ||
      list_.batches.back().texture != texture) {
    StartBatch(operation, texture);
  }
  return static_cast<std::uint32_t>(list_.vertices.size());
}

void Batcher::Draw(const Quad& corners, const Paint& paint, TextureRef texture, const Quad& uv) {
  if (!(paint.alpha > 0) || !InSight(BoundsOf(corners))) return;
  const std::uint32_t first = Use(texture, paint.blend);
  const Ink ink = InkOf(paint);
  for (std::size_t i = 0; i < corners.size(); ++i) AddVertex(corners[i], ink, uv[i]);
  AddQuad(first, first + 1, first + 2, first + 3);
}

void Batcher::DrawConvex(std::span<const Vec2> corners, std::span<const Vec2> uv, const Paint& paint,
                         TextureRef texture) {
  if (corners.size() < 3 || !(paint.alpha > 0) || !InSight(BoundsOf(corners))) return;
  const std::uint32_t first = Use(texture, paint.blend);
  const Ink ink = InkOf(paint);
  for (std::size_t i = 0; i < corners.size(); ++i) AddVertex(corners[i], ink, uv[i]);
  for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Batcher::StartBatch(Batch::Operation operation, TextureRef texture) {
  list_.batches.push_back({.operation = operation,
                           .texture = texture,
                           .layer = target_.layer,
                           .clip = target_.clip,
                           .firstIndex = static_cast<std::uint32_t>(list_.indices.size())});
  lastBatchOpen_ = true;
}

}  // namespace engine
