#pragma once

#include <set>
#include <sstream>
#include <string>

#include "bake/atlas.h"
#include "bake/clip.h"

namespace bake {

// Writes the files that the game ships with, and the index that engine::Catalog reads.
class DataFolder {
 public:
  explicit DataFolder(fs::path dataFolder);

  // The pages come first, in the atlas's order.
  void AddPage(const Atlas::Page& page, const std::string& png);
  void AddSprites(const std::vector<SpriteLine>& sprites, const std::vector<Strip>& strips,
                  const Atlas& atlas);
  void AddSound(const SoundLine& sound, const Clip& clip);
  void AddFonts(const fs::path& fontFolder, const fs::path& licence);
  void AddIcon(const Strip& strip);

  // Writes the index, and removes what earlier bakes left.
  void Finish();

 private:
  // Returns the file's words in the index: its name and its size.
  std::string Store(const std::string& name, std::string_view bytes);

  fs::path folder;
  std::set<fs::path> stored;
  std::ostringstream index;
};

}  // namespace bake
