/*
 * Breaks a text into lines and places its glyphs. LayOut cuts the text at each # or newline,
 * AppendParagraph fills lines word by word, and Append decodes a piece and sets its glyphs after
 * what the line already holds. Wrapping is tried first and then undone: a word goes onto the line
 * and comes off again if the line got too wide.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// Takes one character off the text. A byte that is not UTF-8 reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading 1 bits give the sequence's length: 0xC3 0xA9 has 2, so 0x03 << 6 | 0x29 makes
  // 0xE9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and is read next as a character of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

void Append(TextLayout::Line& line, std::string_view text, FontFace& face) {
  unsigned previous = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character < U' ') continue;
    const FontFace::Glyph glyph = face.GlyphFor(character);
    line.width += face.Kerning(previous, glyph.index);
    if (character != U' ') line.glyphs.push_back({glyph.index, line.width});
    line.width += glyph.advance;
    previous = glyph.index;
  }
}

void AppendParagraph(TextLayout& layout, std::string_view text, FontFace& face, double wrapWidth) {
  // So that a text fits a width that was measured from it.
  constexpr double kSlack = 1e-9;
  layout.lines.emplace_back();
  while (!text.empty()) {
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find(' ', start), text.size());
    TextLayout::Line& line = layout.lines.back();
    const std::size_t glyphsBefore = line.glyphs.size();
    const double widthBefore = line.width;
    Append(line, text.substr(0, end), face);
    // On a line without glyphs the word stays however wide it is, as a new line would give it no
    // more room.
    if (wrapWidth > 0 && line.width > wrapWidth + kSlack && glyphsBefore > 0) {
      line.glyphs.resize(glyphsBefore);
      line.width = widthBefore;
      // Blanks before the word are dropped at the break, and blanks that end the text open no
      // line. The new line may move the others in memory, so the reference to the old one must not
      // be used after this.
      if (start < end) Append(layout.lines.emplace_back(), text.substr(start, end - start), face);
    }
    text.remove_prefix(end);
  }
}

}  // namespace

TextLayout LayOut(std::string_view text, FontFace& face, double wrapWidth) {
  TextLayout layout{.ascent = face.Ascent(), .lineHeight = face.LineHeight()};
  if (text.empty()) return layout;
  // Running up to the size itself lets a break at the very end add an empty line: "a#" gives two
  // lines.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find_first_of("#\n", start), text.size());
    AppendParagraph(layout, text.substr(start, end - start), face, wrapWidth);
    start = end + 1;
  }
  for (const TextLayout::Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
  return layout;
}

}  // namespace engine
