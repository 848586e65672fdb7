#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

// The files in and below a folder, in order; none if there is no such folder.
std::vector<fs::path> ListFiles(const fs::path& folder);

// Makes the file's folder if need be. A file that already holds these bytes keeps its date, so nothing that
// depends on it is rebuilt; any other is replaced in one step.
void WriteFile(const fs::path& file, std::string_view bytes);

// A new folder that goes, with all that is in it, at the end of the scope.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  fs::path operator/(const fs::path& name) const { return path / name; }

 private:
  fs::path path;
};

}  // namespace bake
