/*
 * Checks the short-lived effects and the camera by their numbers: how many frames a text or an
 * explosion lasts, how many sparks a hit throws, how far the view zooms and how much each layer of
 * the background shifts. Effects are created in an empty room and advance only as the test steps
 * it, so lifetimes can be counted exactly.
 */
#include <gtest/gtest.h>

#include "assets/sprites.h"
#include "core/toolkit/camera.h"
#include "core/toolkit/explosion.h"
#include "core/toolkit/floating_text.h"
#include "core/toolkit/particles.h"
#include "support/play.h"

namespace kelvoran {
namespace {

// Takes a handle, since it can still be asked once the instance itself is gone.
int FramesUntilGone(Driver& room, Handle<Instance> instance) {
  const int start = room.FramesRun();
  room.StepUntil([&] { return !instance.IsThere(); });
  return room.FramesRun() - start;
}

TEST(FloatingText, EachAnimationLastsItsTime) {
  EmptyRoom room;
  // A second at full size, and then its shrinking: in twelve steps as it moves, in fifty as it trembles.
  EXPECT_EQ(FramesUntilGone(room, &ShowText({}, "12", kRed)), kSecond + 12);
  EXPECT_EQ(
      FramesUntilGone(room, &ShowText({}, "Boom", kCrystalFlicker, {.animation = TextAnimation::Tremble})),
      kSecond + 50);

  auto& host = TheWorld().Create<GameObject>({70, 80});
  auto& fixed = ShowText({}, "Here", kRed, {.animation = TextAnimation::Fix, .objective = &host, .scale = 1});
  // Long enough for it to have grown to its full size.
  constexpr int kGrown = 100;
  room.Step(kGrown);
  EXPECT_NEAR(fixed.scale, 2.2, 1e-9);
  EXPECT_EQ(fixed.Position(), host.Position());
  // Without its host a fixed text goes on the next frame, with no shrinking.
  host.Remove();
  EXPECT_EQ(FramesUntilGone(room, &fixed), 1);
}

TEST(Explosions, AreSizedByTheirRadiusAndPlayOnce) {
  EmptyRoom room;
  auto& explosion = Explosion({}, spr_Explosion.originX / 2.0);
  EXPECT_EQ(explosion.scaleX, 1);
  EXPECT_FALSE(TheWorld().Any<obj_ShowText>());
  // Each frame of the sprite is shown for two steps.
  EXPECT_EQ(FramesUntilGone(room, &explosion), 2 * spr_Explosion.frames);
}

TEST(Particles, SparksFlyBackAtTheShotAndNeedBothBodies) {
  EmptyRoom room;
  const auto& shot = TheWorld().Create<GameObject>({0, -10});
  auto& struck = TheWorld().Create<GameObject>({});
  ProyectileHit(shot, struck, {});
  EXPECT_EQ(PartSystem205().Count(), 16);
  // The shot is straight above the struck body, at 90 degrees, and the sparks spread from 30
  // degrees to one side of that.
  EXPECT_EQ(TheParticles().PartProyectileImpact2.direction.low, 60);
  EXPECT_EQ(TheParticles().PartProyectileImpact.lastColor, kWhite);
  struck.Remove();
  ProyectileHit(shot, struck, {});
  EXPECT_EQ(PartSystem205().Count(), 16);
}

TEST(Camera, TheViewIsNeverWiderThanTheDefaultNorEmpty) {
  EmptyRoom room;
  // Half zoom gives 1920 * 0.5 = 960. Too large, zero and negative zooms all give the default
  // width, 2000.
  for (const auto& [zoom, width] : {std::pair(0.5, 960), {3, 2000}, {0, 2000}, {-0.3, 2000}}) {
    SetZoom(zoom);
    EXPECT_DOUBLE_EQ(TheView().width, width) << zoom;
    // Uses the zoom the stage holds after limiting, not the one asked for.
    EXPECT_DOUBLE_EQ(TheView().height, 1080 * TheStage().Zoom);
  }
  for (int frame = 0; frame < 500; ++frame) ZoomIn(200);
  EXPECT_NEAR(TheView().width, 199, 1);
}

TEST(Camera, ABodyIsOnViewWhileAnyOfItMayShow) {
  EmptyRoom room;
  auto& body = TheWorld().Create<GameObject>({-100.0 - spr_Sun.originX, 500});
  body.sprite = spr_Sun;
  EXPECT_FALSE(OnView(body));
  EXPECT_TRUE(OnView(body, 1));
}

TEST(Camera, DeeperLayersKeepUpWithTheCameraMore) {
  struct Swimmer : GameObject {
    void OnParallax(Vec2 shift) override { MoveBy(shift); }
  };
  EmptyRoom room;
  const auto& swimmer = TheWorld().Create<Swimmer>({});
  double backgroundDir = 0;
  MoveBackground(backgroundDir, {60, 0});
  const auto& layers = TheWorld().CurrentScenery().backgrounds;
  // Of a move by 60, the first layer is shifted by a sixth, the second by far less, and the
  // swimmer, reached through OnParallax, by about two fifths.
  EXPECT_NEAR(layers[0].offset.x, 10, 0.001);
  EXPECT_NEAR(layers[1].offset.x, 0.15, 0.001);
  EXPECT_NEAR(swimmer.x, 24.135, 0.001);
}

}  // namespace
}  // namespace kelvoran
