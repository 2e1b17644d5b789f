/*
 * Checks the skill table that InitSkillList builds from the loaded skill records: which ids it
 * holds, their names, level limits and icon frames. The records and the table are global and are
 * prepared once for the whole suite, so the tests share them and only read them. The icon sprite
 * is global too, and the one test that fills it empties it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "media/SkillList.h"
#include "data/M000011Tbl.h"
#include "media/device/jSprite.h"
#include "support/ScrambledFileWriter.h"

namespace {

// Copies at most 31 units of the name; a longer one is cut.
SkillDataRec Skill(int32_t id, const std::u16string& name, uint8_t second, uint8_t max) {
    SkillDataRec r;
    r.id = id;
    for (size_t i = 0; i < name.size() && i < 31; ++i) r.name[i] = name[i];
    r.t5 = second;  // byte 361
    r.t6 = max;     // byte 362
    return r;
}

class SkillList : public ::testing::Test {
protected:
    // Records are loaded only if 10101 is not there yet, and before the list is built, since the
    // names and levels expected below come from them.
    static void SetUpTestSuite() {
        if (!g_M000011Tbl.Find(10101)) {
            const auto bytes = fixture::SkillDataFile(
                {Skill(10101, u"Slash", 7, 30), Skill(3023, u"Guard", 3, 12), Skill(12345, u"Not listed", 1, 1)});
            ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
        }
        InitSkillList();
    }
};

// Keeps an unknown skill (null) apart from a listed one whose name is empty, and avoids building a
// string from null.
std::u16string Name(int32_t id) {
    const char16_t* n = GetSkillName(id);
    return n ? std::u16string(n) : u"<null>";
}

}  // namespace

TEST_F(SkillList, HoldsThe814IdsAndResetsTheRest) {
    int held = 0;
    for (int i = 0; i < kSkillListEntries; ++i) {
        const SkillListEntry& e = g_SkillList[i];
        if (e.nSkillId != 0) {
            ++held;
            EXPECT_LT(i, 834) << "entries 834-899 stay free";
        } else {
            EXPECT_EQ(e.nIconFrame, -1) << i;
            EXPECT_EQ(e.nMaxLevel, 20) << i;
            EXPECT_EQ(e.nSecondLevel, 20) << i;
            EXPECT_EQ(e.szName[0], 0) << i;
        }
    }
    // 814 ids within the first 834 entries leave 20 free ones among them, so a free entry does not
    // mark the end of the list.
    EXPECT_EQ(held, 814);
    for (int32_t id : {1, 10, 101, 115, 2047, 10313, 40001, 63403, 91018, 92007}) EXPECT_NE(FindSkillListEntry(id), nullptr) << id;
    for (int32_t id : {11, 116, 2018, 10314, 63404, 40002, 92008, 99999}) EXPECT_EQ(FindSkillListEntry(id), nullptr) << id;
}

TEST_F(SkillList, DefaultLevelLimits) {
    struct Case {
        int32_t id;
        int second;
    };
    const Case cases[] = {
        {91001, 1}, {92007, 1},  {114, 1},    {1, 5},      {101, 5},    {3, 6},      {7, 6},    {2011, 8},
        {2010, 20}, {3022, 8},   {3024, 8},   {3040, 20},  {6, 10},     {8, 10},     {10, 10},  {10311, 10},
        {21103, 10}, {23203, 10}, {21105, 15}, {23505, 15}, {23105, 20}, {10312, 20}, {5, 20},
    };
    // None of these ids has a record, so the name stays empty and the maximum stays 20; only the
    // second level depends on the id.
    for (const Case& c : cases) {
        EXPECT_EQ(GetSkillSecondLevel(c.id), c.second) << c.id;
        EXPECT_EQ(GetSkillMaxLevel(c.id), 20) << c.id;
        EXPECT_EQ(Name(c.id), u"") << c.id;
    }
}

TEST_F(SkillList, SkillDataGivesNameAndBothLevels) {
    EXPECT_EQ(Name(10101), u"Slash");
    EXPECT_EQ(GetSkillSecondLevel(10101), 7);
    EXPECT_EQ(GetSkillMaxLevel(10101), 30);
    // The data replaces a listed default too.
    EXPECT_EQ(Name(3023), u"Guard");
    EXPECT_EQ(GetSkillSecondLevel(3023), 3);
    EXPECT_EQ(GetSkillMaxLevel(3023), 12);
    // A skill the list lacks stays unknown, whatever the data holds.
    EXPECT_EQ(Name(12345), u"<null>");
    EXPECT_EQ(GetSkillMaxLevel(12345), 0);
}

TEST_F(SkillList, IdsOutsideTheSkillRangeFindNothing) {
    for (int32_t id : {100000, -1, 99999, 2000000000}) {
        EXPECT_EQ(GetSkillName(id), nullptr) << id;
        EXPECT_EQ(GetSkillIcon(id), nullptr) << id;
        EXPECT_EQ(GetSkillMaxLevel(id), 0) << id;
        EXPECT_EQ(GetSkillSecondLevel(id), 0) << id;
    }
}

TEST_F(SkillList, IndexAnswersAsTheWalk) {
    for (int32_t id = 0; id <= 99999; ++id) {
        const SkillListEntry* walk = FindSkillListEntry(id);
        const char16_t* name = GetSkillName(id);
        // Compares addresses, not text: many names are empty, so equal text would not prove that
        // both lookups reached the same entry.
        ASSERT_EQ(walk ? walk->szName : nullptr, name) << id;
    }
}

TEST_F(SkillList, IconFrames) {
    struct Case {
        int32_t id;
        int frame;
    };
    // Each group of ten takes the next ten frames: 10210 is 4 + 10 + 9 = 23.
    const Case cases[] = {{10101, 4},  {10110, 13},  {10201, 14},  {10210, 23},  {10301, 24},  {10310, 33},
                          {21102, 35}, {22102, 35},  {21402, 35},  {22402, 35},  {21103, 119}, {22603, 119}};
    for (const Case& c : cases) EXPECT_EQ(FindSkillListEntry(c.id)->nIconFrame, c.frame) << c.id;
    EXPECT_EQ(g_SkillList[4].nSkillId, 10101);

    // The icon is the frame of the icon sprite, when the sprite has that frame.
    g_SkillIconSprite.m_Frames.resize(40);
    // The count is a field apart from the vector, so both are set together.
    g_SkillIconSprite.m_nFrameCount = 40;
    EXPECT_EQ(GetSkillIcon(10101), &g_SkillIconSprite.m_Frames[4]);
    EXPECT_EQ(GetSkillIcon(21102), &g_SkillIconSprite.m_Frames[35]);
    EXPECT_EQ(GetSkillIcon(22603), nullptr);  // frame 119 is beyond the sprite's 40
    g_SkillIconSprite.m_Frames.clear();
    g_SkillIconSprite.m_nFrameCount = 0;
    EXPECT_EQ(GetSkillIcon(10101), nullptr);
}
