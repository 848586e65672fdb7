#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/offscreen_renderer.h"
#include "engine/platform/null_platform.h"
#include "engine/runtime/frame_loop.h"
#include "engine/storage/file_system.h"

namespace kelvoran {

struct DriverOptions {
  // Draws through real OpenGL, with no display. Only Screenshot needs it.
  bool render = false;
  engine::Vec2 displaySize{1920, 1080};
  // The picture's size in pixels, which the display is drawn into as into a window; the display's own if
  // left empty.
  engine::Vec2 windowSize;
  bool touchSystem = false;
  // In slot 0, from before the game starts.
  bool padConnected = false;
  // Picks the series of seeds that stands in for the clock.
  std::uint64_t seedSeries = 1;
  // The save folder: a MemoryFileSystem, a TemporaryFolder, or an earlier driver's Files(). If it is left
  // empty, a new one in memory.
  std::shared_ptr<engine::FileSystem> files;
};

// A text that the last frame drew in sight. Its shadow or border is not listed apart. The cover counts the
// panels that were drawn over the screen before it.
struct SeenText {
  std::string text;
  engine::Rect box;
  engine::TextStyle style;
  int cover = 0;
  // A passing effect, such as a damage number.
  bool effect = false;
  // How far the last line's baseline lies above the box's foot.
  double descent = 0;
  // Drawn in the world, through the view, rather than on the screen.
  bool world = false;
  // It scrolls up and down, past the top or the bottom.
  bool scrolls = false;
  // Each line from the top of the font's letters, or of any higher glyph that the line holds, to the foot of
  // their lowest: where its ink can reach. A line of figures stands on its baseline. None for a turned or
  // mirrored text.
  std::vector<engine::Rect> lines;
  // What its glyphs cover, from the highest to the lowest, as far as the text holds any.
  engine::Rect ink;
  // How many buttons the frame had marked before it: those marked after it were drawn over it.
  std::size_t buttonsBefore = 0;
};

// Figures stand on their baseline and none reaches below it, so that a text of figures alone leaves the foot
// of its line blank: a badge's figures under a count, say.
bool FiguresAlone(std::string_view text);

// A button that the last frame drew in sight: its face, or the reach of a control.
struct SeenButton {
  engine::Rect box;
  int cover = 0;
  engine::Canvas::Press press = engine::Canvas::Press::Face;
  // Where a player presses it: its picture, in the box's middle unless that stands elsewhere.
  engine::Vec2 aim;
  // It scrolls up and down, past the top or the bottom.
  bool scrolls = false;
  // Marked in the world, through the view, rather than on the screen.
  bool world = false;
};

// Plays the game in-process, as fast as it will go. The same options and input give the same game, frame for
// frame. Only one driver may be alive at a time.
//
//   Driver driver;
//   driver.Step();
//   ASSERT_TRUE(driver.TapText("Play"));
//   ASSERT_TRUE(driver.StepUntil([&] { return driver.Sees("Empty"); }));
class Driver {
 public:
  // Both enter the first room, and run no frame yet. The first plays KELVORAN itself.
  explicit Driver(DriverOptions options = {});
  explicit Driver(engine::ApplicationFactory makeApplication, DriverOptions options = {});
  ~Driver();

  // Does nothing once the game has ended.
  void Step(int frames = 1);
  // Asks before every frame and after the last. False if it never came true.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 10 * engine::kFramesPerSecond);
  int FramesRun() const;
  bool HasEnded() const;
  // Closes the window, as a player would, and runs the last frame.
  void CloseWindow();
  // A fresh start on the same files. A game that has not ended is cut off as by a crash, with no room end.
  void Relaunch();

  // These only feed the input: the next frame sees them. Points are in display units; the mouse is pointer 0.
  void MovePointer(engine::Vec2 at, int pointer = 0);
  void Press(engine::Vec2 at, int pointer = 0);
  void Release(int pointer = 0);
  void SetKey(engine::Key key, bool down);
  void ConnectPad(bool connected = true, int slot = 0);
  void SetPadButton(engine::PadControl control, bool down, int slot = 0);
  void SetPadAxis(engine::PadControl control, double value, int slot = 0);

  // Each of these runs two frames: one that sees the press and one that sees the release.
  void Tap(engine::Vec2 at, int pointer = 0);
  void RightClick(engine::Vec2 at);
  void TapKey(engine::Key key);
  void TapPad(engine::PadControl control, int slot = 0);
  // Likewise, with `frames` of even movement in between.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 6, int pointer = 0);
  // Runs one frame. Up is positive.
  void Wheel(int notches);
  // Where a point of the room is on the display.
  engine::Vec2 OnDisplay(engine::Vec2 roomPoint);

  // In the order drawn.
  const std::vector<SeenText>& Texts() const;
  const std::vector<SeenButton>& Buttons() const;
  // The topmost text that is exactly this, or else the topmost that contains it.
  std::optional<SeenText> FindText(std::string_view text) const;
  bool Sees(std::string_view text) const { return FindText(text).has_value(); }
  // Taps the middle of that text. False, and no frame run, if there is none.
  [[nodiscard]] bool TapText(std::string_view text);
  // Saves the last frame as a PNG, and runs none. Throws without the `render` option.
  void Screenshot(const std::filesystem::path& file);
  // The last frame's picture, likewise.
  engine::Image Picture();
  // Draws the last frame with OpenGL and waits until it is done, as a frame on the screen would cost. Throws
  // without the `render` option.
  void Rasterise();
  // The same, untimed: what the frame drew.
  engine::FrameCounts RasteriseCounting();
  // How the frames that follow are rasterised, whatever the game's settings say.
  void SetGraphics(const engine::GraphicsOptions& options);

  // A restart or a relaunch makes a new world; handles into the old one must not be used again.
  engine::World& World();
  // These three last until a relaunch.
  const engine::Services& Services() const;
  engine::NullPlatform& Platform();
  engine::NullAudioDevice& AudioDevice();
  const std::shared_ptr<engine::FileSystem>& Files() const;

 private:
  struct Machine;
  struct Launch;

  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Launch> launch_;
};

}  // namespace kelvoran
