#include "bake/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

Image Crop(const Image& image, const Rect& area) {
  Image part(area.width, area.height);
  for (int y = 0; y < area.height; ++y)
    std::copy_n(&image.At(area.x, area.y + y), area.width, &part.At(0, y));
  return part;
}

Rect VisibleArea(const Image& image) {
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
    if (pixel.a == 0) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
  return image;
}

std::string EncodePng(const Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;

  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace bake
