#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset.h"
#include "engine/geometry.h"

namespace engine {

// The index of the baked data folder: where each picture, sound and font lies. Loading it reads no pixel or
// sample, but checks that every file is there and has the size it was baked with.
class Catalog {
 public:
  // Frames on an atlas page lie far enough apart for this many halvings. A tile can take any number.
  static constexpr int kAtlasMipLevels = 3;

  // One texture: an 8-bit RGBA PNG whose colours are already multiplied by alpha.
  struct Page {
    // In pixels of the page.
    struct Patch {
      int x = 0;
      int y = 0;
      int width = 0;
      int height = 0;
    };

    std::filesystem::path file;
    std::string group;  // pages of one group are needed together
    int width = 0;
    int height = 0;
    bool tile = false;  // the whole page is one frame, which repeats
    // Of a tile that is mostly empty: the parts that hold all that it shows, smoothed, which are drawn
    // alone. Empty for a tile that is drawn whole.
    std::vector<Patch> patches;
  };

  struct Frame {
    int page = 0;  // in `pages`

    // Its pixels on the page, without the empty margins of its cell.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The part of the cell that those pixels cover, in the sprite's units from the cell's top left corner.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // For a fitted sprite, by the finest mip level that is read: the corners of a convex polygon in the same
    // units that holds every point where the frame can show while no coarser level is read, so that nothing
    // else need be drawn. Empty for the rest.
    std::vector<std::vector<Vec2>> outlines;
  };

  struct SpriteEntry {
    std::string name;
    Sprite sprite;
    std::vector<Frame> frames;
  };

  // An Ogg Vorbis file: mono for an effect, stereo for music.
  struct SoundEntry {
    std::string name;
    Sound sound;
    std::filesystem::path file;
    double seconds = 0;
    bool music = false;
    bool loop = false;  // its end runs into its start without a gap
    double peak = 1;    // its loudest sample as decoded, 0 to 1
  };

  // Throws FatalError when the index, or a file that it names, is missing or damaged.
  static Catalog Load(const std::filesystem::path& folder);

  // Null for "none", and for an id that was not baked.
  const SpriteEntry* Find(Sprite sprite) const;
  const SoundEntry* Find(Sound sound) const;

  std::vector<Page> pages;
  std::vector<SpriteEntry> sprites;  // in the manifest's order
  std::vector<SoundEntry> sounds;
  std::filesystem::path regularFont;
  std::filesystem::path boldFont;
  std::filesystem::path icon;  // an RGBA PNG with plain alpha; empty if the manifest has no icon

 private:
  std::unordered_map<int, std::size_t> spriteIndex;
  std::unordered_map<int, std::size_t> soundIndex;
};

// `data` beside the program, or `../share/<install>` from it. Throws FatalError when neither holds an index.
std::filesystem::path FindDataFolder(std::string_view install);

}  // namespace engine
