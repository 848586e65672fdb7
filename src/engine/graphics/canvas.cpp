#include "engine/graphics/canvas.h"

#include <cmath>

#include "engine/graphics/canvas_state.h"
#include "engine/graphics/renderer.h"

namespace engine {
namespace {

Rect WholePixels(const Rect& box) {
  return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

}  // namespace

Canvas::Canvas(Renderer& renderer, const Catalog& catalog, const Typesetter& typesetter, Vec2 displaySize)
    : state_(std::make_unique<State>(renderer, catalog, typesetter, displaySize)) {
  BeginFrame({0, 0, 0});
}

Canvas::~Canvas() = default;

void Canvas::Clipped(const Rect& box, const std::function<void()>& draw) {
  Batcher& batcher = state_->batcher;
  const Batcher::Target outer = batcher.CurrentTarget();
  const Rect clip = Intersection(outer.clip, WholePixels(BoundsOf(state_->toPixels.Box(box))));
  // Drawing code also counts and tests presses, so it runs even when none of it can be seen.
  batcher.SetTarget({.layer = outer.layer, .clip = clip});
  draw();
  batcher.SetTarget(outer);
}

void Canvas::OnSurface(const Rect& box, double alpha, const std::function<void()>& draw) {
  Batcher& batcher = state_->batcher;
  const Batcher::Target outer = batcher.CurrentTarget();
  const Rect kept =
      alpha > 0 ? Intersection(outer.clip, WholePixels(BoundsOf(state_->toPixels.Box(box)))) : Rect{};
  const int layer = outer.layer + 1;
  batcher.SetTarget({.layer = layer, .clip = kept});
  if (HasArea(kept)) batcher.ClearTarget();
  draw();
  batcher.SetTarget(outer);
  if (!HasArea(kept)) return;

  // A surface is as large as the picture, and its rows run upward.
  const Rect& picture = batcher.List().picture;
  const Transform toSurface{{0, 1}, {1 / picture.Width(), 0}, {0, -1 / picture.Height()}};
  batcher.Draw(Corners(kept), {Color{}, alpha}, {TextureRef::Kind::Surface, layer}, toSurface.Box(kept));
}

void Canvas::BeginFrame(Color clear) {
  const Vec2 display = state_->displaySize;
  const Rect picture = state_->renderer.Picture(display);
  state_->displayToPixels = {.xAxis = {picture.Width() / display.x, 0},
                             .yAxis = {0, picture.Height() / display.y}};
  state_->batcher.Begin(picture, clear);
  BeginScreenPass();
}

void Canvas::BeginWorldPass(const View& view) {
  const auto pixelOf = [&](Vec2 point) {
    return state_->displayToPixels.Point(view.ToDisplay(point, state_->displaySize));
  };
  const Vec2 corner{view.left, view.top};
  const Vec2 cornerPixel = pixelOf(corner);
  Transform toPixels{.xAxis = (pixelOf(corner + Vec2{view.width, 0}) - cornerPixel) / view.width,
                     .yAxis = (pixelOf(corner + Vec2{0, view.height}) - cornerPixel) / view.height};
  toPixels.origin = cornerPixel - toPixels.Vector(corner);
  state_->SetPass(toPixels);
}

void Canvas::BeginScreenPass() { state_->SetPass(state_->displayToPixels); }

void Canvas::EndFrame() {
  DrawList& frame = state_->batcher.List();
  state_->glyphs.EndFrame(frame);
  state_->renderer.Render(frame);
}

}  // namespace engine
