/*
 * Looks up the first word of the command line in one table, hands the words after it to the
 * function in that row, and returns that function's status as the program's own. The usage text is
 * printed from the same table, so a new row is at once runnable and listed. A UsageError, whether
 * from the lookup or from inside a command, prints that text and gives 2; other standard
 * exceptions print their message and give EXIT_FAILURE.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

#include "playtest/commands.h"

namespace playtest {
namespace {

struct Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  int (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"saves", "prepare|judge|strike|watch|drawn|warned ...", "the in-process half of tools/saves-under-fire",
     Saves},
    {"sheet", "DIR", "saves labelled contact sheets of every frame of every sprite", Sheet},
    {"tour", "DIR [AREA...]", "saves a screenshot of every screen, or of those in the areas named", TakeTour},
    {"audit", "DIR [AREA...]",
     "walks the tour in three windows at three GUI scales, and saves a marked screenshot of each text that "
     "lies on "
     "another and of whatever the window's edge cuts off",
     AuditLayout},
    {"soak", "--seed N --frames N [--mode M] [--every-room] [--hang-seconds S] [--verbose] [--picture PNG]",
     "plays at random with every hand, watching for faults, and prints the frames spent in each room", Soak},
};

int Run(Arguments words) {
  for (const Command& command : kCommands) {
    if (!words.empty() && words.front() == command.name) return command.run(words.subspan(1));
  }
  throw UsageError();
}

void PrintUsage() {
  std::cerr << "usage: kelvoran-playtest COMMAND\n";
  for (const Command& command : kCommands) {
    std::cerr << "  " << command.name << ' ' << command.arguments << "\n      " << command.purpose << '\n';
  }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  constexpr int kBadUsage = 2;
  try {
    // The vector is a temporary that lives until Run returns, and its views point into argv, so no
    // text is copied.
    return playtest::Run(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const playtest::UsageError&) {
    playtest::PrintUsage();
    return kBadUsage;
  } catch (const std::exception& error) {
    std::cerr << "kelvoran-playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
