#pragma once

#include <cstdint>
#include <string>

// What outlives a soak that crashes or hangs: a last word that names the seed and the frame.
namespace playtest {

// From here on, a crash or a frame that takes longer than `hangSeconds` ends the process with that word.
void GuardSoak(std::uint64_t seed, int hangSeconds);
// Each frame reports here, and each new place.
void Heartbeat(long frame);
void NamePlace(const std::string& place);

}  // namespace playtest
