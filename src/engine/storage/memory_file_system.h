#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/storage/file_system.h"

namespace engine {

// A folder in memory, for tests. It can fail a call, or lose its power and with it all that was not flushed.
//
//   files.CutAtCall(n);
//   Save();
//   files.Recover();
class MemoryFileSystem : public FileSystem {
 public:
  // What becomes, at a cut, of the creations, renamings and removals since the folder was last flushed. A
  // real disk may do either.
  enum class UnflushedNames { Lost, Kept };

  Status Read(const std::string& name, std::string& bytes) override;
  Status Probe(const std::string& name) override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Flush(const std::string& name) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& name) override;
  bool FlushFolder() override;

  // Both count from now: 1 is the next call. A write that fails leaves half of its bytes.
  void FailCall(int nth);
  // That call and all after it fail, until Recover.
  void CutAtCall(int nth, UnflushedNames names = UnflushedNames::Kept);
  // Calls off any fault; after a cut, only what was flushed is left. True if the fault had struck.
  bool Recover();

  int Calls() const { return calls_; }
  std::vector<std::string> Names() const;

 private:
  struct File {
    std::string bytes;
    std::string flushed;
  };
  using Folder = std::map<std::string, std::shared_ptr<File>>;

  // Counts a call, and says whether it works.
  bool Works();
  bool IsCut() const { return cutAt_ != 0 && calls_ >= cutAt_; }

  Folder folder_;
  Folder flushedFolder_;
  int calls_ = 0;
  int failAt_ = 0;
  int cutAt_ = 0;
  UnflushedNames unflushedNames_ = UnflushedNames::Kept;
};

}  // namespace engine
