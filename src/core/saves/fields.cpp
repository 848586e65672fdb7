/*
 * Turns single values of the game into entries of a save section and back. Numbers, flags and
 * colours are read through StoredNumber, which tells a missing key from a malformed one and mends
 * the latter if the reader was built on a text that it may change. Named values are stored as
 * words, which the writer must spell just as the reader expects them.
 */
#include "core/saves/fields.h"

#include <algorithm>
#include <array>

#include "engine/numbers.h"

namespace kelvoran {
namespace {

constexpr std::string_view kPlanetText = "planet";
constexpr std::string_view kVisibleText = "visible";
constexpr Bounds kPackedColors{0, 0xFFFFFF};
// By SavedRoom.
constexpr std::array<std::string_view, 7> kRoomLabels{"Skills", "Map",    "Armory", "Research",
                                                      "Space",  "Planet", "Admin"};

}  // namespace

std::optional<double> FieldReader::StoredNumber(std::string_view key, double kept) const {
  // A missing key is left missing, so that reading adds no lines to a text.
  if (!text_.HasKey(section_, key)) return std::nullopt;
  const std::optional<double> number = engine::ParseNumber(text_.ReadText(section_, key));
  if (!number && mended_ != nullptr) mended_->WriteNumber(section_, key, kept);
  return number;
}

std::optional<int> FieldReader::StoredWhole(std::string_view key, double kept) const {
  const std::optional<double> number = StoredNumber(key, kept);
  if (!number) return std::nullopt;
  const int whole = engine::RoundToInt(*number);
  // 2.5 rounds to a whole number that differs from it, so it is refused like a malformed one.
  if (whole == *number) return whole;
  if (mended_ != nullptr) mended_->WriteNumber(section_, key, kept);
  return std::nullopt;
}

void FieldReader::operator()(std::string_view key, double& value, Bounds bounds) const {
  const std::optional<double> stored = StoredNumber(key, value);
  if (stored && bounds.Hold(*stored)) value = *stored;
}

void FieldReader::operator()(std::string_view key, int& value, Bounds bounds) const {
  const std::optional<int> stored = StoredWhole(key, value);
  if (stored && bounds.Hold(*stored)) value = *stored;
}

void FieldReader::operator()(std::string_view key, bool& value) const {
  const std::optional<double> stored = StoredNumber(key, value ? 1 : 0);
  if (stored) value = *stored != 0;
}

void FieldReader::operator()(std::string_view key, std::string& value) const {
  value = text_.ReadText(section_, key, value);
}

void FieldReader::operator()(std::string_view key, engine::Color& value) const {
  // Goes through the whole-number read for its checks; if that refuses the text, the colour's own
  // number comes back.
  int packed = value.Packed();
  (*this)(key, packed, kPackedColors);
  value = engine::Color::FromPacked(packed);
}

// Takes no account of the earlier value: whatever is not "planet" is space.
void FieldReader::operator()(std::string_view key, Level& value) const {
  value = text_.ReadText(section_, key) == kPlanetText ? Level::Planet : Level::Space;
}

void FieldReader::operator()(std::string_view key, Biome& value) const {
  const Biome stored = BiomeFromText(text_.ReadText(section_, key));
  // A text that reads as None leaves the earlier biome in place.
  if (stored != Biome::None) value = stored;
}

void FieldReader::operator()(std::string_view key, SavedRoom& value) const {
  const std::string stored = text_.ReadText(section_, key);
  const auto* const label = std::ranges::find(kRoomLabels, stored);
  // The label's place is the room's number: "Armory" at 2 becomes the SavedRoom of value 2. The
  // labels must therefore keep the order of the enumeration.
  if (label != std::end(kRoomLabels)) value = static_cast<SavedRoom>(label - std::begin(kRoomLabels));
}

void FieldReader::operator()(std::string_view key, SignalState& value) const {
  value = SignalStateFromText(text_.ReadText(section_, key, ToText(value)));
}

void FieldReader::Presence(std::string_view key, bool& value) const {
  value = text_.ReadText(section_, key) == kVisibleText;
}

double ReadPlaceFigure(const IniDocument& save, std::string_view key, double fallback) {
  constexpr Bounds kPlaceFigures{-1000, 1000};
  // The text is const here, so this reader mends nothing. It reads into the fallback itself: a
  // stored 5000 is past 1000 and leaves that as it was.
  FieldReader(save, "map")(key, fallback, kPlaceFigures);
  return fallback;
}

// Whole numbers and flags arrive here too, converted to double. The bounds aren't checked; the
// parameter lets one call suit reader and writer alike.
void FieldWriter::operator()(std::string_view key, double value, Bounds /*bounds*/) const {
  text_.WriteNumber(section_, key, value);
}

void FieldWriter::operator()(std::string_view key, std::string_view value) const {
  text_.WriteText(section_, key, value);
}

void FieldWriter::operator()(std::string_view key, engine::Color value) const {
  (*this)(key, value.Packed());
}

void FieldWriter::operator()(std::string_view key, Level value) const {
  (*this)(key, value == Level::Planet ? kPlanetText : "space");
}

void FieldWriter::operator()(std::string_view key, Biome value) const { (*this)(key, ToText(value)); }

void FieldWriter::operator()(std::string_view key, SignalState value) const { (*this)(key, ToText(value)); }

// A value past the last label throws instead of writing a wrong word.
void FieldWriter::operator()(std::string_view key, SavedRoom value) const {
  (*this)(key, kRoomLabels.at(static_cast<std::size_t>(value)));
}

void FieldWriter::Presence(std::string_view key, bool value) const {
  (*this)(key, value ? kVisibleText : "none");
}

}  // namespace kelvoran
