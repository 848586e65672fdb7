#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

// Four bytes a pixel (red, green, blue, alpha), the top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Color At(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[first], pixels[first + 1], pixels[first + 2]};
  }
};

// Half the size, rounded down but never empty; each pixel is the mean of four.
Image Halved(const Image& image);

// Both throw FatalError.
Image LoadPng(const std::filesystem::path& file);
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
