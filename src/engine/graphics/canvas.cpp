#include "engine/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <span>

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
  const std::size_t clearing = batcher.List().batches.size() - 1;
  const std::size_t firstVertex = batcher.List().vertices.size();
  draw();
  batcher.SetTarget(outer);
  if (!HasArea(kept)) return;

  // Round what was drawn the surface stays clear, and laying that down would change no pixel.
  std::vector<Batch>& batches = batcher.List().batches;
  const auto drawn = std::span(batcher.List().vertices).subspan(firstVertex);
  if (drawn.empty()) {
    // Nor need it be emptied.
    if (batches.back().operation == Batch::Operation::Clear && batches.back().layer == layer)
      batches.pop_back();
    return;
  }
  Rect shown{drawn[0].x, drawn[0].y, drawn[0].x, drawn[0].y};
  for (const DrawVertex& vertex : drawn) {
    shown = {std::min<double>(shown.left, vertex.x), std::min<double>(shown.top, vertex.y),
             std::max<double>(shown.right, vertex.x), std::max<double>(shown.bottom, vertex.y)};
  }
  const Rect laid = Intersection(
      kept, {std::floor(shown.left), std::floor(shown.top), std::ceil(shown.right), std::ceil(shown.bottom)});
  if (!HasArea(laid)) return;
  // Nothing outside that box is drawn on or laid down, so only the box need be emptied: clearing the whole
  // of a surface as large as the picture costs a software rasteriser as much as filling it.
  if (batches[clearing].operation == Batch::Operation::Clear) batches[clearing].clip = laid;

  // A surface is as large as the picture, and its rows run upward.
  const Rect& picture = batcher.List().picture;
  const Transform toSurface{{0, 1}, {1 / picture.Width(), 0}, {0, -1 / picture.Height()}};
  batcher.Draw(Corners(laid), {Color{}, alpha}, {TextureRef::Kind::Surface, layer}, toSurface.Box(laid));
}

void Canvas::MarkButton(const Rect& box, Press press, std::optional<Vec2> aim) {
  const Rect bounds = BoundsOf(state_->toPixels.Box(box));
  if (!onButton || !state_->batcher.InSight(bounds)) return;
  const Transform toDisplay = state_->displayToPixels.Inverse();
  onButton(BoundsOf(toDisplay.Box(bounds)), press,
           toDisplay.Point(state_->toPixels.Point(aim.value_or(box.Centre()))));
}

void Canvas::MarkCover() {
  if (onCover) onCover();
}

void Canvas::MarkEffects(bool effects) {
  if (onEffects) onEffects(effects);
}

void Canvas::MarkScrolling(bool scrolling) {
  if (onScrolling) onScrolling(scrolling);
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
  state_->inWorld = true;
}

void Canvas::BeginScreenPass() {
  state_->SetPass(state_->displayToPixels);
  state_->inWorld = false;
}

bool Canvas::InWorldPass() const { return state_->inWorld; }

void Canvas::EndFrame() {
  DrawList& frame = state_->batcher.List();
  state_->glyphs.EndFrame(frame);
  state_->renderer.Render(frame);
}

}  // namespace engine
