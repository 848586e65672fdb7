#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/page_textures.h"
#include "engine/graphics/gl/render_target.h"
#include "engine/platform/platform.h"

namespace engine {

// Draws frames with OpenGL 3.3: one upload of the frame's triangles, then one call a batch. Its context must
// be current for every call.
class GlRenderer {
 public:
  explicit GlRenderer(const Catalog& catalog);

  // The sum of the levels worth offering: none on a software rasteriser, which has neither the time nor the
  // memory to spare.
  int AntiAliasingLevels() const;
  void Apply(const GraphicsOptions& options);

  // The output outside the frame's picture is black.
  void Draw(const DrawList& frame, GLuint framebuffer, Vec2 outputSize);

 private:
  struct Program {
    explicit Program(const char* fragmentShader);

    GlObject object;
    GLint pictureSize;
    // Take the picture's texture coordinates to those of a texture that holds only part of it.
    GLint uvScale;
    GLint uvOffset;
    // Of the ceiling's program alone.
    GLint ceiling;
  };
  struct GlyphTexture {
    GlObject texture;
    std::shared_ptr<const GlyphSheet> sheet;
    std::uint64_t revision = 0;
  };
  // A framebuffer, and where the picture's bottom left corner lies in it.
  struct Layer {
    GLuint framebuffer = 0;
    Vec2 corner;
  };

  // What a surface held in its box at the end of one use, until it is laid down.
  struct Copy {
    GlObject texture;
    Vec2 size;
    bool taken = false;
  };

  void UploadGlyphs(const DrawList& frame);
  void UploadTriangles(const DrawList& frame);
  void FitSurfaces(const DrawList& frame);
  // The surfaces' batches, then the picture's; or all in their order.
  enum class Pass { Surfaces, Picture, Whole };

  bool PlanCopies(const DrawList& frame);
  int CopyFor(const Rect& box);
  void DrawBatches(const DrawList& frame, const Layer& picture, Pass pass);
  void DrawCeiling(const Batch& batch);
  void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount);
  GLuint TextureOf(TextureRef texture, std::size_t batch) const;
  void Resolve(GLuint framebuffer, Vec2 outputSize);

  bool software_;
  int mostSamples_ = 0;
  int samples_ = 0;

  Program flat_;
  Program textured_;
  Program ceiling_;
  GlObject vertexArray_ = GlObject::VertexArray();
  GlObject vertices_ = GlObject::Buffer();
  GlObject indices_ = GlObject::Buffer();

  PageTextures pages_;
  std::vector<GlyphTexture> glyphs_;
  // Layer 1 is the first.
  std::vector<RenderTarget> surfaces_;
  std::vector<Copy> copies_;
  // Of this frame: by batch, the step whose copy a surface laid down reads (-1 for the surface itself), and
  // the copies to make before a batch (the end of the list for after the last), in order.
  std::vector<std::ptrdiff_t> reads_;
  struct CopyStep {
    std::size_t before;
    int layer;
    Rect box;
    int copy;
  };
  std::vector<CopyStep> copySteps_;
  // The steps by the batch that they come before.
  std::vector<std::size_t> copyOrder_;
  // The picture's batches before which the rasteriser is handed what was drawn so far.
  std::vector<std::size_t> handOvers_;
  RenderTarget multisampled_;
  RenderTarget resolved_;
};

}  // namespace engine
