#include "driver/driver.h"

#include <gtest/gtest.h>

#include "driver/temporary_folder.h"
#include "engine/graphics/image.h"
#include "engine/random.h"
#include "engine/storage/map_file.h"

namespace engine {
namespace {

// A shadowed button that, when tapped, draws a seed, saves it and shows it.
class SeedButton : public Instance {
 public:
  explicit SeedButton(const Services& services) : services_(services) {}

  void OnCreate() override { seed_ = LoadMapFile(services_.files, "save").map["seed"]; }
  void OnPointer(const PointerEvent& event) override {
    if (event.kind != PointerEvent::Kind::Released || Distance(event.at, Position()) > 5) return;
    seed_ = StoredNumber(services_.seeds.NextSeed());
    EXPECT_TRUE(SaveMapFile(services_.files, "save", {{"seed", seed_}}));
  }
  void OnDrawScreen(Canvas& canvas) override {
    canvas.Text("Roll", Position() + Vec2{2, 2}, {.color = {0, 0, 0}});
    canvas.Text("Roll", Position(), {});
    canvas.Text("Rolled " + seed_, {900, 100}, {});
    canvas.Text("Out of sight", {-900, 100}, {});
  }

 private:
  Services services_;
  std::string seed_;
};

struct SeedGame : Application {
  SeedGame(const Services& machine, World& home) : services(machine), world(home) {}
  Room FirstRoom() const override { return {"only"}; }
  void BuildRoom(const Room&) override { world.Create<SeedButton>({300, 400}, services); }

  Services services;
  World& world;
};

std::unique_ptr<Application> MakeSeedGame(const Services& services, World& world) {
  return std::make_unique<SeedGame>(services, world);
}

TEST(Driver, TapsWhatItReadsRelaunchesOnTheSameFilesAndRepeatsItself) {
  std::set<std::string> outcomes;
  for (int run = 0; run < 2; ++run) {
    kelvoran::Driver driver(MakeSeedGame);
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Sees("Roll"); }));
    EXPECT_EQ(driver.Texts().size(), 2U);
    EXPECT_FALSE(driver.TapText("Out of sight"));
    ASSERT_TRUE(driver.TapText("Roll"));
    const std::string outcome = driver.Texts().back().text;
    EXPECT_NE(outcome, "Rolled ");
    outcomes.insert(outcome);

    driver.Relaunch();
    driver.Step();
    EXPECT_TRUE(driver.Sees(outcome));
  }
  EXPECT_EQ(outcomes.size(), 1U);
}

struct Tile : Instance {
  void OnDraw(Canvas& canvas) override { canvas.Rectangle(Rect::Around(Position(), 100, 100), tint); }
};

TEST(Driver, PhotographsTheRoomThroughItsView) {
  kelvoran::Driver driver(MakeSeedGame, {.render = true, .displaySize = {480, 270}});
  Tile& tile = driver.World().Create<Tile>({90000, 50000});
  tile.tint = {255, 0, 0};
  driver.World().CurrentScenery().follow = &tile;
  driver.World().CurrentScenery().clearColor = {0, 0, 255};
  driver.Step();

  const kelvoran::TemporaryFolder folder;
  driver.Screenshot(folder.Path() / "shot.png");
  const Image image = LoadPng(folder.Path() / "shot.png");
  ASSERT_EQ(image.width, 480);
  EXPECT_EQ(image.At(240, 135), tile.tint);
  EXPECT_EQ(image.At(300, 135), (Color{0, 0, 255}));
}

}  // namespace
}  // namespace engine
