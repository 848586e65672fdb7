/*
 * Passes file calls to the wrapped folder first and counts them afterwards, so that a kill leaves
 * the folder as it stands right after a step. Calls that change the folder end in Stepped, which
 * reads the trigger file afresh and compares its number with the steps so far; Read and Probe go
 * uncounted. While the trigger holds no positive number nothing is counted, so step 1 is the first
 * one after it is set.
 */
#include "engine/storage/kill_switch_file_system.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace engine {

KillSwitchFileSystem::KillSwitchFileSystem(FileSystem& folder, std::filesystem::path trigger)
    : folder_(folder), trigger_(std::move(trigger)) {}

FileSystem::Status KillSwitchFileSystem::Read(const std::string& name, std::string& bytes) {
  return folder_.Read(name, bytes);
}

FileSystem::Status KillSwitchFileSystem::Probe(const std::string& name) { return folder_.Probe(name); }

bool KillSwitchFileSystem::Write(const std::string& name, std::string_view bytes) {
  if (Target() == 0) return folder_.Write(name, bytes);
  // The file as it stands between its creation and its first byte.
  static_cast<void>(folder_.Write(name, {}));
  Stepped("new", name);
  const bool written = folder_.Write(name, bytes);
  Stepped("write", name);
  return written;
}

bool KillSwitchFileSystem::Flush(const std::string& name) {
  const bool flushed = folder_.Flush(name);
  Stepped("flush", name);
  return flushed;
}

bool KillSwitchFileSystem::Rename(const std::string& from, const std::string& to) {
  const bool renamed = folder_.Rename(from, to);
  Stepped("rename", from, to);
  return renamed;
}

bool KillSwitchFileSystem::Remove(const std::string& name) {
  const bool removed = folder_.Remove(name);
  Stepped("remove", name);
  return removed;
}

bool KillSwitchFileSystem::FlushFolder() {
  const bool flushed = folder_.FlushFolder();
  Stepped("folder flush", "");
  return flushed;
}

int KillSwitchFileSystem::Target() const {
  std::ifstream trigger(trigger_);
  int target = 0;
  // A missing file, text that is no number, zero and a negative number all give 0, which means no
  // kill.
  return trigger >> target && target > 0 ? target : 0;
}

void KillSwitchFileSystem::Stepped(std::string_view call, std::string_view name, std::string_view to) {
  const int target = Target();
  if (target == 0) return;
  // With 3 in the trigger, two steps pass and the third kills. A step counts even if the folder's
  // call failed.
  if (++steps_ < target) return;
  std::string said = "killed after step " + std::to_string(steps_) + ": " + std::string(call);
  if (!name.empty()) said += " " + std::string(name);
  if (!to.empty()) said += " to " + std::string(to);
  std::fprintf(stderr, "%s\n", said.c_str());
  std::fflush(stderr);
  // SIGKILL cannot be caught, so no destructor or exit handler runs to tidy up the folder.
  kill(getpid(), SIGKILL);
}

}  // namespace engine
