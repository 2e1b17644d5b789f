#pragma once
// TODO(platform): the platform file service replaces this with its case-insensitive
// resolver; until then paths are used as given, with '\' turned into '/'.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::fs {

bool ReadAll(std::u16string_view winPath, std::vector<uint8_t>& out);
bool WriteAllBytes(std::u16string_view winPath, const std::vector<uint8_t>& bytes);
bool Exists(std::u16string_view winPath);
bool Remove(std::u16string_view winPath);

}  // namespace plat::fs
