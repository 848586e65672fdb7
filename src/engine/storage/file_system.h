#pragma once

#include <string>
#include <string_view>

namespace engine {

// The user's data folder. Every file call passes through here, so that a test can fail or cut off the Nth.
// Names are plain file names.
class FileSystem {
 public:
  enum class Status { Ok, Missing, Failed };

  virtual ~FileSystem() = default;

  virtual Status Read(const std::string& name, std::string& bytes) = 0;
  virtual Status Probe(const std::string& name) = 0;
  // Creates or truncates the file. A failed write may leave any part of the bytes.
  [[nodiscard]] virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Flush(const std::string& name) = 0;
  // Replaces `to` in one step.
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // Also true if there was no such file.
  [[nodiscard]] virtual bool Remove(const std::string& name) = 0;
  [[nodiscard]] virtual bool FlushFolder() = 0;
};

}  // namespace engine
