/*
 * Draws the kept frame into a render target of fixed size through an OpenGL context made on first
 * use. Rasterise does the drawing; RasteriseCounting wraps it in a query, and Screenshot reads the
 * target afterwards.
 */
#include "engine/graphics/offscreen_renderer.h"

#include "engine/graphics/gl/gl_renderer.h"
#include "engine/platform/gl_window.h"

namespace engine {

struct OffscreenRenderer::Context {
  explicit Context(const Catalog& catalog) : renderer(catalog) {}
  // Runs before the members are destroyed, so their GL objects are deleted with this context
  // current. They go in reverse order, the window and video last.
  ~Context() { window.MakeCurrent(); }

  SdlVideo video{SdlVideo::Driver::Offscreen};
  // Only its context is used.
  GlWindow window{"", {16, 16}};
  GlRenderer renderer;
  RenderTarget output;
  GlObject fragments;
};

OffscreenRenderer::OffscreenRenderer(const Catalog& catalog, int width, int height)
    : catalog_(catalog), size_{static_cast<double>(width), static_cast<double>(height)} {}

OffscreenRenderer::~OffscreenRenderer() = default;

Rect OffscreenRenderer::Picture(Vec2 displaySize) const { return Letterbox(displaySize, size_); }

void OffscreenRenderer::Rasterise() {
  if (!context_) context_ = std::make_unique<Context>(catalog_);
  context_->window.MakeCurrent();
  context_->output.Fit(size_);
  context_->renderer.Apply(options_);
  context_->renderer.Draw(frame_, context_->output.Framebuffer(), size_);
  glFinish();
}

FrameCounts OffscreenRenderer::RasteriseCounting() {
  // The query needs a current context before Rasterise gets to set one up.
  if (!context_) context_ = std::make_unique<Context>(catalog_);
  context_->window.MakeCurrent();
  if (!context_->fragments) context_->fragments = GlObject::Query();
  glBeginQuery(GL_SAMPLES_PASSED, context_->fragments.Name());
  Rasterise();
  glEndQuery(GL_SAMPLES_PASSED);
  GLuint64 fragments = 0;
  // Asking for the result waits until it is available.
  glGetQueryObjectui64v(context_->fragments.Name(), GL_QUERY_RESULT, &fragments);

  FrameCounts counts{.fragments = static_cast<std::int64_t>(fragments)};
  for (const Batch& batch : frame_.batches) {
    ++(batch.operation == Batch::Operation::Clear ? counts.surfaces : counts.drawCalls);
  }
  return counts;
}

Image OffscreenRenderer::Screenshot() {
  Rasterise();
  return context_->output.ReadOpaque();
}

}  // namespace engine
