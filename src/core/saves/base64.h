#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet, padded with "=".
namespace kelvoran {

std::string EncodeBase64(std::string_view bytes);
// Empty if the text has a character from outside the alphabet.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace kelvoran
