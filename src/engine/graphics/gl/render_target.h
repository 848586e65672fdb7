#pragma once

#include "engine/geometry.h"
#include "engine/graphics/gl/gl_object.h"
#include "engine/graphics/image.h"

namespace engine {

// An off-screen picture to draw on. It takes no memory until it is first fitted.
class RenderTarget {
 public:
  // Its contents are undefined after a change. Leaves any framebuffer and texture bound.
  void Fit(Vec2 size, int samples = 0);

  GLuint Framebuffer() const { return framebuffer_.Name(); }
  // These two are not for a multisampled target.
  GLuint Texture() const { return storage_.Name(); }
  Image ReadOpaque() const;

 private:
  GlObject storage_;
  GlObject framebuffer_;
  Vec2 size_;
  int samples_ = 0;
};

}  // namespace engine
