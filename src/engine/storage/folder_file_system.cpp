#include "engine/storage/folder_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

namespace engine {
namespace {

struct Closer {
  void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool IsPlain(const std::string& name) {
  constexpr std::string_view kForbidden("/\0", 2);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == name.npos;
}

FileSystem::Status StatusOfLastError() {
  return errno == ENOENT ? FileSystem::Status::Missing : FileSystem::Status::Failed;
}

bool Sync(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Some file systems have no way to flush a folder, and say so with EINVAL.
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  return close(descriptor) == 0 && synced;
}

}  // namespace

FolderFileSystem::FolderFileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

FileSystem::Status FolderFileSystem::Read(const std::string& name, std::string& bytes) {
  if (!IsPlain(name)) return Status::Failed;
  const std::filesystem::path path = folder_ / name;
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return StatusOfLastError();
  bytes.clear();
  std::array<char, 16384> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  return std::ferror(file.get()) == 0 ? Status::Ok : Status::Failed;
}

FileSystem::Status FolderFileSystem::Probe(const std::string& name) {
  if (!IsPlain(name)) return Status::Failed;
  const std::filesystem::path path = folder_ / name;
  return access(path.c_str(), F_OK) == 0 ? Status::Ok : StatusOfLastError();
}

bool FolderFileSystem::Write(const std::string& name, std::string_view bytes) {
  if (!IsPlain(name)) return false;
  File file(std::fopen((folder_ / name).c_str(), "wbe"));
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  return std::fclose(file.release()) == 0 && written;
}

bool FolderFileSystem::Flush(const std::string& name) { return IsPlain(name) && Sync(folder_ / name); }

bool FolderFileSystem::Rename(const std::string& from, const std::string& to) {
  return IsPlain(from) && IsPlain(to) && std::rename((folder_ / from).c_str(), (folder_ / to).c_str()) == 0;
}

bool FolderFileSystem::Remove(const std::string& name) {
  if (!IsPlain(name)) return false;
  const std::filesystem::path path = folder_ / name;
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool FolderFileSystem::FlushFolder() { return Sync(folder_); }

}  // namespace engine
