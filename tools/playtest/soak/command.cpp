/*
 * Turns the words of the soak command into SoakOptions and runs a Soaker with them. A word that
 * does not parse becomes a UsageError, which passes through Soak to its caller, while a SoakFault
 * is caught here and becomes a message and a failing status.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "core/toolkit/mode_texts.h"
#include "playtest/commands.h"
#include "playtest/soak/soak.h"

namespace playtest {
namespace {

long Whole(std::string_view text) {
  std::size_t used = 0;
  const std::string word(text);
  long value = -1;
  try {
    value = std::stol(word, &used);
  } catch (const std::exception&) {
    throw UsageError();
  }
  // The whole word must be a number: "12x" uses two of its three characters and is refused, as is
  // "-5".
  if (used != word.size() || value < 0) throw UsageError();
  return value;
}

PlayMode ModeNamed(std::string_view name) {
  for (int i = 0; i < 4; ++i) {
    const auto mode = static_cast<PlayMode>(i);
    std::string title = ModeTitleString(mode);
    // A mode goes by its number, 0 to 3, by its title as written, or by its title in lower case.
    if (name == std::to_string(i) || name == title) return mode;
    for (char& c : title) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name == title) return mode;
  }
  throw UsageError();
}

SoakOptions Read(Arguments arguments) {
  SoakOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--every-room" || word == "--verbose") {
      (word == "--verbose" ? options.verbose : options.everyRoom) = true;
      continue;
    }
    // The remaining options take a value, so one that stands last is a usage error.
    if (i + 1 >= arguments.size()) throw UsageError();
    const std::string_view value = arguments[++i];
    if (word == "--seed") {
      options.seed = static_cast<std::uint64_t>(Whole(value));
    } else if (word == "--frames") {
      options.frames = Whole(value);
    } else if (word == "--mode") {
      options.mode = ModeNamed(value);
    } else if (word == "--picture") {
      options.picture = value;
    } else if (word == "--hang-seconds") {
      options.hangSeconds = static_cast<int>(Whole(value));
    } else {
      throw UsageError();
    }
  }
  return options;
}

}  // namespace

int Soak(Arguments arguments) {
  const SoakOptions options = Read(arguments);
  try {
    Soaker(options).Run();
  } catch (const SoakFault& fault) {
    // Brings out what the soak has printed so far before the fault's message.
    std::cout << std::flush;
    std::cerr << "soak: " << fault.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace playtest
