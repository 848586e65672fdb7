/*
 * Joins the window, the input devices and the renderer into one platform. Construction measures
 * the desktop, fixes the logical display from it, and shows the window only when all is set up. In
 * the frame loop, Poll sends SDL's events to the keys, pointers and pads, Render draws, and
 * Present swaps the buffers. Mouse positions pass through a WindowMapping in window units, whereas
 * drawing uses pixels.
 */
#include "engine/platform/sdl_platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/image.h"
#include "engine/platform/links.h"
#include "engine/platform/sdl_keys.h"

namespace engine {
namespace {

constexpr Vec2 kWidestDisplay{1920, 1080};
constexpr double kTallestDisplay = 1440;
constexpr double kShareOfDesktop = 0.85;
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

Vec2 DesktopSize() {
  SDL_DisplayMode mode{};
  // Both sides must be above zero, since DisplayFor divides by the width.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return kWidestDisplay;
  return {static_cast<double>(mode.w), static_cast<double>(mode.h)};
}

Vec2 DisplayFor(Vec2 desktop) {
  // The width stays 1920 and the height follows the desktop's shape: 2560 by 1600 gives 1200. A
  // 3440 by 1440 desktop would give 804 and is raised to 1080.
  const double height = std::round(kWidestDisplay.x * desktop.y / desktop.x);
  return {kWidestDisplay.x, std::clamp(height, kWidestDisplay.y, kTallestDisplay)};
}

Vec2 FirstWindowSize(Vec2 displaySize) {
  // On a 1920 by 1080 desktop the window has to fit into 1632 by 918.
  const Rect box = Letterbox(displaySize, DesktopSize() * kShareOfDesktop);
  return {box.Width(), box.Height()};
}

void SetIcon(SDL_Window* window, Image icon) {
  // The surface borrows the icon's pixels, four bytes each, so the image must outlive it.
  // SDL_SetWindowIcon keeps its own copy, which is why the surface can be freed at once.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

bool MayBeUnmanaged(SDL_Window* window) {
  // Stays 0 if SDL cannot tell the borders, so an unknown title bar counts as none.
  int titleBar = 0;
  SDL_GetWindowBordersSize(window, &titleBar, nullptr, nullptr, nullptr);
  return titleBar == 0 && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

SDL_Rect BoundsOf(SDL_Window* window) {
  SDL_Rect bounds{};
  SDL_GetWindowPosition(window, &bounds.x, &bounds.y);
  SDL_GetWindowSize(window, &bounds.w, &bounds.h);
  return bounds;
}

void SetBounds(SDL_Window* window, const SDL_Rect& bounds) {
  SDL_SetWindowSize(window, bounds.w, bounds.h);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
}

// A press is fed even for a key without a number, since it may still type a letter. A release
// matters only for a numbered key.
void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
  const std::optional<Key> key = KeyAt(event.keysym.scancode);
  if (event.type == SDL_KEYDOWN) {
    input.FeedKeyDown(key, LetterOf(event.keysym));
  } else if (key) {
    input.FeedKey(*key, false);
  }
}

}  // namespace

// The order of the members in the class counts: video_ starts SDL before DesktopSize asks it for
// the screen, and window_ makes its context current before renderer_ is built.
SdlPlatform::SdlPlatform(const std::string& title, std::string install, const Catalog& catalog)
    : displaySize_(DisplayFor(DesktopSize())),
      window_(title, FirstWindowSize(displaySize_)),
      renderer_(catalog),
      install_(std::move(install)) {
  SDL_SetWindowMinimumSize(window_.Native(), kLeastWidth, kLeastHeight);
  if (!catalog.icon.empty()) SetIcon(window_.Native(), LoadPng(catalog.icon));
  // Nothing is typed, and a held key must not call up an input method.
  SDL_StopTextInput();
  // On a desktop the only motors are those of pads and wheels.
  if (IsTouchSystem()) haptics_.emplace();
  Apply({});
  SDL_ShowWindow(window_.Native());
}

bool SdlPlatform::IsTouchSystem() const {
  const std::string_view system = SDL_GetPlatform();
  return system == "Android" || system == "iOS";
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode that
// SetFullScreen uses.
bool SdlPlatform::IsFullScreen() const { return HasFlag(SDL_WINDOW_FULLSCREEN); }

void SdlPlatform::SetFullScreen(bool on) {
  // Without this, asking twice for full screen could overwrite unstretched_ with the bounds of the
  // stretched window.
  if (on == IsFullScreen()) return;
  SDL_Window* window = window_.Native();
  // With no window manager to enlarge the window, SDL would only believe that it had grown.
  if (SDL_Rect screen;
      on && MayBeUnmanaged(window) && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
    unstretched_ = BoundsOf(window);
    SetBounds(window, screen);
  }
  SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Set only if the window was stretched by hand. The old bounds go back after full screen has
  // ended.
  if (!on && unstretched_) {
    SetBounds(window, *unstretched_);
    unstretched_.reset();
  }
}

void SdlPlatform::Apply(const GraphicsOptions& options) {
  // The setting may have been stored with another graphics card.
  GraphicsOptions offered = options;
  // The levels 2, 4 and 8 are single bits, so their sum works as a mask: with 2 + 4 on offer, 4
  // stays 4 and 8 becomes 0, which is no anti-aliasing.
  offered.antiAliasing &= AntiAliasingLevels();
  renderer_.Apply(offered);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

void SdlPlatform::MoveMouse(Vec2 displayPoint) {
  // Without the focus, the cursor may be in use in another window and must not be pulled away.
  if (!HasFlag(SDL_WINDOW_INPUT_FOCUS)) return;
  const Vec2 point = Mapping().ToWindow(displayPoint);
  SDL_WarpMouseInWindow(window_.Native(), static_cast<int>(std::lround(point.x)),
                        static_cast<int>(std::lround(point.y)));
}

// SDL has no library of numbered effects, so each is one short pulse.
void SdlPlatform::PlayHaptic(int /*effect*/) {
  if (haptics_) haptics_->Pulse();
}

void SdlPlatform::OpenLink(std::string_view target) {
  const std::optional<std::string> address = LinkAddress(target, FindDocumentFolder(install_));
  if (!address || SDL_OpenURL(address->c_str()) != 0) SDL_Log("Cannot open %s", std::string(target).c_str());
}

bool SdlPlatform::Poll(Input& input) {
  // Starts as true on each call, so the caller has to act on the first false. The rest of the
  // queue is still handled after SDL_QUIT.
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      open = false;
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(input);
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
      // SDL repeats the key-down event while a key is held. Dropping the repeats leaves one press
      // for each release.
      if (!event.key.repeat) FeedKey(event.key, input);
    } else {
      // The mapping is made anew for each event, so a resized window counts at once. Both
      // receivers skip events that are not theirs.
      pointers_.Feed(event, Mapping(), input);
      pads_.Feed(event, input);
    }
  }
  return open;
}

void SdlPlatform::Render(const DrawList& frame) {
  if (!HasFlag(SDL_WINDOW_MINIMIZED)) renderer_.Draw(frame, 0, window_.PixelSize());
}

void SdlPlatform::Present() {
  // The same test as in Render: a frame that was not drawn is not shown either.
  if (!HasFlag(SDL_WINDOW_MINIMIZED)) SDL_GL_SwapWindow(window_.Native());
}

// Their releases would go to another window.
void SdlPlatform::ReleaseAll(Input& input) {
  // Nothing here records which keys are down, so all codes are released.
  for (int code = 0; code < kKeyCodes; ++code) input.FeedKey(static_cast<Key>(code), false);
  pointers_.ReleaseAll(input);
}

}  // namespace engine
