#pragma once

#include <optional>
#include <string_view>

namespace bench {

// The runs that the launch and memory figures are taken in. Given the word that starts one, runs it and gives
// the exit status.
std::optional<int> RunAsChild(std::string_view word);

}  // namespace bench

namespace bench {

// Plays that many frames of a scene ("space", "space4" or "planet") and tells what it held.
int Profile(std::string_view scene, int frames);

}  // namespace bench
