#include "support/SampleTooltipTexts.h"

#include "support/FixtureDir.h"
#include "support/TblWriter.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTooltipTexts() {
    return {
        {1090088, "%d min left"},  {220000, "Kind"},          {1090067, "Active"},
        {1090028, "Passive"},      {220003, "Weapon"},        {101000, "Any weapon"},
        {101101, "Blade"},         {101102, "Sword"},         {101103, "Sabre"},
        {220004, "Uses"},          {220005, "Inflicts"},      {220007, "Level %d"},
        {220008, "Next level %d"}, {1015249, "Empty slot"},   {1015080, "Drag a skill or an item here"},
        {1015344, "Soul form"},    {1015353, "Soul level"},   {1015226, "%.2f%% (+%d)"},
    };
}

std::vector<uint8_t> SkillAttributeTblFile(const std::vector<SkillAttributeRow>& rows) {
    TblWriter w({{3, "nID"}, {7, "szName"}, {3, "wJobMask"}, {1, "byShow"}});
    for (const SkillAttributeRow& r : rows) w.Row({int64_t{r.id}, r.name, int64_t{r.jobMask}, int64_t{r.shown ? 1 : 0}});
    return w.Bytes();
}

bool WriteSampleSkillAttributes(const std::filesystem::path& dir) {
    try {
        WriteAll(dir / "tb_SkillAttribute.tbl", SkillAttributeTblFile({{5, "Value"}, {12, "Power"}}));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
