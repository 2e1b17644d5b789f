#pragma once
#include <filesystem>

namespace fixture {

// Writes the sample data folder (configuration, tables, sprites, fonts, maps) into root.
bool WriteSampleData(const std::filesystem::path& root);

}  // namespace fixture
