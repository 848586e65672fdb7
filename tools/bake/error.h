#pragma once

#include <stdexcept>

namespace bake {

// A fault in an asset or in the manifest, worded for whoever has to mend it.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bake
