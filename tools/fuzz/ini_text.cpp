// Any text as a save's INI text, as one of its numbers and as its Base64 form: the document reads back as it
// was written, a number is finite or the fallback and stores as the same number, and Base64 turns back.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/saves/base64.h"
#include "engine/storage/ini_document.h"

namespace {

using engine::IniDocument;

void Require(bool holds) {
  if (!holds) std::abort();
}

void ReadAsDocument(std::string_view text) {
  const IniDocument document = IniDocument::Parse(text);
  const std::string written = document.ToText();
  Require(IniDocument::Parse(written) == document);
  Require(IniDocument::Parse(written).ToText() == written);
}

void ReadAsNumber(std::string_view text) {
  IniDocument document;
  document.WriteText("main", "Key", text);
  constexpr double kFallback = -7.25;
  const double number = document.ReadNumber("main", "Key", kFallback);
  Require(std::isfinite(number));
  const int whole = document.ReadWhole("main", "Key", -7);
  Require(whole == -7 || whole == number);
  document.WriteNumber("main", "Again", number);
  Require(document.ReadNumber("main", "Again", kFallback) == number);
}

void ReadAsBase64(std::string_view text) {
  Require(kelvoran::DecodeBase64(kelvoran::EncodeBase64(text)) == std::string(text));
  if (const auto bytes = kelvoran::DecodeBase64(text)) {
    Require(kelvoran::DecodeBase64(kelvoran::EncodeBase64(*bytes)) == bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAsDocument(text);
  ReadAsNumber(text);
  ReadAsBase64(text);
  return 0;
}
