#include "bake/headers.h"

#include <sstream>

namespace bake {
namespace {

const std::string kPreamble = "// Generated from assets/manifest.txt. Do not edit.\n#pragma once\n\n";

std::string Header(const std::string& constants) {
  return kPreamble + "#include \"engine/asset.h\"\n\nnamespace kelvoran {\n\n" + constants +
         "\n}  // namespace kelvoran\n";
}

}  // namespace

void WriteHeaders(const Manifest& manifest, const fs::path& folder) {
  std::ostringstream sprites;
  for (const SpriteLine& sprite : manifest.sprites) {
    sprites << "inline constexpr engine::Sprite " << sprite.name << "{.id = " << AssetId(sprite.name)
            << ", .width = " << sprite.width << ", .height = " << sprite.height
            << ", .originX = " << sprite.originX << ", .originY = " << sprite.originY
            << ", .frames = " << sprite.frames << "};\n";
  }
  std::ostringstream sounds;
  for (const SoundLine& sound : manifest.sounds) {
    sounds << "inline constexpr engine::Sound " << sound.name << "{.id = " << AssetId(sound.name) << "};\n";
  }
  WriteFile(folder / "assets/sprites.h", Header(sprites.str()));
  WriteFile(folder / "assets/sounds.h", Header(sounds.str()));
  WriteFile(folder / "assets.h", kPreamble + "#include \"assets/sounds.h\"\n#include \"assets/sprites.h\"\n");
}

}  // namespace bake
