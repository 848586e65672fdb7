/*
 * Finds a glyph's place on a sheet by a packed key, rasterising it on the first request. Sheets
 * are divided into shelves that fill from left to right. Find stamps the sheet with the current
 * frame number, and EndFrame hands the sheets over and advances that number; a sheet stamped in
 * the current frame is not wiped, so entries hold until EndFrame.
 */
#include "engine/graphics/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/font_face.h"

namespace engine {
namespace {

// Sizes lie about 3% apart, and the usual one is among them.
constexpr double kStepsPerDoubling = 24;
constexpr double kSmallestSize = 3;
// Exceeded only while a single frame needs more.
constexpr std::size_t kUsualSheets = 4;
// An empty border lets a turned glyph fade out at its edge.
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;

}  // namespace

int GlyphCache::SizeStep(double pixelsPerEm) {
  // Clamping bounds the steps to 0 through 169. At 12 pixels, log2(12 / 3) * 24 gives step 48, and
  // SizeOfStep turns 48 back into 12.
  const double size = std::clamp(pixelsPerEm, kSmallestSize, kLargestSize);
  return static_cast<int>(std::lround(std::log2(size / kSmallestSize) * kStepsPerDoubling));
}

double GlyphCache::SizeOfStep(int step) { return kSmallestSize * std::exp2(step / kStepsPerDoubling); }

GlyphCache::Entry GlyphCache::Find(const Key& key) {
  // Bit 0 holds bold, the bits from 1 the phase, those from 8 the size step and those from 32 the
  // glyph. Phases below kPhases and steps from SizeStep fit their fields without overlap.
  const std::uint64_t id =
      std::uint64_t{key.glyph} << 32 | key.sizeStep << 8 | key.phase << 1 | int{key.bold};
  auto found = entries_.find(id);
  if (found == entries_.end()) found = entries_.emplace(id, Rasterise(key)).first;
  sheets_[found->second.sheet].lastUsed = frame_;
  return found->second;
}

void GlyphCache::EndFrame(DrawList& frame) {
  frame.glyphSheets.clear();
  for (const Sheet& sheet : sheets_) frame.glyphSheets.push_back(sheet.pixels);
  ++frame_;
}

GlyphCache::Entry GlyphCache::Rasterise(const Key& key) {
  // A blank glyph's entry names sheet 0, and Find stamps that sheet, so one has to exist even
  // then.
  if (sheets_.empty()) OpenEmptySheet();
  FontFace& face = typesetter_.Face({.bold = key.bold});
  const GlyphBitmap bitmap =
      face.Rasterise(key.glyph, SizeOfStep(key.sizeStep), static_cast<double>(key.phase) / kPhases);
  if (bitmap.coverage.empty()) return {};

  const int width = bitmap.width + 2 * kBorder;
  const int height = bitmap.height + 2 * kBorder;
  std::optional<Place> place = Reserve(sheets_[openSheet_], width, height);
  if (!place) {
    OpenEmptySheet();
    place = Reserve(sheets_[openSheet_], width, height);
    if (!place) return {};
  }

  GlyphSheet& pixels = *sheets_[openSheet_].pixels;
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                pixels.coverage.begin() + (place->y + kBorder + y) * GlyphSheet::kSize + place->x + kBorder);
  }
  // The border too, which may still hold an earlier glyph's coverage on a copy of the sheet.
  pixels.Changed(place->y, place->y + height);

  constexpr double kTexel = 1.0 / GlyphSheet::kSize;
  const double left = bitmap.left - kBorder;
  const double top = bitmap.top - kBorder;
  return {.sheet = openSheet_,
          .box = {left, top, left + width, top + height},
          .uv = {place->x * kTexel, place->y * kTexel, (place->x + width) * kTexel,
                 (place->y + height) * kTexel}};
}

std::optional<GlyphCache::Place> GlyphCache::Reserve(Sheet& sheet, int width, int height) {
  // Rounds up to a multiple of 8, so that 17 becomes 24 and glyphs of nearly equal height share a
  // shelf.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : sheet.shelves) {
    if (shelf.height != shelfHeight || shelf.filled + width > GlyphSheet::kSize) continue;
    shelf.filled += width;
    return Place{shelf.filled - width, shelf.top};
  }
  const int top = sheet.shelves.empty() ? 0 : sheet.shelves.back().top + sheet.shelves.back().height;
  if (top + shelfHeight > GlyphSheet::kSize || width > GlyphSheet::kSize) return std::nullopt;
  sheet.shelves.push_back({.top = top, .height = shelfHeight, .filled = width});
  return Place{0, top};
}

void GlyphCache::OpenEmptySheet() {
  const auto stalest = std::ranges::min_element(sheets_, {}, &Sheet::lastUsed);
  // The count is tested first because without sheets there is no stalest one to look at. If even
  // the stalest was used in this frame, all were, and another sheet is added.
  if (sheets_.size() < kUsualSheets || stalest->lastUsed == frame_) {
    openSheet_ = static_cast<int>(sheets_.size());
    sheets_.emplace_back();
    return;
  }
  openSheet_ = static_cast<int>(stalest - sheets_.begin());
  std::ranges::fill(stalest->pixels->coverage, 0);
  stalest->pixels->Changed(0, GlyphSheet::kSize);
  stalest->shelves.clear();
  // Entries left behind would point at pixels that other glyphs are about to fill.
  std::erase_if(entries_, [this](const auto& entry) { return entry.second.sheet == openSheet_; });
}

}  // namespace engine
