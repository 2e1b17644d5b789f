#pragma once
// The pictures of the sample's skills in the skill icon file: a small drawing of our own for each
// skill the sample's skill data holds (the jump, the guard stance, the blows and strikes), at the
// frame the client's skill list gives that skill.
#include <cstdint>
#include <vector>

namespace fixture {

struct SampleSkillIcon {
    int32_t skill;
    int frame;             // the skill's frame in the icon file, as the client's skill list has it
    const char* const* rows;  // 16 rows of 16 palette letters, each drawn as a 2 x 2 square
};
const std::vector<SampleSkillIcon>& SampleSkillIcons();
// The 32 x 32 ARGB picture of one of them.
std::vector<uint32_t> SampleSkillIconPixels(const SampleSkillIcon& icon);

}  // namespace fixture
