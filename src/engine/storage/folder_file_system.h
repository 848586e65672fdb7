#pragma once

#include <filesystem>

#include "engine/storage/file_system.h"

namespace engine {

// A real folder, which must exist. A name that would lead out of it fails.
class FolderFileSystem : public FileSystem {
 public:
  explicit FolderFileSystem(std::filesystem::path folder);

  Status Read(const std::string& name, std::string& bytes) override;
  Status Probe(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Flush(const std::string& name) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  bool FlushFolder() override;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
