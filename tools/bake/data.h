#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

struct DataOptions {
  fs::path assets;
  fs::path output;
  fs::path cache;
  fs::path fontFolder;
  fs::path soundFont;
  bool draft = false;  // write the data in spite of faults, with a stand-in for each faulty asset
};

// Bakes all that the manifest names into the output folder, and returns the faults it found, each beginning
// with its file. Unless this is a draft, a fault leaves the output as it was.
std::vector<std::string> BakeData(const DataOptions& options);

}  // namespace bake
