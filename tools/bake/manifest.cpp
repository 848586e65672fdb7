/*
 * Reads the manifest text into lists of sprites and sounds, and derives ids and pixel sizes from
 * them. ParseManifest splits each line into words and hands them to one Parser, whose current
 * section decides how an asset line is read. The helpers throw Error without saying where, and
 * ParseManifest adds the line number. Parsing stops at the first fault.
 */
#include "bake/manifest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <sstream>

#include "bake/error.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

// Drops everything from the first '#'. Without one, find gives npos and the whole line is kept.
Words SplitWords(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  return {std::istream_iterator<std::string>(in), {}};
}

// Names end up as C++ constants in the generated headers, so "2x" and "_a" are refused. The
// unsigned char matters because the cctype functions are undefined for negative values.
bool IsIdentifier(std::string_view word) {
  return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0])) &&
         std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

template <class T>
T ParseNumber(const std::string& word) {
  T value{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word has to be used up: "12px" stops at the 'p' and is refused, as is a number too
  // large for T.
  if (error != std::errc() || stop != end) throw Error("'" + word + "' is not a fitting number");
  return value;
}

// Splits at the first separator, so "64x32" gives 64 and 32, while "64x32x2" fails on "32x2".
std::pair<int, int> ParsePair(const std::string& word, char separator) {
  const auto at = word.find(separator);
  if (at == std::string::npos) throw Error("'" + word + "' lacks a '" + separator + "'");
  return {ParseNumber<int>(word.substr(0, at)), ParseNumber<int>(word.substr(at + 1))};
}

SpriteLine ParseSprite(const Words& words, const std::string& group) {
  const bool tile = words.size() == 6 && words[5] == "tile";
  const bool fitted = words.size() == 6 && words[5] == "fitted";
  if (words.size() != 5 && !tile && !fitted)
    throw Error("a sprite is: name WxH X,Y frames density [tile|fitted]");

  SpriteLine sprite{.name = words[0], .group = group, .tile = tile, .fitted = fitted};
  std::tie(sprite.width, sprite.height) = ParsePair(words[1], 'x');
  std::tie(sprite.originX, sprite.originY) = ParsePair(words[2], ',');
  sprite.frames = ParseNumber<int>(words[3]);
  sprite.density = ParseNumber<double>(words[4]);
  // from_chars accepts "inf" and "nan", and a comparison with nan is false, so the test for <= 0
  // would let it through.
  if (sprite.width < 1 || sprite.height < 1 || sprite.frames < 1 || !std::isfinite(sprite.density) ||
      sprite.density <= 0) {
    throw Error("size, frames and density must be positive");
  }
  return sprite;
}

SoundLine ParseSound(const Words& words, bool music) {
  const bool loop = words.size() == 2 && words[1] == "loop";
  if (words.size() != 1 && !loop) throw Error("a sound is: name [loop]");
  return {.name = words[0], .music = music, .loop = loop};
}

class Parser {
 public:
  // Needs at least one word. Names are claimed in a single set for sprites, sounds and music
  // alike, so no two assets of any kind share a name or an id.
  void Take(const Words& words) {
    if (words[0].starts_with('[')) return BeginSection(words);

    ClaimName(words[0]);
    switch (section) {
      case Section::None:
        throw Error("an asset must be in a section");
      case Section::Sprites:
        return manifest.sprites.push_back(ParseSprite(words, group));
      case Section::Sounds:
      case Section::Music:
        return manifest.sounds.push_back(ParseSound(words, section == Section::Music));
    }
  }

  Manifest manifest;

 private:
  enum class Section { None, Sprites, Sounds, Music };

  void BeginSection(const Words& words) {
    if (words == Words{"[sounds]"}) {
      section = Section::Sounds;
    } else if (words == Words{"[music]"}) {
      // A line such as "[sprites hud]" arrives as the two words "[sprites" and "hud]". The group
      // then holds for each sprite until the next sprites section.
      section = Section::Music;
    } else if (words.size() == 2 && words[0] == "[sprites" && words[1].ends_with(']')) {
      section = Section::Sprites;
      group = words[1].substr(0, words[1].size() - 1);
      if (!IsIdentifier(group)) throw Error("'" + group + "' cannot name a group");
    } else {
      throw Error("a section is [sprites GROUP], [sounds] or [music]");
    }
  }

  void ClaimName(const std::string& name) {
    if (!IsIdentifier(name)) throw Error("'" + name + "' cannot name a constant");
    // The map is keyed by id, and emplace leaves an earlier holder in place. If that holder has
    // the same name, the name is repeated; otherwise two names hash alike.
    const auto [holder, isNew] = names.emplace(AssetId(name), name);
    if (isNew) return;
    if (holder->second == name) throw Error(name + " is named twice");
    throw Error(name + " has the same id as " + holder->second + "; rename one of them");
  }

  Section section = Section::None;
  std::string group;
  std::map<int, std::string> names;
};

// Ten units at density 0.25 make 2.5, which rounds to 3, and one unit at 0.1 is raised from 0 to 1
// so that no cell is empty. Clamping comes before the cast because a double beyond int's range
// cannot be converted.
int ToPixels(int units, double density) {
  return static_cast<int>(std::clamp(std::round(units * density), 1.0, 1e6));
}

}  // namespace

int SpriteLine::PixelWidth() const { return ToPixels(width, density); }
int SpriteLine::PixelHeight() const { return ToPixels(height, density); }

Manifest ParseManifest(const std::string& text) {
  Parser parser;
  std::istringstream lines(text);
  // Blank and comment lines count too, so the number matches what an editor shows.
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    try {
      if (const Words words = SplitWords(line); !words.empty()) parser.Take(words);
    } catch (const Error& error) {
      throw Error("manifest.txt:" + std::to_string(number) + ": " + error.what());
    }
  }
  return std::move(parser.manifest);
}

int AssetId(std::string_view name) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const unsigned char c : name) hash = (hash ^ c) * 16777619U;
  // The remainder runs from 0 to 0x7ffffffe, so ids run from 1 to 0x7fffffff: they fit an int and
  // are never 0. A hash of 0xffffffff leaves 1 and gives id 2. Headers and index both carry these
  // ids, so a change here calls for baking both again.
  return static_cast<int>(hash % 0x7fffffffU) + 1;
}

}  // namespace bake
