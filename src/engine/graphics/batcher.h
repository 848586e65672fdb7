#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/transform.h"

namespace engine {

Ink InkOf(const Paint& paint);

// Gathers triangles, given in pixels, into as few batches as their order allows.
class Batcher {
 public:
  // Where triangles go for the time being.
  struct Target {
    int layer = 0;
    Rect clip;
  };

  void Begin(const Rect& picture, Color clear);
  DrawList& List() { return list_; }

  const Target& CurrentTarget() const { return target_; }
  void SetTarget(const Target& target);
  void ClearTarget();
  // False for a box that is no number, too.
  bool InSight(const Rect& box) const {
    const Rect& clip = target_.clip;
    return box.right > clip.left && box.left < clip.right && box.bottom > clip.top && box.top < clip.bottom &&
           HasArea(clip);
  }

  // Says how the triangles that follow are drawn, and gives the number of the next vertex.
  std::uint32_t Use(TextureRef texture, Blend blend);
  void AddVertex(Vec2 at, Ink ink, Vec2 uv = {}) {
    list_.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                              static_cast<float>(uv.y), ink});
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
    list_.batches.back().indexCount += 3;
  }
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  // Scales the colours of everything drawn on the picture so far, and of its clear colour, as a black cover
  // of this alpha would darken them. What lies on a surface is darkened as the surface is laid down. Light
  // that is added is clipped at the darkened white right after it is drawn, as the picture clipped it at
  // white before the cover. False if the picture was darkened so already, and is left as it is.
  bool Darken(std::uint8_t alpha);

  // A whole quad in one call, if it is in sight.
  void Draw(const Quad& corners, const Paint& paint, TextureRef texture = {}, const Quad& uv = {});
  // A convex polygon as a fan from its first corner, with a texture coordinate at each, if it is in sight.
  void DrawConvex(std::span<const Vec2> corners, std::span<const Vec2> uv, const Paint& paint,
                  TextureRef texture);

 private:
  void StartBatch(Batch::Operation operation, TextureRef texture);

  DrawList list_;
  Target target_;
  bool lastBatchOpen_ = false;
  bool darkened_ = false;
};

}  // namespace engine
