#pragma once

#include <stdexcept>

namespace engine {

// Something the program cannot run without is missing or broken. The message is written for the player.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
