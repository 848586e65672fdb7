#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct SpriteLine {
  std::string name;
  std::string group;
  int width = 0;
  int height = 0;
  int originX = 0;
  int originY = 0;
  int frames = 0;
  double density = 1;  // baked pixels per unit
  bool tile = false;
  // Drawn as a polygon round what shows rather than as its whole box: for a large frame that is mostly
  // empty, such as a light's mask.
  bool fitted = false;

  // The size of one frame's cell as baked.
  int PixelWidth() const;
  int PixelHeight() const;
};

struct SoundLine {
  std::string name;
  bool music = false;
  bool loop = false;
};

// assets/manifest.txt: every sprite, effect and tune of the game.
struct Manifest {
  std::vector<SpriteLine> sprites;
  std::vector<SoundLine> sounds;
};

// Throws Error, naming the line, on one that is malformed or that repeats a name.
Manifest ParseManifest(const std::string& text);

// An id follows from the name alone, so adding an asset changes no other's.
int AssetId(std::string_view name);

}  // namespace bake
