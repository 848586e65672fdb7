/*
 * Shrinks pictures by averaging, and reads and writes PNG files as RGBA through libpng's
 * simplified interface.
 */
#include "engine/graphics/image.h"

#include <png.h>

#include <algorithm>

#include "engine/storage/damaged_data.h"

namespace engine {
namespace {

constexpr png_uint_32 kLongestSide = 8192;

// The destructor frees what libpng holds even when an exception leaves the function. Copying is
// barred because two copies would share that state.
struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() { png_image_free(this); }
};

}  // namespace

Image Halved(const Image& image) {
  Image half{.width = std::max(image.width / 2, 1), .height = std::max(image.height / 2, 1)};
  half.pixels.resize(std::size_t{4} * half.width * half.height);
  const std::ptrdiff_t stride = std::ptrdiff_t{4} * image.width;
  // A side of one pixel has no neighbour, so the step becomes 0 and the same pixel is counted
  // twice, which keeps four terms in the mean.
  const std::ptrdiff_t right = image.width > 1 ? 4 : 0;
  const std::ptrdiff_t below = image.height > 1 ? stride : 0;
  std::uint8_t* out = half.pixels.data();
  for (std::ptrdiff_t y = 0; y < half.height; ++y) {
    // Two source rows go into each row of the result. A width of 5 gives 2 pixels, and the fifth
    // column is left out.
    const std::uint8_t* in = image.pixels.data() + 2 * y * stride;
    for (int x = 0; x < half.width; ++x, in += right) {
      for (int channel = 0; channel < 4; ++channel, ++in) {
        *out++ = static_cast<std::uint8_t>((in[0] + in[right] + in[below] + in[below + right] + 2) / 4);
      }
    }
  }
  return half;
}

Image LoadPng(const std::filesystem::path& file) {
  Png png;
  if (!png_image_begin_read_from_file(&png, file.string().c_str())) throw DamagedData(file);
  // Checked before the pixels are allocated, which bounds them to 8192 * 8192 * 4 bytes, or 256
  // MiB.
  if (png.width > kLongestSide || png.height > kLongestSide) throw DamagedData(file);
  png.format = PNG_FORMAT_RGBA;
  Image image{.width = static_cast<int>(png.width),
              .height = static_cast<int>(png.height),
              .pixels = std::vector<std::uint8_t>(std::size_t{png.width} * png.height * 4)};
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw DamagedData(file);
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  Png png;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&png, file.string().c_str(), 0, image.pixels.data(), 0, nullptr)) {
    throw FatalError("The picture " + file.string() + " could not be written: " + png.message);
  }
}

}  // namespace engine
