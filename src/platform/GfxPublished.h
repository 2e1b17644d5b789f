#pragma once
// The bytes of the latest Present of any display device: the back buffer's rows at its
// pitch, copied once and then shared as they are. Nothing writes them again while anyone
// holds them. Null before the first Present.
#include <cstdint>
#include <memory>
#include <vector>

namespace plat::gfx {

std::shared_ptr<const std::vector<uint8_t>> PublishedBytes();
// Whether `bytes` are the bytes published last and `before` those published just before them;
// then [top, bottom) holds the only rows (at the published pitch) in which they differ. Whoever
// holds both can take the change from here instead of comparing them.
bool PublishedRowsChanged(const std::vector<uint8_t>* bytes, const std::vector<uint8_t>* before, int& top, int& bottom);

}  // namespace plat::gfx
