/*
 * Reads a font through FreeType, gives its measures in ems and turns glyphs into coverage bitmaps.
 * Glyphs are loaded unscaled, so measures are font units divided by the units in an em, and
 * `Rasterise` scales the outline itself. Each load overwrites the face's single glyph slot, even
 * in the const methods, so what is needed has to be read before the next load.
 */
#include "engine/graphics/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/storage/damaged_data.h"

namespace engine {

// Must run after the face is released, as it frees any faces left. `library_` is declared before
// `face_`, and members are destroyed in reverse.
void FontFace::Release::operator()(FT_Library library) const { FT_Done_FreeType(library); }
void FontFace::Release::operator()(FT_Face face) const { FT_Done_Face(face); }

FontFace::FontFace(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw FatalError("The font library could not be started.");
  // Owned at once, so that a later throw still releases it.
  library_.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.string().c_str(), 0, &face) != 0) throw DamagedData(file);
  face_.reset(face);
  // A font of bitmaps alone has no outlines to scale and no useful units per em to divide by.
  if (!FT_IS_SCALABLE(face)) throw DamagedData(file);
}

double FontFace::Ascent() const { return static_cast<double>(face_->ascender) / face_->units_per_EM; }

double FontFace::LineHeight() const { return static_cast<double>(face_->height) / face_->units_per_EM; }

FontFace::Glyph FontFace::GlyphFor(char32_t character) {
  // A character is looked up once. One that the font lacks gets index 0, the missing glyph, and a
  // failed load is remembered with an advance of 0.
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  Glyph& glyph = entry->second;
  if (isNew) {
    glyph.index = FT_Get_Char_Index(face_.get(), character);
    if (FT_Load_Glyph(face_.get(), glyph.index, FT_LOAD_NO_SCALE) == 0) {
      glyph.advance = static_cast<double>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
    }
  }
  return glyph;
}

double FontFace::Kerning(unsigned leftGlyph, unsigned rightGlyph) const {
  FT_Vector kerning{};
  // If this fails, the vector stays zero and the pair is not kerned.
  FT_Get_Kerning(face_.get(), leftGlyph, rightGlyph, FT_KERNING_UNSCALED, &kerning);
  return static_cast<double>(kerning.x) / face_->units_per_EM;
}

FontFace::Ink FontFace::InkOf(unsigned glyph) const {
  if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
  const FT_Glyph_Metrics& metrics = face_->glyph->metrics;
  const double em = face_->units_per_EM;
  // With 2000 units to the em, a top at 1000 and a height of 1400 give 0.5 above and 0.2 below. A
  // glyph that floats clear of the baseline gets a negative `below`.
  return {.above = static_cast<double>(metrics.horiBearingY) / em,
          .below = static_cast<double>(metrics.height - metrics.horiBearingY) / em};
}

GlyphBitmap FontFace::Rasterise(unsigned glyph, double pixelsPerEm, double shift) {
  if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) return {};
  // Scaling the outline ourselves allows any size; a font may round the sizes it is asked for. Outlines are
  // rasterised in 64ths of a pixel, and matrices are in 65536ths.
  FT_GlyphSlot slot = face_->glyph;
  // For 32 pixels and 2048 units to the em this is 65536, a factor of 1: one font unit becomes one
  // 64th of a pixel.
  const FT_Fixed scale = std::lround(pixelsPerEm / face_->units_per_EM * 64 * 65536);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&slot->outline, &matrix);
  // Comes after the scaling, since the shift is in 64ths of a pixel: 0.25 is 16.
  FT_Outline_Translate(&slot->outline, std::lround(shift * 64), 0);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  // FreeType counts the top upward from the baseline, while rows here run downward, hence the
  // sign.
  GlyphBitmap bitmap{.left = slot->bitmap_left,
                     .top = -slot->bitmap_top,
                     .width = static_cast<int>(slot->bitmap.width),
                     .height = static_cast<int>(slot->bitmap.rows)};
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    // Rows may be padded, so they are found by pitch and copied by width, which leaves the
    // coverage tightly packed.
    const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace engine
