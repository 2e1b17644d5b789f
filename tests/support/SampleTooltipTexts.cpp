#include "support/SampleTooltipTexts.h"

#include <string>

#include "support/FixtureDir.h"
#include "support/TblWriter.h"

namespace fixture {

namespace {

// The element an item's property gives it, by kind 1-5, and the text of each kind's levels 1-10
// that the item box puts before the item's name.
constexpr const char* kPropertyKindsTooltipTexts[5] = {"Fire", "Ice", "Wood", "Shadow", "Earth"};
constexpr int32_t kPropertyTitlesTooltipTexts[5][10] = {
    {1170016, 1170018, 1170009, 1170012, 1170015, 1170013, 1170017, 1170011, 1170010, 1170014},
    {1170024, 1170028, 1170019, 1170022, 1170027, 1170025, 1170026, 1170021, 1170023, 1170020},
    {1170035, 1170038, 1170030, 1170031, 1170037, 1170032, 1170029, 1170034, 1170033, 1170036},
    {1170045, 1170048, 1170047, 1170046, 1170042, 1170043, 1170039, 1170041, 1170040, 1170044},
    {1170054, 1170058, 1170053, 1170057, 1170050, 1170056, 1170055, 1170052, 1170051, 1170049},
};

}  // namespace

std::vector<std::pair<int32_t, std::string>> SampleTooltipTexts() {
    std::vector<std::pair<int32_t, std::string>> texts = {
        {1090088, "%d min left"},  {220000, "Kind"},          {1090067, "Active"},
        {1090028, "Passive"},      {220003, "Weapon"},        {101000, "Any weapon"},
        {101101, "Blade"},         {101102, "Sword"},         {101103, "Sabre"},
        {220004, "Uses"},          {220005, "Inflicts"},      {220007, "Level %d"},
        {220008, "Next level %d"}, {1015249, "Empty slot"},   {1015080, "Drag a skill or an item here"},
        {1015344, "Soul form"},    {1015353, "Soul level"},   {1015226, "%.2f%% (+%d)"},
        // The element lines of an item with a property: its attack or defence bonus and the
        // charge it holds.
        {1170003, "Element attack"}, {1170004, "Element power"}, {1170007, "Element guard"},
        {1170008, "Charge"},
        // The graded equipment's extra bonus, and the second weapon's place until the first job change.
        {1015276, "Bonus"}, {1015294, "Bonus "}, {110002, "Opens after the first job change"},
    };
    for (int kind = 0; kind < 5; ++kind) {
        texts.emplace_back(101020 + kind, kPropertyKindsTooltipTexts[kind]);
        for (int level = 0; level < 10; ++level)
            texts.emplace_back(kPropertyTitlesTooltipTexts[kind][level],
                               std::string(kPropertyKindsTooltipTexts[kind]) + " " + std::to_string(level + 1));
    }
    return texts;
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
