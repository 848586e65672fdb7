/*
 * Models a disk with two maps of names, the current one and the one last flushed, which share
 * their File objects through pointers. Flush stores a file's bytes and FlushFolder the names, so a
 * save needs both to outlast a cut. File calls pass through Works, whose running count decides
 * when a fault strikes; Recover then rebuilds what the disk would hold.
 */
#include "engine/storage/memory_file_system.h"

#include <utility>

namespace engine {

FileSystem::Status MemoryFileSystem::Read(const std::string& name, std::string& bytes) {
  const Status status = Probe(name);
  // Probe has counted the call, so a Read is one call and not two.
  if (status == Status::Ok) bytes = folder_.at(name)->bytes;
  return status;
}

FileSystem::Status MemoryFileSystem::Probe(const std::string& name) {
  if (!Works()) return Status::Failed;
  const auto file = folder_.find(name);
  if (file == folder_.end()) return Status::Missing;
  return file->second->bytes.size() > kLargestFile ? Status::Foreign : Status::Ok;
}

bool MemoryFileSystem::Write(const std::string& name, std::string_view bytes) {
  // Only calls after the cut return here. The call that is cut goes on below and leaves half of
  // its bytes: 5 of 10.
  if (IsCut()) return Works();
  const bool works = Works();
  auto& file = folder_[name];
  if (!file) file = std::make_shared<File>();
  // Truncation may reach the disk at once, so writing over a file puts its old bytes at risk.
  *file = {.bytes = std::string(works ? bytes : bytes.substr(0, bytes.size() / 2))};
  return works;
}

bool MemoryFileSystem::Flush(const std::string& name) {
  if (Probe(name) != Status::Ok) return false;
  File& file = *folder_.at(name);
  file.flushed = file.bytes;
  return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  // A file too large to read can still be set aside, as on a disk.
  const Status status = Probe(from);
  if (status != Status::Ok && status != Status::Foreign) return false;
  auto entry = folder_.extract(from);
  // A file already under `to` loses this name, but flushedFolder_ may still hold it, and a cut
  // with Lost names brings it back.
  folder_[to] = std::move(entry.mapped());
  return true;
}

bool MemoryFileSystem::Remove(const std::string& name) {
  if (!Works()) return false;
  folder_.erase(name);
  return true;
}

bool MemoryFileSystem::FlushFolder() {
  if (!Works()) return false;
  // This copies pointers, not files: a later Write changes the bytes seen through both maps.
  flushedFolder_ = folder_;
  return true;
}

// After 7 calls, FailCall(1) sets 8, so the next call fails and the ninth works again.
void MemoryFileSystem::FailCall(int nth) { failAt_ = calls_ + nth; }

void MemoryFileSystem::CutAtCall(int nth, UnflushedNames names) {
  cutAt_ = calls_ + nth;
  unflushedNames_ = names;
}

bool MemoryFileSystem::Recover() {
  const bool struck = IsCut() || (failAt_ != 0 && calls_ >= failAt_);
  if (IsCut()) {
    if (unflushedNames_ == UnflushedNames::Lost) folder_ = flushedFolder_;
    flushedFolder_ = folder_;
    // A file written but never flushed comes back empty, because Write also clears its flushed
    // bytes.
    for (auto& [name, file] : folder_) file->bytes = file->flushed;
  }
  failAt_ = cutAt_ = 0;
  return struck;
}

std::vector<std::string> MemoryFileSystem::Names() const {
  std::vector<std::string> names;
  names.reserve(folder_.size());
  for (const auto& [name, file] : folder_) names.push_back(name);
  return names;
}

bool MemoryFileSystem::Works() {
  ++calls_;
  return calls_ != failAt_ && !IsCut();
}

}  // namespace engine
