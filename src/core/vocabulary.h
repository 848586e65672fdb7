/*
 * Gathers the engine headers that game code leans on, takes their common names into the game's
 * namespace, and sets the frame rate by which game time is reckoned. Code that includes it can
 * write Vec2 or Canvas unqualified, and so must not give those names another meaning in this
 * namespace.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/geometry.h"
#include "engine/graphics/canvas.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/room.h"

// The engine's everyday words, which the game uses without their namespace.
namespace kelvoran {

using engine::Align;
using engine::AngleBetween;
using engine::AngleTo;
using engine::Blend;
using engine::Canvas;
using engine::Color;
using engine::Degrees;
using engine::Direction;
using engine::Distance;
using engine::Font;
using engine::Handle;
using engine::Instance;
using engine::kBottomCentre;
using engine::kBottomLeft;
using engine::kBottomRight;
using engine::kCentre;
using engine::Key;
using engine::KeyEvent;
using engine::kMiddleLeft;
using engine::kMiddleRight;
using engine::kTolerance;
using engine::kTopCentre;
using engine::kTopLeft;
using engine::kTopRight;
using engine::Mix;
using engine::Paint;
using engine::PointerEvent;
using engine::Polar;
using engine::Radians;
using engine::Random;
using engine::Rect;
using engine::Room;
using engine::Round;
using engine::RoundToInt;
using engine::ShownNumber;
using engine::Sign;
using engine::Sound;
using engine::SoundEmitter;
using engine::Sprite;
using engine::SpriteStyle;
using engine::TextStyle;
using engine::Vec2;
using engine::Vertex;
using engine::Voice;
using engine::WrapAngle;

// Timers, cool-downs and the game clock count frames.
inline constexpr double kSecond = 24;
// 1440 frames. Durations are multiplied by these constants, while speeds per second are divided by
// kSecond: 150 a second is 6.25 a frame.
inline constexpr double kMinute = 60 * kSecond;

}  // namespace kelvoran
