/*
 * Turns shapes into vertices, indices and batches of one draw list. A batch grows while operation,
 * texture and target stay the same, and a change of any of them starts the next, so the drawing
 * order is kept. Begin comes first in a frame; then Use opens or continues a batch before vertices
 * and triangles are added. Darken goes back over what the list holds and rewrites it.
 */
#include "engine/graphics/batcher.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

// Colours are multiplied by alpha in advance, and 127 is added to round to the nearest: red 200 at
// alpha 0.5 gives 128 for alpha and 100 for red. Additive ink has alpha 0, so it adds its colour
// and hides nothing beneath. An alpha that is no number becomes 0.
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
  darkened_ = false;
  // Also closes the last batch, which Use relies on: it must not look at the back of an empty
  // list.
  SetTarget({.clip = {0, 0, picture.Width(), picture.Height()}});
}

void Batcher::SetTarget(const Target& target) {
  target_ = target;
  // Layer and clip are stored in the batch, so triangles for a new target cannot join the old one.
  lastBatchOpen_ = false;
}

void Batcher::ClearTarget() { StartBatch(Batch::Operation::Clear, {}); }

std::uint32_t Batcher::Use(TextureRef texture, Blend blend) {
  // Normal and additive paint share an operation, since the ink's alpha already tells them apart,
  // and so can share a batch.
  const auto operation = blend == Blend::CutOut   ? Batch::Operation::CutOut
                         : blend == Blend::Opaque ? Batch::Operation::Opaque
                                                  : Batch::Operation::Blend;
  if (!lastBatchOpen_ || list_.batches.back().operation != operation ||
      list_.batches.back().texture != texture) {
    StartBatch(operation, texture);
  }
  return static_cast<std::uint32_t>(list_.vertices.size());
}

namespace {

// Whether a triangle may leave a pixel brighter than its own white, or than what lay beneath: light added, an
// ink brighter than its alpha, or a surface that such light was added to.
bool AddsLight(const DrawList& list, const Batch& batch, std::uint32_t firstIndex) {
  if (batch.texture.kind == TextureRef::Kind::Surface) return true;
  return std::ranges::any_of(std::span(list.indices).subspan(firstIndex, 3), [&](std::uint32_t vertex) {
    const Ink& ink = list.vertices[vertex].ink;
    // Normal ink never exceeds its alpha, while additive ink does as soon as one channel is above
    // 0.
    return std::max({ink.red, ink.green, ink.blue}) > ink.alpha;
  });
}

}  // namespace

bool Batcher::Darken(std::uint8_t alpha) {
  if (darkened_) return false;
  darkened_ = true;
  // What is drawn after the cover must not join a batch that has been darkened.
  lastBatchOpen_ = false;
  const int kept = 255 - alpha;
  const auto darker = [kept](std::uint8_t& channel) {
    channel = static_cast<std::uint8_t>((channel * kept + 127) / 255);
  };
  darker(list_.clear.red);
  darker(list_.clear.green);
  darker(list_.clear.blue);

  // Whatever was drawn before the cover ends at the darkened white: each run of triangles that adds light
  // is followed by a ceiling at that white over the same triangles, before anything is drawn over it.
  const auto white = static_cast<std::uint8_t>(kept);
  std::vector<Batch> batches;
  batches.reserve(list_.batches.size() + 8);
  for (const Batch& batch : list_.batches) {
    // Batches on a surface keep their inks, because the quad that lays the surface on the picture
    // is darkened instead.
    if (batch.layer != 0 || batch.indexCount == 0 || batch.operation == Batch::Operation::Clear ||
        batch.operation == Batch::Operation::CutOut) {
      batches.push_back(batch);
      continue;
    }
    const std::uint32_t end = batch.firstIndex + batch.indexCount;
    std::uint32_t runStart = batch.firstIndex;
    bool runAdds = false;
    // Reads runStart and runAdds as they stand, so it is called before they change. Triangles that
    // are plain, plain, adding, plain give runs of 6, 3 and 3 indices, with a ceiling after the
    // second.
    const auto endRun = [&](std::uint32_t runEnd) {
      if (runEnd == runStart) return;
      Batch run = batch;
      run.firstIndex = runStart;
      run.indexCount = runEnd - runStart;
      batches.push_back(run);
      if (!runAdds) return;
      run.operation = Batch::Operation::Ceiling;
      run.texture = {};
      run.ceiling = {white, white, white, 255};
      batches.push_back(run);
    };
    for (std::uint32_t index = batch.firstIndex; index < end; index += 3) {
      // This has to look at the inks before they are darkened below, since a darkened colour may
      // no longer exceed its alpha.
      const bool adds = AddsLight(list_, batch, index);
      if (adds == runAdds) continue;
      endRun(index);
      runStart = index;
      runAdds = adds;
    }
    endRun(end);

    // The vertices of a batch follow one another, and no other batch uses them.
    const auto indices = std::span(list_.indices).subspan(batch.firstIndex, batch.indexCount);
    // Going through the range of vertices darkens each once, although a quad's indices name two of
    // its corners twice. Ink alpha stays, so shapes hide as much as before.
    const auto [first, last] = std::ranges::minmax(indices);
    for (std::uint32_t vertex = first; vertex <= last; ++vertex) {
      Ink& ink = list_.vertices[vertex].ink;
      darker(ink.red);
      darker(ink.green);
      darker(ink.blue);
    }
  }
  // The loop refers to the old batches, so they are replaced only after it.
  list_.batches = std::move(batches);
  return true;
}

void Batcher::Draw(const Quad& corners, const Paint& paint, TextureRef texture, const Quad& uv) {
  // Written as a negation so that an alpha that is no number is dropped too. Leaving before Use
  // keeps unseen shapes from starting a batch.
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
  // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
  for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

// The batch starts empty at the present end of the indices, and AddTriangle then raises the count
// of the last batch.
void Batcher::StartBatch(Batch::Operation operation, TextureRef texture) {
  list_.batches.push_back({.operation = operation,
                           .texture = texture,
                           .layer = target_.layer,
                           .clip = target_.clip,
                           .firstIndex = static_cast<std::uint32_t>(list_.indices.size())});
  lastBatchOpen_ = true;
}

}  // namespace engine
