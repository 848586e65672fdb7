#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/file_system.h"

namespace engine {

// Passes every call on to another folder, and lets a test of the real program stop it dead at any step of a
// save. Once a trigger file holds a number N, the program is killed right after the Nth step that changes the
// folder from then on: the creation of a file, the writing of its bytes (two steps of one Write), a flush, a
// renaming, a removal or a flush of the folder. Before it dies it names the step on the standard error.
class KillSwitchFileSystem : public FileSystem {
 public:
  KillSwitchFileSystem(FileSystem& folder, std::filesystem::path trigger);

  Status Read(const std::string& name, std::string& bytes) override;
  Status Probe(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Flush(const std::string& name) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  bool FlushFolder() override;

 private:
  // The step at which the program dies, if the trigger holds one.
  int Target() const;
  void Stepped(std::string_view call, std::string_view name, std::string_view to = {});

  FileSystem& folder_;
  std::filesystem::path trigger_;
  int steps_ = 0;
};

}  // namespace engine
