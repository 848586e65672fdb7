// The stages of one frame, in their order.

#include <algorithm>
#include <cmath>

#include "engine/runtime/world.h"

namespace engine {
namespace {

void RunTimers(Instance& instance) {
  if (!instance.timer.MayRun()) return;
  for (int index = 0; index < Instance::kTimers; ++index) {
    if (!instance.timer.Tick(index)) continue;
    instance.OnTimer(index);
    // The handler may have taken the instance out of play. Its later timers then miss this frame's
    // count, and as Settle is skipped too, MayRun stays true for the next one.
    if (!instance.IsInPlay()) return;
  }
  instance.timer.Settle();
}

void Move(Instance& instance) {
  instance.direction = WrapAngle(instance.direction);
  if (instance.speed == 0) return;
  // Friction brings the speed toward 0 but never past it, whichever its sign: with a friction of
  // 1, -3 becomes -2 and 0.5 becomes 0.
  instance.speed = Sign(instance.speed) * std::max(0.0, std::abs(instance.speed) - instance.friction);
  instance.MoveBy(instance.Velocity());
}

void Animate(Instance& instance) {
  if (instance.frameSpeed == 0) return;
  instance.frame += instance.frameSpeed;
  const double frames = instance.sprite.frames;
  // Without frames there is nothing to wrap round, and the division below would be by 0.
  if (frames == 0) return;
  // Laps are negative when playing backwards. Of 4 frames, 3.5 + 0.75 gives 1 lap and frame 0.25;
  // 0 - 0.5 gives -1 lap and frame 3.5. Both end the animation. The tolerance counts a frame just
  // short of 4 as a full lap, and the max below then lifts the tiny negative rest to 0.
  const double laps = std::floor((instance.frame + kTolerance) / frames);
  instance.frame = std::max(0.0, instance.frame - laps * frames);
  if (laps != 0) instance.OnAnimationEnd();
}

std::vector<PointerEvent::Kind> PointerEventsOf(const Input& input) {
  using enum PointerEvent::Kind;
  std::vector<PointerEvent::Kind> kinds;
  if (input.PointerAt().held) kinds.push_back(Held);
  if (input.PointerAt().pressed) kinds.push_back(Pressed);
  if (input.PointerAt().released) kinds.push_back(Released);
  if (input.RightButton().pressed) kinds.push_back(RightPressed);
  if (input.RightButton().released) kinds.push_back(RightReleased);
  return kinds;
}

}  // namespace

void World::Step() {
  // The places are made anew from where everyone stands as the frame begins.
  ++frames_;
  moves_.clear();
  // Every stage is a walk of its own, so all instances finish one before any begins the next. This
  // one comes before the handlers, so that `previous` is where each stood before anything in this
  // frame moved it.
  for (Instance& instance : All<Instance>()) instance.previous = instance.Position();
  for (Instance& instance : All<Instance>()) instance.OnBeginStep();
  for (Instance& instance : All<Instance>()) RunTimers(instance);
  SendInputEvents();
  for (Instance& instance : All<Instance>()) instance.OnStep();
  for (Instance& instance : All<Instance>()) {
    Move(instance);
    Animate(instance);
  }
  for (Instance& instance : All<Instance>()) instance.OnEndStep();
  for (auto& [depth, system] : present_.particles) system.Step();
  Scenery& scenery = present_.scenery;
  if (const Instance* followed = scenery.follow.InPlay()) scenery.view.CentreOn(followed->Position());
}

void World::SendInputEvents() {
  for (const KeyEvent& event : services_.input.KeyEvents()) {
    for (Instance& instance : All<Instance>()) {
      if (event.down) {
        instance.OnKeyPressed(event);
      } else {
        instance.OnKeyReleased(*event.key);
      }
    }
  }
  // The kinds are fixed once for the frame, but each event is made just before it is sent, since a
  // handler may have moved the view and with it the pointer's place in the room.
  const auto kinds = PointerEventsOf(services_.input);
  for (const auto kind : kinds) {
    const PointerEvent event = PointerEventHere(kind);
    for (Instance& instance : All<Instance>()) {
      if (instance.Bounds().Surrounds(event.inRoom)) instance.OnPointerOver(event);
    }
  }
  for (const auto kind : kinds) Broadcast(PointerEventHere(kind));
}

void World::Draw() {
  Canvas& canvas = services_.canvas;
  const Scenery& scenery = present_.scenery;
  canvas.BeginFrame(scenery.clearColor);
  canvas.BeginWorldPass(scenery.view);
  for (const Background& layer : scenery.backgrounds) {
    if (layer.sprite) canvas.DrawTiled(layer.sprite, layer.offset, layer.style);
  }
  DrawWorldPass();
  DrawPass(&Instance::OnDrawOverWorld);
  canvas.BeginScreenPass();
  DrawPass(&Instance::OnDrawScreen);
  DrawPass(&Instance::OnDrawOverScreen);
  canvas.EndFrame();
}

// Particles lie over the instances of their own depth.
void World::DrawWorldPass() {
  Canvas& canvas = services_.canvas;
  auto system = present_.particles.begin();
  const auto end = present_.particles.end();
  SortByDepth();
  for (Instance& instance : Query<Instance>(drawOrder_)) {
    if (!instance.visible) continue;
    // Both lists run from deepest to nearest. With systems at 10 and 5 and an instance at 5, the
    // system at 10 is drawn first, and the one at 5 waits for an instance nearer than 5 or for the
    // loop after the walk.
    for (; system != end && system->first > instance.depth; ++system) system->second.Draw(canvas);
    instance.OnDraw(canvas);
  }
  for (; system != end; ++system) system->second.Draw(canvas);
}

void World::DrawPass(void (Instance::*handler)(Canvas&)) {
  // Sorted before each pass, as a handler of the pass before may have changed a depth or made an
  // instance. When the order still holds, this costs one walk.
  SortByDepth();
  for (Instance& instance : Query<Instance>(drawOrder_)) {
    if (instance.visible) (instance.*handler)(services_.canvas);
  }
}

// From one frame to the next the order mostly holds: those made since come last, and a few others have
// changed depth. So the walk keeps those that follow in order, sets aside the ones out of place, and sorts
// only those into the rest.
void World::SortByDepth() {
  // Greater depth comes first, and of equal depths the older. Ids differ, so no two instances tie
  // and the order is the same every time.
  const auto liesBelow = [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
  };
  const std::size_t size = drawOrder_.size();
  std::size_t sorted = 1;
  for (; sorted < size && !liesBelow(drawOrder_[sorted], drawOrder_[sorted - 1]); ++sorted) {
    if (sorted + kWalkAhead < size) Foresee(*drawOrder_[sorted + kWalkAhead]);
  }
  if (sorted >= size) return;
  inOrder_.clear();
  outOfOrder_.clear();
  for (Instance* instance : drawOrder_) {
    // For depths 9, 1, 8, 7, the 8 belongs before the 1 but still follows the 9, so the 1 is set
    // aside and 8 and 7 are kept. For 5, 4, 9, the 9 follows neither, so it is set aside itself.
    if (!inOrder_.empty() && liesBelow(instance, inOrder_.back())) {
      // One of the two is out of place: the one kept last, if this one still follows the one before it.
      const bool lastIsOut = inOrder_.size() >= 2 && !liesBelow(instance, inOrder_[inOrder_.size() - 2]);
      if (!lastIsOut) {
        outOfOrder_.push_back(instance);
        continue;
      }
      outOfOrder_.push_back(inOrder_.back());
      inOrder_.pop_back();
    }
    inOrder_.push_back(instance);
  }
  std::stable_sort(outOfOrder_.begin(), outOfOrder_.end(), liesBelow);
  // Each instance went into exactly one of the two lists, so the merge fills drawOrder_ exactly,
  // and it may write there because it reads only from the copies.
  std::merge(inOrder_.begin(), inOrder_.end(), outOfOrder_.begin(), outOfOrder_.end(), drawOrder_.begin(),
             liesBelow);
}

}  // namespace engine
