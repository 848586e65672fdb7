#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"
#include "core/saves/save_texts.h"

// A reader and a writer with the same calls, so that one list of keys (saved_fields.h) serves both.
namespace kelvoran {

// The values that a stored number may take. Nobody earns more in play, and nothing overflows within them.
struct Bounds {
  double least;
  double most;

  constexpr bool Hold(double value) const { return value >= least && value <= most; }
};

inline constexpr Bounds kAnyReal{-1e15, 1e15};
inline constexpr Bounds kAnyWhole{-1e9, 1e9};
inline constexpr Bounds kAnyCount{0, 1e9};
// For what the game counts through, or squares.
inline constexpr Bounds kSmallCount{0, 10000};

// Reads fields from one section. A field whose key is missing, malformed or out of bounds keeps its value. A
// reader of a text that it may change also writes that value over a malformed or wild one, so that the text
// says what was read: the keys that the saver does not write would otherwise carry "nan" from save to save.
class FieldReader {
 public:
  FieldReader(const IniDocument& text, std::string_view section) : text_(text), section_(section) {}
  FieldReader(IniDocument& text, std::string_view section) : text_(text), section_(section), mended_(&text) {}

  void operator()(std::string_view key, double& value, Bounds bounds = kAnyReal) const;
  void operator()(std::string_view key, int& value, Bounds bounds = kAnyWhole) const;
  void operator()(std::string_view key, bool& value) const;
  void operator()(std::string_view key, std::string& value) const;
  void operator()(std::string_view key, engine::Color& value) const;
  void operator()(std::string_view key, Level& value) const;
  void operator()(std::string_view key, Biome& value) const;
  void operator()(std::string_view key, SignalState& value) const;
  // A text that names no room keeps the value.
  void operator()(std::string_view key, SavedRoom& value) const;
  // Stored as "visible" or "none".
  void Presence(std::string_view key, bool& value) const;

  // An enumeration that is stored as its number.
  template <class Enum>
  void Choice(std::string_view key, Enum& value, Enum first, Enum last) const {
    int number = static_cast<int>(value);
    (*this)(key, number, {static_cast<double>(first), static_cast<double>(last)});
    value = static_cast<Enum>(number);
  }

  // An index below `count`, or none, which is stored as the number `none`.
  template <class Type>
  void Index(std::string_view key, std::optional<Type>& value, int count, int none) const {
    const std::optional<int> number = StoredWhole(key, none);
    value.reset();
    if (number && *number >= 0 && *number < count) value = static_cast<Type>(*number);
  }

 private:
  // Nothing if the key is missing or holds no number; in the second case the key is mended to `kept`.
  std::optional<double> StoredNumber(std::string_view key, double kept) const;
  std::optional<int> StoredWhole(std::string_view key, double kept) const;

  const IniDocument& text_;
  std::string_view section_;
  IniDocument* mended_ = nullptr;
};

// A density, spawn value or deposit that is stored for a place. Levels make things by these, so a wild one
// reads as the fallback.
double ReadPlaceFigure(const IniDocument& save, std::string_view key, double fallback);

// Writes fields into one section.
class FieldWriter {
 public:
  FieldWriter(IniDocument& text, std::string_view section) : text_(text), section_(section) {}

  void operator()(std::string_view key, double value, Bounds bounds = kAnyReal) const;
  void operator()(std::string_view key, std::string_view value) const;
  void operator()(std::string_view key, engine::Color value) const;
  void operator()(std::string_view key, Level value) const;
  void operator()(std::string_view key, Biome value) const;
  void operator()(std::string_view key, SignalState value) const;
  void operator()(std::string_view key, SavedRoom value) const;
  void Presence(std::string_view key, bool value) const;

  template <class Enum>
  void Choice(std::string_view key, Enum value, Enum /*first*/, Enum /*last*/) const {
    (*this)(key, static_cast<int>(value));
  }

  template <class Type>
  void Index(std::string_view key, std::optional<Type> value, int /*count*/, int none) const {
    (*this)(key, value ? static_cast<int>(*value) : none);
  }

 private:
  IniDocument& text_;
  std::string_view section_;
};

}  // namespace kelvoran
