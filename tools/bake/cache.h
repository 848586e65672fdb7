#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace bake {

// Baked results, filed under a digest of all that went into them. Every build folder and checkout of a user
// shares one cache, and any number of bakes may use it at once.
class Cache {
 public:
  explicit Cache(fs::path cacheFolder);

  // $XDG_CACHE_HOME/kelvoran, or ~/.cache/kelvoran.
  static fs::path UserFolder();

  // What `make` returned for these ingredients, now or in an earlier bake. Of the bakes that ask at the same
  // time one makes it and the others wait.
  std::string Fetch(std::string_view ingredients, const std::function<std::string()>& make) const;

  // Removes what no bake has asked for in a month.
  void Prune() const;

 private:
  fs::path folder;
};

std::string Digest(std::string_view bytes);

}  // namespace bake
