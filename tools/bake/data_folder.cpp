/*
 * Puts the baked assets on disk and describes them in a text index, one line for each record. The
 * index grows in memory while the Add methods run, and Finish writes it out last. Whatever goes to
 * disk passes through Store, which remembers its path, and Finish spares the remembered files when
 * it clears out old ones. Sprite records refer to pages by number, so they agree with the page
 * records only if the pages were added in the atlas's order.
 */
#include "bake/data_folder.h"

#include <map>

#include "bake/error.h"
#include "bake/outline.h"
#include "engine/storage/catalog.h"

namespace bake {
namespace {

using engine::Catalog;

// Enough for a round glow to lose little, and few enough that a polygon costs no more to set up than a box.
constexpr int kOutlineCorners = 12;

// Puts a space before each value, so a value that itself holds a space counts as several words:
// Store's "icon.png 812" becomes two. Flags are written as 0 or 1.
template <class... Words>
void Record(std::ostream& index, const char* kind, const Words&... words) {
  index << kind;
  ((index << ' ' << words), ...);
  index << '\n';
}

}  // namespace

DataFolder::DataFolder(fs::path dataFolder) : folder(std::move(dataFolder)) {
  // The default of six significant digits would write 1234.5678 as 1234.57.
  index.precision(10);
  Record(index, "catalog", 1);
}

void DataFolder::AddPage(const Atlas::Page& page, const std::string& png) {
  Record(index, "page", Store("pages/" + page.name + ".png", png), page.group, page.width, page.height,
         page.tile);
  if (page.patches.empty()) return;
  // The count comes first because the number of patches varies from page to page.
  index << "patches " << page.patches.size();
  for (const auto& [x, y, width, height] : page.patches)
    index << ' ' << x << ' ' << y << ' ' << width << ' ' << height;
  index << '\n';
}

void DataFolder::AddSprites(const std::vector<SpriteLine>& sprites, const std::vector<Strip>& strips,
                            const Atlas& atlas) {
  struct Place {
    int page;
    int x;
    int y;
  };
  // Placements come grouped by page but are written by sprite and frame, so they are looked up by
  // that pair. The sprite number is a position in `sprites`, and `strips` must follow the same
  // order. A frame without a placement makes at() throw.
  std::map<std::pair<int, int>, Place> places;
  for (int page = 0; page < std::ssize(atlas.pages); ++page) {
    for (const auto& [sprite, frame, x, y] : atlas.pages[page].placements)
      places[{sprite, frame}] = {page, x, y};
  }

  for (int i = 0; i < std::ssize(sprites); ++i) {
    const SpriteLine& sprite = sprites[i];
    Record(index, "sprite", sprite.name, AssetId(sprite.name), sprite.width, sprite.height, sprite.originX,
           sprite.originY, sprite.frames, strips[i].cellWidth, strips[i].cellHeight);
    for (int frame = 0; frame < sprite.frames; ++frame) {
      const auto& [page, x, y] = places.at({i, frame});
      const auto& [left, top, image] = strips[i].frames[frame];
      Record(index, "frame", page, x, y, image.width, image.height, left, top);
    }
    if (!sprite.fitted) continue;
    // One outline for each finest mip level that may be read, and one more, for the samples of a pixel
    // that lie off its centre.
    for (int frame = 0; frame < sprite.frames; ++frame) {
      // Both ends count: if kAtlasMipLevels were 3, each frame would get five outlines, for levels
      // 0 to 4.
      for (int level = 0; level <= Catalog::kAtlasMipLevels + 1; ++level) {
        const auto outline = FittedOutline(strips[i].frames[frame].image, level, kOutlineCorners);
        if (outline.size() < 3) throw Error(sprite.name + " shows nothing to fit");
        std::ostringstream corners;
        corners.precision(10);
        for (const auto& [cornerX, cornerY] : outline) corners << ' ' << cornerX << ' ' << cornerY;
        // The corners are one ready-made word list, less its leading space, since Record adds one
        // of its own.
        Record(index, "outline", AssetId(sprite.name), frame, level, outline.size(),
               corners.view().substr(1));
      }
    }
  }
}

void DataFolder::AddSound(const SoundLine& sound, const Clip& clip) {
  const std::string file = Store((sound.music ? "music/" : "sounds/") + sound.name + ".ogg", clip.ogg);
  Record(index, "sound", sound.name, AssetId(sound.name), file, clip.seconds, sound.music, sound.loop,
         clip.peak);
}

void DataFolder::AddFonts(const fs::path& fontFolder, const fs::path& licence) {
  const auto copy = [this](const fs::path& file) { return Store("fonts" / file.filename(), ReadFile(file)); };
  Record(index, "fonts", copy(fontFolder / "Play-Regular.ttf"), copy(fontFolder / "Play-Bold.ttf"));
  // The licence ships with the fonts but gets no line in the index.
  copy(licence);
}

// Pastes the first frame back into its full cell, which is otherwise transparent: an image with
// left 12 and top 7 has its first row copied to (12, 7). The strip must have at least one frame.
// PNG defines its colours as not multiplied by alpha, hence the conversion.
void DataFolder::AddIcon(const Strip& strip) {
  const auto& [left, top, image] = strip.frames.front();
  Image icon(strip.cellWidth, strip.cellHeight);
  for (int y = 0; y < image.height; ++y) std::copy_n(&image.At(0, y), image.width, &icon.At(left, top + y));
  Record(index, "icon", Store("icon.png", EncodePng(WithPlainAlpha(std::move(icon)))));
}

void DataFolder::Finish() {
  Record(index, "end");
  Store("index.txt", index.view());
  // Old files go only after the new index is in place. Fonts, the icon and the index lie outside
  // these folders and are not swept.
  for (const char* subfolder : {"pages", "sounds", "music"}) {
    for (const fs::path& file : ListFiles(folder / subfolder)) {
      // Both paths are built from the same `folder`, so they match without being resolved.
      if (!stored.contains(file)) fs::remove(file);
    }
  }
}

std::string DataFolder::Store(const std::string& name, std::string_view bytes) {
  WriteFile(folder / name, bytes);
  stored.insert(folder / name);
  return name + ' ' + std::to_string(bytes.size());
}

}  // namespace bake
