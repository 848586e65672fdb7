#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The user's data folder. Every file call passes through here, so that a test can fail or cut off the Nth.
// Names are plain file names.
class FileSystem {
 public:
  enum class Status {
    Ok,
    Missing,
    Failed,
    // Something is at the name that the game never writes there: a link, a folder, a device, or a file far
    // larger than any of its own. It is never read, and never written through.
    Foreign,
  };

  // No file that the game writes comes near this; its saves take a few kilobytes.
  static constexpr std::size_t kLargestFile = std::size_t{16} << 20;

  virtual ~FileSystem() = default;

  virtual Status Read(const std::string& name, std::string& bytes) = 0;
  virtual Status Probe(const std::string& name) = 0;
  // Creates the file anew: whatever was at the name goes first, and a link there is never followed. A failed
  // write may leave any part of the bytes.
  [[nodiscard]] virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Flush(const std::string& name) = 0;
  // Replaces `to` in one step.
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Also true if there was no such file.
  [[nodiscard]] virtual bool Remove(const std::string& name) = 0;
  [[nodiscard]] virtual bool FlushFolder() = 0;
};

}  // namespace engine
