/*
 * Turns the text index of the data folder into a Catalog, word by word, and throws FatalError at
 * the first word or file that fails a check. Records lean on earlier ones: a frame names a page
 * already read, patches belong to the latest page, and an outline names a sprite already read.
 * Records carry no length, so a reader must take exactly its own fields or the next starts at the
 * wrong word. Lookups afterwards go through maps from an id to a position in the lists.
 */
#include "engine/storage/catalog.h"

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <locale>

#include "engine/fatal_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexName = "index.txt";
constexpr int kFormatVersion = 1;
// An outline is a small polygon, and its corners are written with ten digits.
constexpr int kMostOutlineCorners = 64;
constexpr std::size_t kMostOutlines = 16;
constexpr double kTolerance = 1e-6;

[[noreturn]] void Fail(const fs::path& file, const std::string& fault) {
  throw FatalError("The game's data file " + file.string() + " is " + fault + ". Please reinstall the game.");
}

// The index as a stream of words, each checked as it is taken. docs/assets.md describes the records.
class IndexReader {
 public:
  explicit IndexReader(const fs::path& dataFolder) : folder(dataFolder), in(folder / kIndexName) {
    if (!in) Fail(folder / kIndexName, "missing");
    // Decimals are read with a point, whatever locale the program has set globally.
    in.imbue(std::locale::classic());
  }

  void Require(bool sound) const {
    if (!sound) Fail(folder / kIndexName, "damaged");
  }

  // Extraction skips white space, so a text field is a single word. The end of the file, a word
  // that is no number and a number too large for T all fail; a bool must be 0 or 1.
  template <class T>
  T Next() {
    T value{};
    Require(static_cast<bool>(in >> value));
    return value;
  }

  int NextAtLeast(int least) {
    const int value = Next<int>();
    Require(value >= least);
    return value;
  }

  // Takes two words, the name and then the size in bytes, and compares the size without opening
  // the file.
  fs::path NextFile() {
    fs::path file = folder / Next<std::string>();
    const auto bakedSize = Next<std::uintmax_t>();
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) Fail(file, "missing");
    if (size != bakedSize) Fail(file, "damaged");
    return file;
  }

 private:
  fs::path folder;
  std::ifstream in;
};

// The elements of a braced list are evaluated in order, so these read their fields from left to right.

Catalog::Page ReadPage(IndexReader& in) {
  return {.file = in.NextFile(),
          .group = in.Next<std::string>(),
          .width = in.NextAtLeast(1),
          .height = in.NextAtLeast(1),
          .tile = in.Next<bool>()};
}

std::vector<Catalog::Page::Patch> ReadPatches(IndexReader& in, const Catalog::Page& page) {
  // At least one patch is demanded, so an empty list on a page means that none were read for it
  // yet, which Load relies on. The product below needs 64 bits: 65536 by 65536 pixels would
  // overflow an int.
  const int count = in.NextAtLeast(1);
  // They do not overlap, so a damaged count asks for no more memory than the page has pixels.
  in.Require(count <= std::int64_t{page.width} * page.height);
  std::vector<Catalog::Page::Patch> patches(count);
  for (Catalog::Page::Patch& patch : patches) {
    patch = {.x = in.NextAtLeast(0),
             .y = in.NextAtLeast(0),
             .width = in.NextAtLeast(1),
             .height = in.NextAtLeast(1)};
    // Subtracting cannot overflow, as x + width could. On a page 100 wide, a patch at 90 may be 10
    // wide but not 11, and one at 100 fails at every width, since a width is at least 1.
    in.Require(patch.width <= page.width - patch.x && patch.height <= page.height - patch.y);
  }
  return patches;
}

Catalog::Frame ReadFrame(IndexReader& in, const std::vector<Catalog::Page>& pages, double unitsPerPixelX,
                         double unitsPerPixelY) {
  in.Require(in.Next<std::string>() == "frame");
  Catalog::Frame frame{.page = in.NextAtLeast(0),
                       .x = in.NextAtLeast(0),
                       .y = in.NextAtLeast(0),
                       .width = in.NextAtLeast(1),
                       .height = in.NextAtLeast(1)};
  in.Require(frame.page < std::ssize(pages));
  const Catalog::Page& page = pages[frame.page];
  in.Require(frame.width <= page.width - frame.x && frame.height <= page.height - frame.y);

  // The next two words are the margins trimmed from the cell, in pixels. At 2 units per pixel, a
  // margin of 3 and a width of 10 give left 6 and right 26.
  frame.left = in.NextAtLeast(0) * unitsPerPixelX;
  frame.top = in.NextAtLeast(0) * unitsPerPixelY;
  frame.right = frame.left + frame.width * unitsPerPixelX;
  frame.bottom = frame.top + frame.height * unitsPerPixelY;
  return frame;
}

Catalog::SpriteEntry ReadSprite(IndexReader& in, const std::vector<Catalog::Page>& pages) {
  Catalog::SpriteEntry entry{.name = in.Next<std::string>(),
                             .sprite = {.id = in.NextAtLeast(0),
                                        .width = in.NextAtLeast(1),
                                        .height = in.NextAtLeast(1),
                                        .originX = in.Next<int>(),
                                        .originY = in.Next<int>(),
                                        .frames = in.NextAtLeast(1)}};
  // These two words give the cell's size in pixels: 100 units over 50 pixels make 2 units per
  // pixel. Demanding 1 or more keeps the divisor from zero.
  const double unitsPerPixelX = static_cast<double>(entry.sprite.width) / in.NextAtLeast(1);
  const double unitsPerPixelY = static_cast<double>(entry.sprite.height) / in.NextAtLeast(1);
  for (int i = 0; i < entry.sprite.frames; ++i) {
    entry.frames.push_back(ReadFrame(in, pages, unitsPerPixelX, unitsPerPixelY));
  }
  return entry;
}

// The outlines of a frame come finest level first, and their corners lie within the frame and the texel round
// it that is drawn along, in pixels of the cell.
void ReadOutline(IndexReader& in, Catalog::SpriteEntry& entry) {
  const int frameIndex = in.NextAtLeast(0);
  in.Require(frameIndex < std::ssize(entry.frames));
  Catalog::Frame& frame = entry.frames[frameIndex];
  // The level must equal the number of outlines held so far, so levels run 0, 1, 2 without gap or
  // repeat, and at most 16 fit.
  in.Require(in.Next<int>() == std::ssize(frame.outlines) && frame.outlines.size() < kMostOutlines);
  const int corners = in.NextAtLeast(3);
  in.Require(corners <= kMostOutlineCorners);
  // Gives back the scale that ReadSprite used: (26 - 6) / 10 is 2. Corners count from the frame's
  // own edge, so with left 6 a corner at -1 lands at 4.
  const Vec2 unitsPerPixel{(frame.right - frame.left) / frame.width,
                           (frame.bottom - frame.top) / frame.height};
  std::vector<Vec2>& outline = frame.outlines.emplace_back();
  for (int i = 0; i < corners; ++i) {
    const Vec2 pixel{in.Next<double>(), in.Next<double>()};
    in.Require(pixel.x >= -1 - kTolerance && pixel.x <= frame.width + 1 + kTolerance &&
               pixel.y >= -1 - kTolerance && pixel.y <= frame.height + 1 + kTolerance);
    outline.push_back({frame.left + pixel.x * unitsPerPixel.x, frame.top + pixel.y * unitsPerPixel.y});
  }
}

Catalog::SoundEntry ReadSound(IndexReader& in) {
  Catalog::SoundEntry entry{.name = in.Next<std::string>(),
                            .sound = {.id = in.NextAtLeast(0)},
                            .file = in.NextFile(),
                            .seconds = in.Next<double>(),
                            .music = in.Next<bool>(),
                            .loop = in.Next<bool>(),
                            .peak = in.Next<double>()};
  in.Require(entry.peak >= 0 && entry.peak <= 1);
  return entry;
}

}  // namespace

Catalog Catalog::Load(const fs::path& folder) {
  IndexReader in(folder);
  in.Require(in.Next<std::string>() == "catalog" && in.Next<int>() == kFormatVersion);

  Catalog catalog;
  // An index cut short has no "end", so Next fails instead of half a catalog being returned.
  for (auto record = in.Next<std::string>(); record != "end"; record = in.Next<std::string>()) {
    if (record == "page") {
      catalog.pages.push_back(ReadPage(in));
    } else if (record == "patches") {
      in.Require(!catalog.pages.empty() && catalog.pages.back().tile && catalog.pages.back().patches.empty());
      catalog.pages.back().patches = ReadPatches(in, catalog.pages.back());
    } else if (record == "sprite") {
      const SpriteEntry& entry = catalog.sprites.emplace_back(ReadSprite(in, catalog.pages));
      // A second sprite with the same id makes emplace report false, and loading fails. The map
      // holds positions, not pointers, because the list moves its entries as it grows.
      in.Require(catalog.spriteIndex.emplace(entry.sprite.id, catalog.sprites.size() - 1).second);
    } else if (record == "outline") {
      const auto sprite = catalog.spriteIndex.find(in.Next<int>());
      in.Require(sprite != catalog.spriteIndex.end());
      ReadOutline(in, catalog.sprites[sprite->second]);
    } else if (record == "sound") {
      const SoundEntry& entry = catalog.sounds.emplace_back(ReadSound(in));
      in.Require(catalog.soundIndex.emplace(entry.sound.id, catalog.sounds.size() - 1).second);
    } else if (record == "fonts") {
      catalog.regularFont = in.NextFile();
      catalog.boldFont = in.NextFile();
    } else {
      in.Require(record == "icon");
      catalog.icon = in.NextFile();
    }
  }
  in.Require(!catalog.regularFont.empty());
  return catalog;
}

// The result points into the list, so it lasts only until `sprites` is changed.
const Catalog::SpriteEntry* Catalog::Find(Sprite sprite) const {
  const auto found = spriteIndex.find(sprite.id);
  return found == spriteIndex.end() ? nullptr : &sprites[found->second];
}

const Catalog::SoundEntry* Catalog::Find(Sound sound) const {
  const auto found = soundIndex.find(sound.id);
  return found == soundIndex.end() ? nullptr : &sounds[found->second];
}

fs::path FindDataFolder(std::string_view install) {
  char* base = SDL_GetBasePath();
  if (!base) throw FatalError(std::string("The game cannot tell where it is installed: ") + SDL_GetError());
  const fs::path program = base;
  SDL_free(base);

  const fs::path beside = program / "data";
  // From /usr/bin/ and the name `game` this makes /usr/share/game, without the ".." that would
  // otherwise show in the message.
  const fs::path installed = (program / "../share" / install).lexically_normal();
  for (const fs::path& folder : {beside, installed}) {
    std::error_code error;
    // With an error code, a folder that cannot be examined counts as one without an index, where
    // exists would otherwise throw.
    if (fs::exists(folder / kIndexName, error)) return folder;
  }
  throw FatalError("The game's data is neither in " + beside.string() + " nor in " + installed.string() +
                   ". Please reinstall the game.");
}

}  // namespace engine
