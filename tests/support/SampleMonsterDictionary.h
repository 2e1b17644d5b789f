#pragma once
// The sample monster dictionary: a few monsters of our own in Mon_Data.etb and mob.mdd, their
// pictures, the piece masks, the grey frame and the completion animation, and the registration
// state the local field server sends on entry.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// Data files into each locale's table folder, sprites into its interface folder.
bool WriteSampleMonsterDictionary(const std::filesystem::path& root);
// The path-table rows of those sprites (file, folder).
std::vector<std::pair<std::string, std::string>> MonsterDictionaryResourceRows();
// Message 365 for the sample monsters: some pieces of each, all nine of the first.
std::vector<uint8_t> SampleMonsterStatePacket();

}  // namespace fixture
