// The player's hands: every move runs its frames through the soak's watch.

#include <array>

#include "playtest/soak/soak.h"

namespace playtest {
namespace {

// Where a finger comes down to steer or to aim, as shares of the display.
constexpr Vec2 kMoveStick{0.2, 0.7};
constexpr Vec2 kAimStick{0.8, 0.7};
// How far the finger moves from there for a way of length 1.
constexpr double kStickReach = 120;

constexpr std::array kFidgetKeys = {Key::Left,  Key::Right, Key::Up,        Key::Down,
                                    Key::Enter, Key::Space, Key::Backspace, Key::Escape};
// A stands twice, so it comes up in 2 of 12 picks.
constexpr std::array kFidgetPad = {PadControl::A,
                                   PadControl::A,
                                   PadControl::Up,
                                   PadControl::Down,
                                   PadControl::Left,
                                   PadControl::Right,
                                   PadControl::B,
                                   PadControl::X,
                                   PadControl::Y,
                                   PadControl::LeftShoulder,
                                   PadControl::RightShoulder,
                                   PadControl::Start};

engine::Input& Hands(Driver& game) { return game.Services().input; }

}  // namespace

Vec2 Soaker::AnySpot() {
  const Vec2 display = Game().Platform().DisplaySize();
  return {Uniform(0, display.x), Uniform(0, display.y)};
}

Vec2 Soaker::AnyWay() { return Polar(1, Uniform(0, 360)); }

// The press and the release each get a frame of their own, so the button is down for one frame and
// a tap costs two.
void Soaker::Tap(Vec2 at, int finger) {
  Hands(Game()).FeedPointerMove(finger, at);
  Hands(Game()).FeedPointerButton(finger, true);
  Frame();
  Hands(Game()).FeedPointerButton(finger, false);
  Frame();
}

// Gives false, and runs no frame, when the text is not on the screen, so that a caller can try
// something else.
bool Soaker::TapText(std::string_view text) {
  const auto seen = Game().FindText(text);
  if (seen) Tap(seen->box.Centre());
  return seen.has_value();
}

void Soaker::TapKey(Key key) {
  Hands(Game()).FeedKeyDown(key, 0);
  Frame();
  Hands(Game()).FeedKey(key, false);
  Frame();
}

void Soaker::TapPad(PadControl control) {
  Hands(Game()).FeedPadButton(0, control, true);
  Frame();
  Hands(Game()).FeedPadButton(0, control, false);
  Frame();
}

void Soaker::RightClick(Vec2 at) {
  Hands(Game()).FeedPointerMove(0, at);
  Hands(Game()).FeedRightButton(true);
  Frame();
  Hands(Game()).FeedRightButton(false);
  Frame();
}

void Soaker::Drag(Vec2 from, Vec2 to, int frames) {
  Hands(Game()).FeedPointerMove(0, from);
  Hands(Game()).FeedPointerButton(0, true);
  Frame();
  // Equal steps that end exactly on `to`: with 4 frames the finger stands at a quarter, a half,
  // three quarters and the whole way. The press and release add a frame each.
  for (int i = 1; i <= frames; ++i) {
    Hands(Game()).FeedPointerMove(0, from + (to - from) * i / frames);
    Frame();
  }
  Hands(Game()).FeedPointerButton(0, false);
  Frame();
}

// One roll settles the move by rising limits: of 100 rolls, 45 tap a text, 20 any spot, 7 drag, 4
// turn the wheel, 4 right click, 1 switches the pad, 7 press a key and 12 a pad control. With no
// text on the screen its share goes to any spot, making 65; with no pad, the keys take the pad's
// share, making 19.
void Soaker::Fidget() {
  const int pick = Between(0, 99);
  const auto& texts = Game().Texts();
  if (pick < 45 && !texts.empty()) {
    Tap(texts[Between(0, int(texts.size()) - 1)].box.Centre());
  } else if (pick < 65) {
    Tap(AnySpot());
  } else if (pick < 72) {
    Drag(AnySpot(), AnySpot(), Between(2, 12));
  } else if (pick < 76) {
    Hands(Game()).FeedWheel(Chance(0.5) ? 1 : -1);
    Frame();
  } else if (pick < 80) {
    RightClick(AnySpot());
  } else if (pick < 81) {
    // A pad plugged in or pulled out.
    pad_ = !pad_;
    Game().ConnectPad(pad_);
    Frame();
  } else if (pick < 88 || !pad_) {
    TapKey(kFidgetKeys[Between(0, kFidgetKeys.size() - 1)]);
  } else {
    TapPad(kFidgetPad[Between(0, kFidgetPad.size() - 1)]);
  }
  Frame(Between(0, 12));
}

// A zero way lets go of the steering. With a pad connected, about half the calls go to its left
// stick and return before the finger or the keys are touched.
void Soaker::Steer(Vec2 way) {
  engine::Input& input = Hands(Game());
  const Vec2 display = Game().Platform().DisplaySize();
  const double dead = 0.3;
  if (pad_ && Chance(0.5)) {
    input.FeedPadAxis(0, PadControl::LeftX, way.x);
    input.FeedPadAxis(0, PadControl::LeftY, way.y);
    return;
  }
  if (scheme_ == Scheme::Touch) {
    const Vec2 origin{display.x * kMoveStick.x, display.y * kMoveStick.y};
    if (way == Vec2{}) {
      input.FeedPointerButton(0, false);
      return;
    }
    // The first call only puts finger 0 down at the stick's place; the calls after it drag the
    // finger from there.
    if (!input.PointerAt(0).held) {
      input.FeedPointerMove(0, origin);
      input.FeedPointerButton(0, true);
    } else {
      input.FeedPointerMove(0, origin + way * kStickReach);
    }
    return;
  }
  // Keys are only up or down, so a way becomes one of eight directions or none: (0.9, 0.2) holds
  // Right alone. All four are fed each time, which releases those of the last way.
  input.FeedKey(Key::Left, way.x < -dead);
  input.FeedKey(Key::Right, way.x > dead);
  input.FeedKey(Key::Up, way.y < -dead);
  input.FeedKey(Key::Down, way.y > dead);
}

void Soaker::Aim(std::optional<Vec2> toward) {
  engine::Input& input = Hands(Game());
  const Vec2 display = Game().Platform().DisplaySize();
  if (pad_ && Chance(0.5)) {
    const Vec2 stick = toward.value_or(Vec2{});
    input.FeedPadAxis(0, PadControl::RightX, stick.x);
    input.FeedPadAxis(0, PadControl::RightY, stick.y);
    return;
  }
  if (scheme_ == Scheme::Touch) {
    const Vec2 origin{display.x * kAimStick.x, display.y * kAimStick.y};
    if (!toward) {
      // Aiming uses finger 1, so it can go on while finger 0 steers.
      input.FeedPointerButton(1, false);
    } else if (!input.PointerAt(1).held) {
      input.FeedPointerMove(1, origin);
      input.FeedPointerButton(1, true);
    } else {
      input.FeedPointerMove(1, origin + *toward * kStickReach);
    }
    return;
  }
  const Vec2 centre = display / 2;
  // The mouse lands 150 to 450 from the middle of the display for a way of length 1. With no aim
  // it still moves, in a random direction, but with the button up.
  input.FeedPointerMove(0, centre + toward.value_or(AnyWay()) * Uniform(150, 450));
  input.FeedPointerButton(0, toward.has_value());
}

// Lets go of everything that Steer and Aim can hold, whichever scheme or pad they used. It runs no
// frame itself, so the game meets the release in the next frame that the caller runs.
void Soaker::LetGo() {
  engine::Input& input = Hands(Game());
  for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) input.FeedKey(key, false);
  for (int finger = 0; finger < 3; ++finger) input.FeedPointerButton(finger, false);
  input.FeedRightButton(false);
  for (const PadControl axis : {PadControl::LeftX, PadControl::LeftY, PadControl::RightX, PadControl::RightY})
    input.FeedPadAxis(0, axis, 0);
}

}  // namespace playtest
