#pragma once

#include <cstddef>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// A software rasteriser sets up and sorts every triangle on the calling thread, and its threads shade only
// what has been handed to them. Handed the whole frame at its end, the threads wait for all of that setup
// and the calling thread then waits for them. So the picture is handed over in parts, each once it holds
// about a screen of pixels, while the rest is set up.
//
// The batches of the picture before which to hand over what was drawn so far, in their order: one each
// time the picture's batches since the last have covered its area, at most three in a frame. Each part ends
// in a wait for the slowest thread, so more and smaller parts gain less.
std::vector<std::size_t> HandOvers(const DrawList& frame);

}  // namespace engine
