#pragma once
// The bytes of the latest Present of any display device: the back buffer's rows at its
// pitch, copied once and then shared as they are. Nothing writes them again while anyone
// holds them. Null before the first Present.
#include <cstdint>
#include <memory>
#include <vector>

namespace plat::gfx {

std::shared_ptr<const std::vector<uint8_t>> PublishedBytes();

}  // namespace plat::gfx
