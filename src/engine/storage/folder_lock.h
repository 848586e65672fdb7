#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a folder, held for as long as this lives, so that a second copy of the program cannot
// work in the same folder at once. The system lets go of it however the program ends, so a crash leaves
// nothing behind. Nothing is written: the folder may be read-only.
class FolderLock {
 public:
  // Throws FatalError if another holds the lock. A folder that cannot be locked at all goes unlocked.
  FolderLock(const std::filesystem::path& folder, const std::string& program);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace engine
