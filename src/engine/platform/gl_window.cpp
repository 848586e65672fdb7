/*
 * Starts SDL's video and opens a window with an OpenGL context. SdlVideo holds the subsystem,
 * which has to be running before a GlWindow is made and for as long as it lives. Both constructors
 * throw FatalError when they cannot finish.
 */
#include "engine/platform/gl_window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/fatal_error.h"

namespace engine {
namespace {

FatalError NoOpenGl() {
  return FatalError(std::string("The game needs OpenGL 3.3, which the graphics driver does not offer (") +
                    SDL_GetError() + ").");
}

// At least 1 each way, so that the size can be divided by even when SDL reports 0.
Vec2 SizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  query(window, &width, &height);
  return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

}  // namespace

SdlVideo::SdlVideo(Driver driver) {
  const bool offscreen = driver == Driver::Offscreen;
  if (offscreen) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls for the event that SDL would make of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw FatalError(std::string("The game cannot open a window (") + SDL_GetError() + ").");
  }
  // SDL falls back on this driver by itself, and the game would then run where nobody can see it.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A constructor that throws gets no destructor call, so the subsystem is shut down by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("The game cannot open a window: there is no display.");
  }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const std::string& title, Vec2 size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes while it creates the window and the context, so they have to be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window_.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
      static_cast<int>(size.y),
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw NoOpenGl();
  // If this fails, the throw below still destroys the window, as window_ already owns it.
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw NoOpenGl();
}

void GlWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

Vec2 GlWindow::Size() const { return SizeFrom(SDL_GetWindowSize, window_.get()); }

// On a high-density display this exceeds Size: a window of 800 by 600 may have 1600 by 1200
// pixels.
Vec2 GlWindow::PixelSize() const { return SizeFrom(SDL_GL_GetDrawableSize, window_.get()); }

}  // namespace engine
