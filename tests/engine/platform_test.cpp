/*
 * Feeds made-up SDL events through the platform layer into an Input and checks the keys, pointers
 * and pads that come out; two further tests check window mapping and link addresses without
 * events. Events wait in SDL's queue until NextFrame polls and latches them, so a test first sends
 * what belongs to one frame, then calls NextFrame, then looks at edges such as pressed and
 * released.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "driver/temporary_folder.h"
#include "engine/baked_data.h"
#include "engine/platform/links.h"
#include "engine/platform/sdl_platform.h"

namespace engine {
namespace {

class PlatformTest : public testing::Test {
 protected:
  // SDL_PushEvent copies the event into its queue, so the address of this short-lived parameter
  // may be passed.
  static void Send(SDL_Event event) { SDL_PushEvent(&event); }
  // SDL gives finger positions as fractions of the window: x = 0.25 is expected at 480 on a
  // display 1920 wide.
  static void SendFinger(Uint32 type, SDL_FingerID finger, float x) {
    Send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.5}});
  }
  // Returns what Poll returned, which is false once a quit event has been read. Latch comes after
  // Poll so that the checks see this frame's events.
  bool NextFrame() {
    const bool open = platform.Poll(input);
    input.Latch();
    return open;
  }

  // Members are built in this order and destroyed in reverse, so the video driver is there for the
  // platform's whole life.
  SdlVideo video{SdlVideo::Driver::Offscreen};
  SdlPlatform platform{"Test", "test", BakedData()};
  Input input;
};

TEST_F(PlatformTest, KeysGoByPositionAndAreReleasedWithTheFocus) {
  // On this layout the key in the W position prints z: the key counts as W, while the typed
  // character is 'z'.
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_KP_9}}});
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
  // A letter where the usual layout has none, and one that the layout prints in another script.
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_SEMICOLON, .sym = SDLK_m}}});
  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F, .sym = 0x430}}});
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = SDL_SCANCODE_G, .sym = SDLK_g}}});
  EXPECT_TRUE(NextFrame());
  EXPECT_TRUE(input.KeyOf(CharacterKey('W')).pressed);
  EXPECT_TRUE(input.KeyOf(static_cast<Key>(105)).pressed);
  // Six events leave four entries: the mouse button is no key, and the repeat of G is dropped. The
  // keypad key has no character, hence 0, and F falls back on the letter of its position.
  const std::vector<KeyEvent> typed(input.KeyEvents().begin(), input.KeyEvents().end());
  EXPECT_EQ(typed, (std::vector<KeyEvent>{{CharacterKey('W'), 'z'},
                                          {static_cast<Key>(105), 0},
                                          {std::nullopt, 'm'},
                                          {CharacterKey('F'), 'f'}}));

  // No key-up or button-up is sent, so the loss of focus alone has to release both; otherwise a
  // key let go in another window would stay held.
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  NextFrame();
  EXPECT_TRUE(input.KeyOf(CharacterKey('W')).released);
  EXPECT_TRUE(input.PointerAt(0).released);

  Send({.type = SDL_QUIT});
  EXPECT_FALSE(NextFrame());
}

// The mouse holds pointer 0, so finger 70 gets 1. Once the button is up, finger 71 takes the freed
// 0 (0.5 * 1920 = 960), and finger 72 gets 2, as 1 is still held.
TEST_F(PlatformTest, ANewFingerTakesTheLowestFreePointer) {
  Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}});
  SendFinger(SDL_FINGERDOWN, 70, 0.25);
  Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
  SendFinger(SDL_FINGERDOWN, 71, 0.5);
  SendFinger(SDL_FINGERDOWN, 72, 0.75);
  SendFinger(SDL_FINGERUP, 70, 0.25);
  NextFrame();
  EXPECT_NEAR(input.PointerAt(0).at.x, 960, 2);
  EXPECT_NEAR(input.PointerAt(1).at.x, 480, 2);
  EXPECT_NEAR(input.PointerAt(2).at.x, 1440, 2);
  EXPECT_TRUE(input.PointerAt(1).released);
  EXPECT_FALSE(input.PointerAt(2).released);
}

TEST_F(PlatformTest, APadComesAndGoes) {
  // Without this hint SDL ignores pads while the program has no focused window.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  NextFrame();
  // Real pads may be plugged in, and come first.
  int slot = kPadSlots - 1;
  while (slot > 0 && !input.PadIn(slot).connected) --slot;
  // SDL finds only opened sticks by instance id, so this needs the frame above, in which the
  // platform meets the new device and opens it.
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  NextFrame();
  EXPECT_TRUE(input.PadIn(slot).ButtonOf(PadControl::Select).pressed);
  EXPECT_TRUE(input.PadIn(slot).ButtonOf(PadControl::RightTrigger).pressed);
  // The lowest axis value, -32768, has to come out as exactly -1, although the highest is only
  // 32767.
  EXPECT_EQ(input.PadIn(slot).Axis(PadControl::LeftY), -1);

  SDL_JoystickDetachVirtual(device);
  NextFrame();
  EXPECT_FALSE(input.PadIn(slot).connected);
}

// At half scale the picture is 960 by 540, which leaves bars of (740 - 540) / 2 = 100 above and
// below. Window y 150 becomes (150 - 100) * 2 = 100; y 700 lies in the lower bar and would give
// 1200, so it is clamped to 1080.
TEST(WindowMappingTest, AllowsForTheBars) {
  const WindowMapping mapping{.displaySize = {1920, 1080}, .windowSize = {960, 740}};
  EXPECT_EQ(mapping.ToDisplay({100, 150}), (Vec2{200, 100}));
  EXPECT_EQ(mapping.ToWindow({200, 100}), (Vec2{100, 150}));
  EXPECT_EQ(mapping.ToDisplay({100, 700}), (Vec2{200, 1080}));
}

TEST(LinkTest, OnlyWebAddressesAndShippedDocumentsAreOpened) {
  const kelvoran::TemporaryFolder folder;
  const std::filesystem::path documents = folder.Path() / "my games";
  create_directory(documents);
  std::ofstream(documents / "notes.md") << "shipped";
  // This file exists, so "../secret" and its absolute path are refused for lying outside the
  // documents folder, not for being missing.
  std::ofstream(folder.Path() / "secret") << "not shipped";

  EXPECT_EQ(LinkAddress("https://example.org/?a", documents), "https://example.org/?a");
  EXPECT_TRUE(LinkAddress("notes.md", documents).value_or("").ends_with("/my%20games/notes.md"));
  for (const std::string& target :
       std::vector<std::string>{"", "missing.md", "../secret", folder.Path() / "secret"}) {
    EXPECT_FALSE(LinkAddress(target, documents)) << target;
  }
}

}  // namespace
}  // namespace engine
