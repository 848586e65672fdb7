// Any save text and items text, parted by the first zero byte, continued as a game: it starts, plays a
// second and saves again, and the slot then holds what was saved.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/saves/secure_save.h"
#include "core/saves/slots.h"
#include "support/play.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelvoran;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t zero = input.find('\0');
  SlotTexts texts{std::string(input.substr(0, zero)), {}};
  if (zero != input.npos) texts.SaveStringItems = input.substr(zero + 1);

  Play play({.texts = texts});
  play.Step(24);
  if (!SecureSave()) std::abort();
  if (ReadSlot(1) != TheGame().saves->ToTexts()) std::abort();
  return 0;
}
