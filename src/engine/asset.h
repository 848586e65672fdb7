#pragma once

namespace engine {

// A picture as the game sees it: its size and origin are in room units, whatever its texture's resolution.
// The bake makes one constant for each line of the manifest; a default one means "no picture".
struct Sprite {
  int id = -1;
  int width = 0;
  int height = 0;
  int originX = 0;
  int originY = 0;
  int frames = 0;

  explicit constexpr operator bool() const { return id >= 0; }
  constexpr bool operator==(const Sprite&) const = default;
};

// An effect or a piece of music; a default one means "no sound".
struct Sound {
  int id = -1;

  explicit constexpr operator bool() const { return id >= 0; }
  constexpr bool operator==(const Sound&) const = default;
};

}  // namespace engine
