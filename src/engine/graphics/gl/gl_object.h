#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine {

// Owns one object of OpenGL's. Its context must be current when it goes.
class GlObject {
 public:
  static GlObject Buffer();
  static GlObject Framebuffer();
  static GlObject Renderbuffer();
  static GlObject VertexArray();
  static GlObject Query();
  static GlObject Sampler();
  // Bound, linearly filtered and clamped at its edges.
  static GlObject Texture();
  // Throws FatalError when the driver refuses it.
  static GlObject Program(const char* vertexShader, const char* fragmentShader);

  GlObject() = default;
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)), release_(other.release_) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(release_, other.release_);
    return *this;
  }
  ~GlObject() {
    if (name_ != 0) release_(name_);
  }

  GLuint Name() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  using Release = void (*)(GLuint);
  GlObject(GLuint name, Release release) : name_(name), release_(release) {}
  static GlObject Shader(GLenum stage, const char* source);

  GLuint name_ = 0;
  Release release_ = nullptr;
};

}  // namespace engine
