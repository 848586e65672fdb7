#include "engine/storage/folder_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Closes a file descriptor with its scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) static_cast<void>(close(descriptor_));
  }

  int Get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  // True if the last of its writes reached the file system.
  bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

 private:
  int descriptor_;
};

bool IsPlain(const std::string& name) {
  constexpr std::string_view kForbidden("/\0", 2);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

// What the game writes: a plain file, of a size that it could have written.
bool IsOwn(const struct stat& about) {
  return S_ISREG(about.st_mode) && static_cast<std::size_t>(about.st_size) <= FileSystem::kLargestFile;
}

FileSystem::Status StatusOfLastError() {
  switch (errno) {
    case ENOENT:
      return FileSystem::Status::Missing;
    // A link, which is not followed, or a socket.
    case ELOOP:
    case ENXIO:
      return FileSystem::Status::Foreign;
    default:
      return FileSystem::Status::Failed;
  }
}

// Opening never blocks, so that a pipe at a name cannot hold the game up, and never follows a link.
Descriptor OpenToRead(const std::filesystem::path& path) {
  return Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
}

bool Sync(const Descriptor& file) {
  if (!file.IsOpen()) return false;
  // Some file systems have no way to flush a folder, and say so with EINVAL.
  return fsync(file.Get()) == 0 || errno == EINVAL;
}

}  // namespace

FolderFileSystem::FolderFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

FileSystem::Status FolderFileSystem::Read(const std::string& name, std::string& bytes) {
  if (!IsPlain(name)) return Status::Failed;
  const Descriptor file = OpenToRead(folder_ / name);
  if (!file.IsOpen()) return StatusOfLastError();
  struct stat about {};
  if (fstat(file.Get(), &about) != 0) return Status::Failed;
  if (!IsOwn(about)) return Status::Foreign;

  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(about.st_size));
  std::array<char, 16384> block{};
  for (;;) {
    const ssize_t count = read(file.Get(), block.data(), block.size());
    if (count == 0) return Status::Ok;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return Status::Failed;
    // It may have grown since it was measured.
    if (bytes.size() + static_cast<std::size_t>(count) > kLargestFile) return Status::Foreign;
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
}

FileSystem::Status FolderFileSystem::Probe(const std::string& name) {
  if (!IsPlain(name)) return Status::Failed;
  const std::filesystem::path path = folder_ / name;
  struct stat about {};
  if (lstat(path.c_str(), &about) != 0) return StatusOfLastError();
  return IsOwn(about) ? Status::Ok : Status::Foreign;
}

bool FolderFileSystem::Write(const std::string& name, std::string_view bytes) {
  if (!IsPlain(name)) return false;
  const std::filesystem::path path = folder_ / name;
  // Truncating what is there would write through a link, or into a file that another name shares.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.IsOpen()) return false;
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t count = write(file.Get(), rest.data(), rest.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    rest.remove_prefix(static_cast<std::size_t>(count));
  }
  return file.Close();
}

bool FolderFileSystem::Flush(const std::string& name) {
  return IsPlain(name) && Sync(OpenToRead(folder_ / name));
}

bool FolderFileSystem::Rename(const std::string& from, const std::string& to) {
  return IsPlain(from) && IsPlain(to) && std::rename((folder_ / from).c_str(), (folder_ / to).c_str()) == 0;
}

bool FolderFileSystem::Remove(const std::string& name) {
  if (!IsPlain(name)) return false;
  const std::filesystem::path path = folder_ / name;
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool FolderFileSystem::FlushFolder() { return Sync(Descriptor(open(folder_.c_str(), O_RDONLY | O_CLOEXEC))); }

}  // namespace engine
