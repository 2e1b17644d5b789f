#pragma once
// The sample monster's death sound, where its kind's row of the death sounds names it.
#include <filesystem>

namespace fixture {

bool WriteSampleMonsterSounds(const std::filesystem::path& root);

}  // namespace fixture
