#pragma once
// Figures of the world's drawing for the frame benchmarks.
#include <cstdint>

namespace worlddraw {
// Depth settings the name plates made since the start.
uint64_t DepthStateSets();
}  // namespace worlddraw
