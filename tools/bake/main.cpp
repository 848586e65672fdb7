// Turns assets/ into what the game is compiled against and what it ships with. See docs/assets.md.

#include <iostream>
#include <string>
#include <vector>

#include "bake/cache.h"
#include "bake/data.h"
#include "bake/headers.h"

namespace {

constexpr const char* kUsage =
    "usage: kelvoran-bake header ASSETS OUTPUT\n"
    "       kelvoran-bake data|draft ASSETS OUTPUT FONT_FOLDER SOUND_FONT\n";

// Returns the exit status: 0 for success, 1 for faults in the assets, 2 for a wrong command line.
// A header run reads the manifest alone, so it needs neither fonts nor sounds.
int Run(const std::vector<std::string>& args) {
  if (args.size() == 3 && args[0] == "header") {
    bake::WriteHeaders(bake::ParseManifest(bake::ReadFile(args[1] + "/manifest.txt")), args[2]);
    return 0;
  }
  if (args.size() == 5 && (args[0] == "data" || args[0] == "draft")) {
    const bake::DataOptions options{.assets = args[1],
                                    .output = args[2],
                                    .cache = bake::Cache::UserFolder(),
                                    .fontFolder = args[3],
                                    .soundFont = args[4],
                                    .draft = args[0] == "draft"};
    const std::vector<std::string> faults = bake::BakeData(options);
    for (const std::string& fault : faults)
      std::cerr << (options.draft ? "warning: " : "error: ") << fault << '\n';
    // The || binds tighter than the ?, so a draft succeeds even with faults, which were printed as
    // warnings.
    return faults.empty() || options.draft ? 0 : 1;
  }
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The inner braces build the vector from a pair of pointers, leaving out the program's name.
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // Faults that are thrown rather than returned end here, such as a malformed manifest in a
    // header run.
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
