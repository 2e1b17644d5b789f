#pragma once
// The sample client's tooltip texts and skill attribute names: what the buff, skill and HUD
// boxes show over the sample character's skills and bars.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTooltipTexts();

// One row of tb_SkillAttribute.tbl: the attribute id, its name, the jobs it applies to (bit
// per job) and whether tooltips show it.
struct SkillAttributeRow {
    int id = 0;
    std::string name;
    int jobMask = 0xFFFF;
    bool shown = true;
};
std::vector<uint8_t> SkillAttributeTblFile(const std::vector<SkillAttributeRow>& rows);
// tb_SkillAttribute.tbl with the names of the sample skills' value rows, shown for every job.
bool WriteSampleSkillAttributes(const std::filesystem::path& dir);

}  // namespace fixture
