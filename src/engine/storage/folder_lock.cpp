/*
 * Takes an exclusive flock on the folder without waiting, and keeps the descriptor open for as
 * long as the lock is to last.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/fatal_error.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& program)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) return;
  int locked = 0;
  do {
    locked = flock(descriptor_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0 || errno != EWOULDBLOCK) return;
  // No destructor runs for an object whose constructor throws, so the descriptor is closed here.
  close(descriptor_);
  descriptor_ = -1;
  throw FatalError(program + " is already running on the folder " + folder.string() +
                   ". Play on in that copy: two at once would spoil each other's saves.");
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) static_cast<void>(close(descriptor_));
}

}  // namespace engine
