/*
 * Runs whole applications through the driver: taps what it reads, relaunches on the same files,
 * photographs a room and replays a game. SeedGame has one button that saves the seed it draws, so
 * its caption tells what outlived a relaunch. The last test plays the driver's default game
 * instead, and Fingerprint turns each noted frame into a number by which two runs are compared.
 */
#include "driver/driver.h"

#include <gtest/gtest.h>

#include <bit>
#include <typeinfo>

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

  // Runs again after a relaunch, where the saved seed brings the caption back without a tap. With
  // nothing saved the seed is empty and the caption ends after "Rolled ".
  void OnCreate() override { seed_ = LoadMapFile(services_.files, "save").map["seed"]; }
  void OnPointer(const PointerEvent& event) override {
    // A press alone does nothing: the release must come at most 5 from the position.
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
    // "Roll" and its shadow count as one text, the caption is the other, and the text at -900 is
    // not listed.
    EXPECT_EQ(driver.Texts().size(), 2U);
    EXPECT_FALSE(driver.TapText("Out of sight"));
    ASSERT_TRUE(driver.TapText("Roll"));
    // The caption is drawn last of the texts in sight, and shows the new seed as soon as TapText
    // returns.
    const std::string outcome = driver.Texts().back().text;
    EXPECT_NE(outcome, "Rolled ");
    outcomes.insert(outcome);

    driver.Relaunch();
    driver.Step();
    EXPECT_TRUE(driver.Sees(outcome));
  }
  // Equal outcomes fall together in the set, so one entry means that both drivers drew the same
  // seed.
  EXPECT_EQ(outcomes.size(), 1U);
}

struct Tile : Instance {
  void OnDraw(Canvas& canvas) override { canvas.Rectangle(Rect::Around(Position(), 100, 100), tint); }
};

TEST(Driver, PhotographsTheRoomThroughItsView) {
  kelvoran::Driver driver(MakeSeedGame, {.render = true, .displaySize = {480, 270}});
  Tile& tile = driver.World().Create<Tile>({90000, 50000});
  tile.tint = {255, 0, 0};
  // Following the tile puts it in the middle of the picture, at 240,135; the point 60 to its right
  // is past its edge and shows the clear colour.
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

// Folds the state of every instance and every text in sight into one number.
class Fingerprint {
 public:
  // Adding 0.0 turns -0.0 into 0.0: the two are equal but differ in their bits.
  void Add(double number) { Add(std::bit_cast<std::uint64_t>(number + 0.0)); }
  // Multiplying after each number makes their order count; the unsigned product wraps around by
  // rule.
  void Add(std::uint64_t number) { hash_ = (hash_ ^ number) * 0x100000001B3; }
  void Add(std::string_view text) {
    // Through unsigned char, a byte above 127 adds the same number whether or not char is signed.
    for (const char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }

  static std::uint64_t Of(kelvoran::Driver& driver) {
    Fingerprint print;
    print.Add(driver.World().CurrentRoom().name);
    for (const auto& owned : driver.World().Instances()) {
      const Instance& instance = *owned;
      print.Add(typeid(instance).name());
      print.Add(instance.Id());
      // The cast picks the overload: a bare bool would convert equally well to double and to the
      // integer.
      print.Add(static_cast<std::uint64_t>(instance.IsInPlay()));
      for (const double number : {instance.x, instance.y, instance.speed, instance.direction, instance.frame,
                                  instance.angle, instance.depth, instance.alpha}) {
        print.Add(number);
      }
      for (const Timer& timer : instance.timer) print.Add(timer.Left());
    }
    for (const kelvoran::SeenText& seen : driver.Texts()) {
      print.Add(seen.text);
      print.Add(seen.box.left);
      print.Add(seen.box.top);
    }
    return print.hash_;
  }

 private:
  // Not zero, because zeros folded into zero would leave no trace.
  std::uint64_t hash_ = 0xCBF29CE484222325;
};

// Starts a new game from the title, flies about and fires, and notes each frame as it goes.
std::vector<std::uint64_t> PlayAGame(std::uint64_t seedSeries) {
  kelvoran::Driver driver({.seedSeries = seedSeries});
  std::vector<std::uint64_t> frames;
  const auto step = [&](int count) {
    for (int i = 0; i < count; ++i) {
      driver.Step();
      frames.push_back(Fingerprint::Of(driver));
    }
  };
  // Waits up to ten seconds of frames for the text and notes those too, so a text that comes later
  // in one run shows as a difference.
  const auto tap = [&](std::string_view text) {
    for (int i = 0; i < 10 * kFramesPerSecond && !driver.Sees(text); ++i) step(1);
    EXPECT_TRUE(driver.TapText(text)) << text;
    step(1);
  };
  step(120);
  driver.Tap({40, 540});
  step(30);
  for (const char* button : {"NEW GAME", "Darkness", "Confirm#Darkness", "ENTER"}) tap(button);
  step(72);
  for (const Key key : {Key::Up, CharacterKey('D'), Key::Left, CharacterKey('W'), Key::Down,
                        CharacterKey('A'), Key::Right, CharacterKey('S')}) {
    driver.SetKey(key, true);
    driver.Press({1300, 400});
    step(30);
    driver.SetKey(key, false);
    driver.Release();
    step(6);
  }
  return frames;
}

// The same seed and the same input give the same game, frame for frame: no clock, address or unordered
// walk may steer it.
TEST(Driver, PlaysTheRealGameAlikeFrameForFrame) {
  // The lengths come first, as mismatch stops at the end of the shorter run.
  const std::vector<std::uint64_t> first = PlayAGame(5);
  const std::vector<std::uint64_t> again = PlayAGame(5);
  ASSERT_EQ(first.size(), again.size());
  const auto parting = std::ranges::mismatch(first, again).in1;
  EXPECT_EQ(parting, first.end()) << "the runs part at frame " << parting - first.begin() + 1;
  // Another seed must end differently, or a fingerprint that never changes would pass too.
  EXPECT_NE(PlayAGame(6).back(), first.back());
}

}  // namespace
}  // namespace engine
