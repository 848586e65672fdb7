/*
 * Converts between bytes and text through a small bit buffer, where a counter tells how many bits
 * are still to be put out.
 */
#include "core/saves/base64.h"

#include <cstdint>

namespace kelvoran {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = 63;

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int waiting = 0;
  for (const unsigned char byte : bytes) {
    // Old bits run off the top of the unsigned buffer without harm, since at most 12 are ever
    // waiting.
    bits = bits << kByteBits | byte;
    waiting += kByteBits;
    while (waiting >= kDigitBits) {
      waiting -= kDigitBits;
      text += kAlphabet[bits >> waiting & kDigitMask];
    }
  }
  // Zeros fill up the last digit: "M" is 77, which gives T (19), then its last two bits 01 as Q
  // (16), so "TQ==".
  if (waiting > 0) text += kAlphabet[bits << (kDigitBits - waiting) & kDigitMask];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  std::string bytes;
  std::uint32_t bits = 0;
  int waiting = 0;
  for (const char letter : text) {
    const std::size_t digit = kAlphabet.find(letter);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << kDigitBits | static_cast<std::uint32_t>(digit);
    waiting += kDigitBits;
    if (waiting >= kByteBits) {
      waiting -= kByteBits;
      // The cast keeps the low eight bits: for "TQ", 1232 >> 4 is 77, again "M", and the four
      // spare bits are dropped.
      bytes += static_cast<char>(bits >> waiting);
    }
  }
  return bytes;
}

}  // namespace kelvoran
