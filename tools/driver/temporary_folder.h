#pragma once

#include <filesystem>

#include "engine/storage/folder_file_system.h"

namespace kelvoran {

// A real save folder among the system's temporary files. It goes, with all in it, when this does.
class TemporaryFolder final : public engine::FolderFileSystem {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() override;

  const std::filesystem::path& Path() const { return path_; }

 private:
  explicit TemporaryFolder(const std::filesystem::path& path) : FolderFileSystem(path), path_(path) {}

  std::filesystem::path path_;
};

}  // namespace kelvoran
