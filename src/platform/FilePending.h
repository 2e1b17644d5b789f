#pragma once
// TODO(platform): stand-in for the file service (case-insensitive resolution lands there).
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::fs {

// Reads a whole file; both separators are accepted. False when it cannot be read.
bool ReadAll(std::string_view path, std::vector<uint8_t>& out);

}  // namespace plat::fs
