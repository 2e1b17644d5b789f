#pragma once
// The sample's pictures of the guild window's pages: the page tabs of its guild and alliance
// sides, each page's buttons under its list, the notice number buttons and the guild stone.
#include <filesystem>

namespace fixture {

// Writes them into localeRoot/Ui/Main.
bool WriteSampleGuildWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
