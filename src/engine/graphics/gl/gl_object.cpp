/*
 * Creates OpenGL objects and pairs each new name with the function that deletes it, so one
 * destructor can release any kind through a stored pointer. Each name is wrapped before anything
 * further is done with it, so an exception on the way still deletes it.
 */
#include "engine/graphics/gl/gl_object.h"

#include <array>
#include <string>

#include "engine/fatal_error.h"

namespace engine {
namespace {

GLuint Generated(void (*generate)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generate(1, &name);
  return name;
}

}  // namespace

GlObject GlObject::Buffer() {
  return {Generated(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlObject GlObject::Framebuffer() {
  return {Generated(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlObject GlObject::Renderbuffer() {
  return {Generated(glGenRenderbuffers), [](GLuint name) { glDeleteRenderbuffers(1, &name); }};
}

GlObject GlObject::VertexArray() {
  return {Generated(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

GlObject GlObject::Query() {
  return {Generated(glGenQueries), [](GLuint name) { glDeleteQueries(1, &name); }};
}

GlObject GlObject::Sampler() {
  return {Generated(glGenSamplers), [](GLuint name) { glDeleteSamplers(1, &name); }};
}

GlObject GlObject::Texture() {
  GlObject texture(Generated(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); });
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // The default minifying filter expects mip levels, and a texture with level 0 alone would be
  // incomplete under it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

GlObject GlObject::Shader(GLenum stage, const char* source) {
  GlObject shader(glCreateShader(stage), [](GLuint name) { glDeleteShader(name); });
  glShaderSource(shader.Name(), 1, &source, nullptr);
  glCompileShader(shader.Name());
  return shader;
}

GlObject GlObject::Program(const char* vertexShader, const char* fragmentShader) {
  GlObject program(glCreateProgram(), [](GLuint name) { glDeleteProgram(name); });
  // The shader wrapper dies at the end of this statement, but OpenGL keeps an attached shader
  // alive until its program is deleted.
  glAttachShader(program.Name(), Shader(GL_VERTEX_SHADER, vertexShader).Name());
  glAttachShader(program.Name(), Shader(GL_FRAGMENT_SHADER, fragmentShader).Name());
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  // A shader that failed to compile makes the link fail as well, so this one check covers Shader's
  // compilations too.
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw FatalError(std::string("The graphics driver refused the game's shaders: ") + log.data());
  }
  return program;
}

}  // namespace engine
