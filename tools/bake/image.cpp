/*
 * Cuts, measures and converts pictures held in memory, and encodes them as PNG through libpng.
 * Pixels lie row by row without gaps, which lets whole rows be copied or handed to libpng by a
 * pointer to their first pixel. EncodePng writes the colours as they stand, so a caller who needs
 * plain alpha converts first.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

// The area must lie within the image, as nothing here clips it.
Image Crop(const Image& image, const Rect& area) {
  Image part(area.width, area.height);
  for (int y = 0; y < area.height; ++y)
    std::copy_n(&image.At(area.x, area.y + y), area.width, &part.At(0, y));
  return part;
}

Rect VisibleArea(const Image& image) {
  // The bounds start inside out, so the first visible pixel sets all four. Right and bottom are
  // exclusive: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
  int left = image.width;
  int top = image.height;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

Image WithPlainAlpha(Image image) {
  for (Pixel& pixel : image.pixels) {
    // Nothing can be recovered from a pixel without alpha, and dividing by it would fail.
    if (pixel.a == 0) continue;
    // Adding half the alpha rounds to nearest: 64 at alpha 128 becomes 16384 / 128 = 128. The
    // limit keeps a channel above its alpha from wrapping round in a byte.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
  return image;
}

namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// libpng reports a fault by jumping back to here, so nothing in this frame may need destroying.
bool WritePng(const Image& image, std::string& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // setjmp returns 0 at first and something else when libpng jumps back, so a failed set-up and a
  // later fault share this clean-up.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, Append, nullptr);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 9);
  png_set_compression_mem_level(png, 9);
  png_set_compression_strategy(png, 1);  // filtered, which suits rows after a filter
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&image.At(0, y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

void DropFinestBit(Image& image) {
  for (Pixel& pixel : image.pixels) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      // With alpha 255, 201 becomes 200 but 255 stays. Rounding down also keeps a channel from
      // rising above its alpha.
      if (*channel != pixel.a) *channel &= 0xfe;
    }
  }
}

// Packed as tightly as zlib can: each page is loaded once, and the game is smaller to ship.
std::string EncodePng(const Image& image) {
  std::string bytes;
  // The exception is thrown here, once WritePng's frame and its jump target are done with.
  if (!WritePng(image, bytes)) throw std::runtime_error("cannot encode a picture");
  return bytes;
}

}  // namespace bake
