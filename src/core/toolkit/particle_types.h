#pragma once

namespace kelvoran {

// The particle types that everybody shares.
struct ParticleTypes {};

}  // namespace kelvoran
