#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

// Colours are multiplied by alpha unless a function says otherwise.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Image {
  Image() = default;
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

Image Crop(const Image& image, const Rect& area);

// The smallest rectangle round all that shows; it has no size if nothing does.
Rect VisibleArea(const Image& image);

// For those who want colours that are not multiplied by alpha.
Image WithPlainAlpha(Image image);

// Halves the shades of each colour channel where it is below the pixel's alpha, which leaves no step that the
// eye finds in a sprite and shrinks a page by a sixth. Full and empty channels stay exact.
void DropFinestBit(Image& image);

std::string EncodePng(const Image& image);

}  // namespace bake
