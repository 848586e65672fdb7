#pragma once

#include <string_view>

#include "engine/asset.h"
#include "engine/graphics/canvas.h"

namespace engine {

// Names a room. The game declares its rooms as constants, and builds each when it is entered.
struct Room {
  std::string_view name;
  double width = 0;
  double height = 0;

  constexpr bool operator==(const Room& other) const { return name == other.name; }
};

// A tile repeated behind everything in the room.
struct Background {
  Sprite sprite;
  Vec2 offset;
  SpriteStyle style;
};

}  // namespace engine
