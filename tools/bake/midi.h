#pragma once

#include <string>

namespace bake {

struct Performance {
  std::string midi;    // the score, then some seconds of rest in which its last notes ring out
  double seconds = 0;  // of the score alone
};

// Measures a standard MIDI file and adds the rest to it.
Performance PreparePerformance(std::string midi);

}  // namespace bake
