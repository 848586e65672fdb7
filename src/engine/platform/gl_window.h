#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

// Keeps SDL's video and events running. Throws FatalError when they cannot be started.
class SdlVideo {
 public:
  enum class Driver { Desktop, Offscreen };

  explicit SdlVideo(Driver driver);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();
};

// A resizable window, hidden at first, with its OpenGL 3.3 context.
class GlWindow {
 public:
  // Makes the context current. Throws FatalError when there is no usable OpenGL.
  GlWindow(const std::string& title, Vec2 size);

  SDL_Window* Native() const { return window_.get(); }
  void MakeCurrent() const;
  // In the units of the mouse; on a dense screen there are more pixels than that. Neither is ever empty.
  Vec2 Size() const;
  Vec2 PixelSize() const;

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
