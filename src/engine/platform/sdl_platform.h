#pragma once

#include <optional>
#include <string>

#include "engine/graphics/gl/gl_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_haptics.h"
#include "engine/platform/sdl_pads.h"
#include "engine/platform/sdl_pointers.h"

namespace engine {

// The real window: the devices that feed it, and the renderer that draws in it.
class SdlPlatform final : public Platform, public Renderer {
 public:
  // `install` names the folder of the documents that links may open: see FindDocumentFolder.
  SdlPlatform(const std::string& title, std::string install, const Catalog& catalog);

  Vec2 DisplaySize() const override { return displaySize_; }
  bool IsTouchSystem() const override;
  bool IsFullScreen() const override;
  void SetFullScreen(bool on) override;
  int AntiAliasingLevels() const override { return renderer_.AntiAliasingLevels(); }
  void Apply(const GraphicsOptions& options) override;
  void MoveMouse(Vec2 displayPoint) override;
  void Rumble(int padSlot, double left, double right) override { pads_.Rumble(padSlot, left, right); }
  void PlayHaptic(int effect) override;
  void OpenLink(std::string_view target) override;
  bool Poll(Input& input) override;
  void Present() override;

  Rect Picture(Vec2 displaySize) const override { return Letterbox(displaySize, window_.PixelSize()); }
  void Render(const DrawList& frame) override;

 private:
  bool HasFlag(Uint32 flag) const { return (SDL_GetWindowFlags(window_.Native()) & flag) != 0; }
  WindowMapping Mapping() const { return {displaySize_, window_.Size()}; }
  void ReleaseAll(Input& input);

  SdlVideo video_{SdlVideo::Driver::Desktop};
  Vec2 displaySize_;
  GlWindow window_;
  GlRenderer renderer_;
  SdlPointers pointers_;
  SdlPads pads_;
  std::optional<SdlHaptics> haptics_;
  // Where the window was before we stretched it over the screen ourselves.
  std::optional<SDL_Rect> unstretched_;
  std::string install_;
};

}  // namespace engine
