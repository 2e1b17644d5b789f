#pragma once
// The client data files of the start-up loading (.etb sets, item, pet, skill and emoticon
// data, animated cursors), written by our own writers.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// A Windows animated cursor of frames 32 x 32 32-bit images, each a solid colour.
std::vector<uint8_t> AniCursorFile(const std::vector<uint32_t>& frameColours, uint32_t rate = 6);

// Writes the data files into tableFolder and the cursors into root/Image/Cursor.
bool WriteClientDataFiles(const std::filesystem::path& root, const std::filesystem::path& tableFolder);
// The same for the table folder of every locale folder under root.
bool WriteSampleClientData(const std::filesystem::path& root);

}  // namespace fixture
