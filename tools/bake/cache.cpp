/*
 * Stores each result in a file named by the digest of its ingredients, and calls `make` when that
 * file is not there. The file's time stands for its last use: Fetch renews it and Prune goes by
 * it.
 */
#include "bake/cache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>

namespace bake {
namespace {

// Held against other threads as well as other processes, and let go even if the process is killed.
class FileLock {
 public:
  explicit FileLock(const fs::path& file)
      : descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (descriptor < 0) throw std::runtime_error("cannot write " + file.string());
    // flock belongs to the open file, not to the process, and each FileLock opens its own, so
    // threads exclude each other too.
    flock(descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { close(descriptor); }

 private:
  int descriptor;
};

}  // namespace

Cache::Cache(fs::path cacheFolder) : folder(std::move(cacheFolder)) { fs::create_directories(folder); }

fs::path Cache::UserFolder() { return fs::path(g_get_user_cache_dir()) / "kelvoran"; }

std::string Cache::Fetch(std::string_view ingredients, const std::function<std::string()>& make) const {
  const fs::path entry = folder / Digest(ingredients);
  // Taken before the look for the entry, so that whoever waited here finds what the one before
  // wrote.
  const FileLock lock(entry.string() + ".lock");
  if (fs::exists(entry)) {
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    return ReadFile(entry);
  }
  std::string result = make();
  WriteFile(entry, result);
  return result;
}

void Cache::Prune() const {
  const auto limit = fs::file_time_type::clock::now() - std::chrono::days(30);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code gone;  // another bake may be at work here
    // A time that cannot be read comes back as the earliest there is, hence the second condition.
    if (entry.last_write_time(gone) < limit && !gone) fs::remove(entry, gone);
  }
}

std::string Digest(std::string_view bytes) {
  g_autofree char* digest = g_compute_checksum_for_data(
      G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return digest;
}

}  // namespace bake
