/*
 * Reads, lists and replaces whole files for the baker, and makes scratch folders; a file that
 * cannot be opened for reading raises Error, a failed write a plain runtime_error.
 */
#include "bake/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bake/error.h"

namespace bake {

std::string ReadFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw Error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry);
  }
  // The file system gives entries in no fixed order.
  std::ranges::sort(files);
  return files;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (fs::exists(file) && fs::file_size(file) == bytes.size() && ReadFile(file) == bytes) return;

  fs::create_directories(file.parent_path());
  // The thread's id keeps two writers of one file apart, and a place beside the target lets the
  // rename stay within one file system.
  const fs::path side = file.string() + "." + std::to_string(gettid()) + ".part";
  std::ofstream out(side, std::ios::binary);
  out << bytes;
  // Closing flushes, so a full disk shows up in the check below.
  out.close();
  if (!out) {
    fs::remove(side);
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(side, file);
}

ScratchFolder::ScratchFolder() {
  // mkdtemp overwrites the six X's in place.
  std::string name = fs::temp_directory_path() / "kelvoran-bake-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path = name;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace bake
