#include "frontend/title/backdrop_camera.h"

#include <vector>

#include "actors/player/player.h"
#include "core/game.h"
#include "core/toolkit/camera.h"
#include "space/bodies/astral_body.h"

namespace kelvoran {
namespace {

// The sector is built by then.
constexpr int kSettlingFrames = 5;
// The share of the way to the body that the view covers in a frame.
constexpr double kGlide = 1.0 / 12;

// Space exists only round the ship, so the ship goes where the camera looks.
void BringShipTo(const Instance& body) {
  if (obj_Player* ship = TheStage().MainPlayer.Get()) ship->MoveTo(body.Position());
}

}  // namespace

void BackdropCamera::Start() {
  AddaptView();
  backgroundDir = TheRandom().Real(360);
}

void BackdropCamera::Step() {
  if (InRoom(rm_Planet)) {
    if (const obj_Player* character = TheStage().MainPlayer.Get()) TheView().CentreOn(character->Position());
    return;
  }
  const Vec2 moved = FollowBody();
  if (framesWaited <= kSettlingFrames && ++framesWaited > kSettlingFrames) PickBody();
  MoveBackground(backgroundDir, moved);
}

void BackdropCamera::PickBody() {
  std::vector<Instance*> bodies;
  for (auto& body : TheWorld().All<obj_AstralParent>()) bodies.push_back(&body);
  if (bodies.empty()) return;
  SeedFromClock();
  Instance* body = TheRandom().PickFrom(bodies);
  viewObject = body;
  BringShipTo(*body);
}

Vec2 BackdropCamera::FollowBody() {
  const Instance* body = viewObject.Get();
  if (body == nullptr) return {};
  const Vec2 from = focus.value_or(body->Position());
  const Vec2 moved = (body->Position() - from) * kGlide;
  focus = from + moved;
  TheView().CentreOn(*focus);
  BringShipTo(*body);
  return moved;
}

}  // namespace kelvoran
