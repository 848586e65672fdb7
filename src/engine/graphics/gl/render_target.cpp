/*
 * Owns an off-screen framebuffer with one colour attachment and copies its pixels out as an Image.
 * Fit has to come first, as it creates both GL objects; a positive sample count gives multisampled
 * storage, while zero gives a texture that can be sampled and read back.
 */
#include "engine/graphics/gl/render_target.h"

#include "engine/fatal_error.h"

namespace engine {

void RenderTarget::Fit(Vec2 size, int samples) {
  if (size == size_ && samples == samples_) return;
  size_ = size;
  samples_ = samples;
  const auto width = static_cast<GLsizei>(size.x);
  const auto height = static_cast<GLsizei>(size.y);

  framebuffer_ = GlObject::Framebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  if (samples > 0) {
    storage_ = GlObject::Renderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, storage_.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_.Name());
  } else {
    // Only level 0 is given pixels, and the default minifying filter reads mipmaps, so without the
    // filter set here the texture would be incomplete.
    storage_ = GlObject::Texture();
    // It is only ever laid down pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage_.Name(), 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError("The graphics driver has no room for a picture of the window's size.");
  }
}

Image RenderTarget::ReadOpaque() const {
  Image image{.width = static_cast<int>(size_.x), .height = static_cast<int>(size_.y)};
  const std::ptrdiff_t stride = std::ptrdiff_t{4} * image.width;
  image.pixels.resize(stride * image.height);
  std::uint8_t* pixels = image.pixels.data();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  // OpenGL's rows run upward.
  for (int y = 0; y < image.height; ++y) {
    // In a picture 3 rows high, row 0 comes from OpenGL's row 2. Rows of 4-byte pixels meet the
    // default pack alignment of 4, so none is padded.
    glReadPixels(0, image.height - 1 - y, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels + y * stride);
  }
  for (std::ptrdiff_t alpha = 3; alpha < stride * image.height; alpha += 4) pixels[alpha] = 255;
  return image;
}

}  // namespace engine
