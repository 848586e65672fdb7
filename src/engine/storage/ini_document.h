#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Sections of keys with texts. Every text reads back as it was written, and keys are case-sensitive.
class IniDocument {
 public:
  // Lines that make no sense are passed over.
  static IniDocument Parse(std::string_view text);
  std::string ToText() const;

  std::string ReadText(std::string_view section, std::string_view key, std::string_view fallback = "") const;
  // A malformed or non-finite number reads as the fallback.
  double ReadNumber(std::string_view section, std::string_view key, double fallback = 0) const;
  // So does one that is not whole, or that no int holds.
  int ReadWhole(std::string_view section, std::string_view key, int fallback = 0) const;
  void WriteText(std::string_view section, std::string_view key, std::string_view text);
  void WriteNumber(std::string_view section, std::string_view key, double number);

  bool HasKey(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  void DeleteKey(std::string_view section, std::string_view key);
  void DeleteSection(std::string_view section);

  bool operator==(const IniDocument&) const = default;

  // Of every section.
  std::size_t KeyCount() const;
  // What ToText makes of the document, in bytes, with each text counted as at least `leastText` bytes wide.
  std::size_t TextSize(std::size_t leastText = 0) const;
  // What ToText makes of a section's name, of a text, and of a key with a text `textSize` bytes wide, in
  // bytes.
  static std::size_t SectionSize(std::string_view section);
  static std::size_t TextWidth(std::string_view text);
  static std::size_t LineSize(std::string_view key, std::size_t textSize);

 private:
  using Section = std::map<std::string, std::string, std::less<>>;

  const std::string* Find(std::string_view section, std::string_view key) const;

  std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace engine
