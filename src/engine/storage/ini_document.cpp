/*
 * Reads, edits and writes text made of [section] headings and key="value" lines, held in memory
 * unescaped by section and key. Escaping happens on the way out and unescaping on the way in, and
 * the two must undo each other. The size methods count what writing would produce without building
 * it, so they must change along with ToText.
 */
#include "engine/storage/ini_document.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace engine {
namespace {

// A backslash hides line breaks, itself, and in a key the "=" that would end it.
std::string Escaped(std::string_view text, bool isKey = false) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '=' && isKey) {
      escaped += "\\e";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The size of Escaped(text, isKey), without making it.
std::size_t EscapedSize(std::string_view text, bool isKey = false) {
  std::size_t size = text.size();
  for (const char c : text) {
    if (c == '\\' || c == '\n' || c == '\r' || (c == '=' && isKey)) ++size;
  }
  return size;
}

std::string Unescaped(std::string_view text) {
  // Codes and meanings pair up by position, and both must match Escaped.
  constexpr std::string_view kCodes = "\\nre";
  constexpr std::string_view kMeanings = "\\\n\r=";
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the end, or before a letter that is no code, stays as it is: `a\q` is kept
    // whole.
    const std::size_t code = text[i] == '\\' && i + 1 < text.size() ? kCodes.find(text[i + 1]) : kCodes.npos;
    if (code == kCodes.npos) {
      plain += text[i];
    } else {
      plain += kMeanings[code];
      // Skips the code, so that two backslashes and an n read as one backslash and an n, not as a
      // line break.
      ++i;
    }
  }
  return plain;
}

bool IsEnclosed(std::string_view text, char open, char close) {
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view Inside(std::string_view text) { return text.substr(1, text.size() - 2); }

std::string_view TakeLine(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  // The last line may lack a line break: for `ab` alone this removes 2 characters, not 3. It must
  // come before the carriage return is trimmed, which shortens `line`.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  Section* section = nullptr;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    const std::size_t equals = line.find('=');
    // Tested before the "=", so [a=b] is a heading. ToText ends a key's line with a quote, so a
    // key that starts with a bracket is not mistaken for one.
    if (IsEnclosed(line, '[', ']')) {
      // A heading met again adds to the same section, and a repeated key takes the later value.
      section = &document.sections_[Unescaped(Inside(line))];
    } else if (section != nullptr && equals != line.npos) {
      // Only the outer pair of quotes goes, so quotes within need no escape: a value "a" that has
      // its own quotes is written as ""a"" and comes back unchanged.
      const std::string_view value = line.substr(equals + 1);
      (*section)[Unescaped(line.substr(0, equals))] =
          Unescaped(IsEnclosed(value, '"', '"') ? Inside(value) : value);
    }
  }
  return document;
}

std::string IniDocument::ToText() const {
  std::string text;
  for (const auto& [name, section] : sections_) {
    text += '[' + Escaped(name) + "]\n";
    for (const auto& [key, value] : section) text += Escaped(key, true) + "=\"" + Escaped(value) + "\"\n";
  }
  return text;
}

std::size_t IniDocument::KeyCount() const {
  std::size_t count = 0;
  for (const auto& [name, section] : sections_) count += section.size();
  return count;
}

// Counts each value as at least `leastText` wide; 0 gives the exact size of ToText. A section ab
// with k="x" takes 5 + 6 = 11, and with a least width of 10 it takes 5 + 15 = 20.
std::size_t IniDocument::TextSize(std::size_t leastText) const {
  std::size_t size = 0;
  for (const auto& [name, section] : sections_) {
    size += SectionSize(name);
    for (const auto& [key, text] : section) size += LineSize(key, std::max(TextWidth(text), leastText));
  }
  return size;
}

std::size_t IniDocument::SectionSize(std::string_view section) { return EscapedSize(section) + 3; }

std::size_t IniDocument::TextWidth(std::string_view text) { return EscapedSize(text); }

// `textSize` is the width after escaping, and the 4 covers the equals sign, two quotes and the
// line break.
std::size_t IniDocument::LineSize(std::string_view key, std::size_t textSize) {
  return EscapedSize(key, true) + textSize + 4;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
  const auto keys = sections_.find(section);
  if (keys == sections_.end()) return nullptr;
  const auto entry = keys->second.find(key);
  return entry != keys->second.end() ? &entry->second : nullptr;
}

std::string IniDocument::ReadText(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
  const std::string* text = Find(section, key);
  return text != nullptr ? *text : std::string(fallback);
}

double IniDocument::ReadNumber(std::string_view section, std::string_view key, double fallback) const {
  const std::string* text = Find(section, key);
  return text != nullptr ? ParseNumber(*text).value_or(fallback) : fallback;
}

int IniDocument::ReadWhole(std::string_view section, std::string_view key, int fallback) const {
  const double number = ReadNumber(section, key, fallback);
  const int whole = RoundToInt(number);
  // An int can equal neither 2.5 nor a number beyond its range, so both give the fallback.
  return whole == number ? whole : fallback;
}

void IniDocument::WriteText(std::string_view section, std::string_view key, std::string_view text) {
  sections_[std::string(section)][std::string(key)] = text;
}

void IniDocument::WriteNumber(std::string_view section, std::string_view key, double number) {
  // No reader takes "nan" or "inf" for a number; without the key, each reads its default, as it would.
  if (!std::isfinite(number)) {
    DeleteKey(section, key);
    return;
  }
  WriteText(section, key, StoredNumber(number));
}

bool IniDocument::HasKey(std::string_view section, std::string_view key) const {
  return Find(section, key) != nullptr;
}

bool IniDocument::HasSection(std::string_view section) const { return sections_.contains(section); }

// Leaves an emptied section in place: HasSection stays true, and ToText still writes its heading.
void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const auto keys = sections_.find(section);
  if (keys != sections_.end()) keys->second.erase(std::string(key));
}

void IniDocument::DeleteSection(std::string_view section) { sections_.erase(std::string(section)); }

}  // namespace engine
