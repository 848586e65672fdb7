/*
 * Finds or makes the layout of a text and scales its measures to the font. Layouts are kept in
 * ems, under text, weight and relative wrap width, so one layout serves every font size that gives
 * the same key. Const methods can still fill this store, because it lives behind a pointer in
 * Faces.
 */
#include "engine/graphics/text.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/graphics/text_layout.h"
#include "engine/storage/catalog.h"

namespace engine {
namespace {

// Counters make new texts without end, so the remembered layouts are dropped now and then.
constexpr std::size_t kMostLayouts = 2048;

struct LayoutKey {
  std::string text;
  double wrapWidth = 0;
  bool bold = false;

  bool operator==(const LayoutKey&) const = default;
};

// Leaves out the weight: the regular and bold layouts of one text hash alike, and the key's
// equality tells them apart.
struct HashOfText {
  std::size_t operator()(const LayoutKey& key) const {
    return std::hash<std::string>()(key.text) ^ std::hash<double>()(key.wrapWidth);
  }
};

}  // namespace

struct Typesetter::Faces {
  explicit Faces(const Catalog& catalog) : regular(catalog.regularFont), bold(catalog.boldFont) {}

  FontFace regular;
  FontFace bold;
  std::unordered_map<LayoutKey, TextLayout, HashOfText> layouts;
  // Kept between calls, so that finding a layout allocates nothing.
  LayoutKey wanted;
};

Typesetter::Typesetter(const Catalog& catalog) : faces_(std::make_unique<Faces>(catalog)) {}

Typesetter::~Typesetter() = default;

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style) const {
  return Size(Layout(text, style), style) * std::abs(style.scale);
}

const TextLayout& Typesetter::Layout(std::string_view text, const TextStyle& style) const {
  LayoutKey& key = faces_->wanted;
  key.text = text;
  // In ems, as LayOut expects: 240 at size 24 becomes 10, and so does 480 at size 48.
  key.wrapWidth = style.wrapWidth > 0 ? style.wrapWidth / style.font.size : 0;
  key.bold = style.font.bold;

  auto& layouts = faces_->layouts;
  if (const auto found = layouts.find(key); found != layouts.end()) return found->second;
  // This destroys every layout handed out before, so a returned reference must not be kept across
  // calls.
  if (layouts.size() >= kMostLayouts) layouts.clear();
  return layouts.emplace(key, LayOut(text, Face(style.font), key.wrapWidth)).first->second;
}

FontFace& Typesetter::Face(const Font& font) const { return font.bold ? faces_->bold : faces_->regular; }

double Typesetter::LineStep(const TextLayout& layout, const TextStyle& style) {
  return style.lineSeparation > 0 ? style.lineSeparation : layout.lineHeight * style.font.size;
}

Vec2 Typesetter::Size(const TextLayout& layout, const TextStyle& style) {
  if (layout.lines.empty()) return {};
  // The last line adds its height, not a step: 3 lines of height 1.2 at size 20 with a separation
  // of 30 make 2 * 30 + 24 = 84.
  const auto breaks = static_cast<double>(layout.lines.size() - 1);
  return {layout.width * style.font.size,
          breaks * LineStep(layout, style) + layout.lineHeight * style.font.size};
}

}  // namespace engine
