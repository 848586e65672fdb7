#pragma once

namespace kelvoran {

// One turn of the spawn director, which may send the Empire, the Rodideroz and a Solargon in from just beyond
// the view. Returns the frames until its next turn.
double RunSpawnDirector(double assaultTier);

}  // namespace kelvoran
