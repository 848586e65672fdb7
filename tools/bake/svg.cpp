/*
 * Draws an SVG with librsvg and Cairo straight into the memory of an Image. RenderSvg first turns
 * away elements it does not accept and any view box that differs from the manifest's size, then
 * scales the drawing to the sprite's pixels. Last, it puts Cairo's channels into the order of
 * Pixel.
 */
#include "bake/svg.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <memory>

#include "bake/error.h"

namespace bake {
namespace {

// A plain search of the text, so the start of a name is enough: "<textPath" is refused as "<text".
void RequirePlainShapes(const std::string& svg) {
  for (const std::string element : {"text", "image", "feDropShadow"}) {
    if (svg.find("<" + element) != std::string::npos) throw Error("uses <" + element + ">");
  }
}

void RequireViewBox(RsvgHandle* handle, const RsvgRectangle& wanted) {
  gboolean hasBox = FALSE;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasBox, &box);
  if (hasBox && box.x == 0 && box.y == 0 && box.width == wanted.width && box.height == wanted.height) return;
  throw Error("has the wrong size: the manifest asks for viewBox=\"0 0 " +
              std::to_string(static_cast<int>(wanted.width)) + " " +
              std::to_string(static_cast<int>(wanted.height)) + "\"");
}

// Cairo keeps a pixel as one 0xAARRGGBB word.
void ReorderChannels(Image& image) {
  // Shifting the whole word gives the same result in either byte order: 0x80402010 becomes r 0x40,
  // g 0x20, b 0x10 and a 0x80. The colours stay premultiplied by alpha.
  for (Pixel& pixel : image.pixels) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    pixel = {.r = byte(16), .g = byte(8), .b = byte(0), .a = byte(24)};
  }
}

}  // namespace

Image RenderSvg(const std::string& svg, const SpriteLine& sprite) {
  RequirePlainShapes(svg);
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) throw Error(error->message);

  // In the drawing's own units, not pixels: four frames of 64 by 64 need the view box "0 0 256
  // 64".
  const RsvgRectangle strip{0, 0, 1.0 * sprite.width * sprite.frames, 1.0 * sprite.height};
  RequireViewBox(handle.get(), strip);

  Image image(sprite.PixelWidth() * sprite.frames, sprite.PixelHeight());
  {
    // The surface borrows the image's pixels, so the image must outlive it. The block ends both
    // Cairo objects before ReorderChannels touches the same memory.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                    cairo_destroy);
    // Cairo returns no null here: a surface that it could not make, as when it is too wide, shows
    // up as the canvas's status.
    if (cairo_status(canvas.get()) != CAIRO_STATUS_SUCCESS)
      throw Error("is too wide a strip at this density");
    cairo_scale(canvas.get(), image.width / strip.width, image.height / strip.height);
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &strip, &error)) throw Error(error->message);
  }
  ReorderChannels(image);
  return image;
}

}  // namespace bake
