#pragma once
// The vision mask "mask.spr" of our own: one opaque black frame, in each locale's interface
// folder of a sample data folder.
#include <filesystem>
#include <vector>

namespace fixture {

std::vector<uint8_t> MaskSpriteFile();
bool WriteMaskSprite(const std::filesystem::path& root);

}  // namespace fixture
