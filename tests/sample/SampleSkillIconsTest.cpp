// The sample's skill pictures: each stands at the frame the client's skill list gives its skill,
// is drawn whole (16 rows of 16 letters), and differs from every other.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "media/SkillList.h"
#include "support/SampleSkillIcons.h"

namespace {

TEST(SampleSkillIcons, EachSkillsPictureStandsAtItsListFrame) {
    // The list is filled from no skill data here (only the frames matter); the process's list is
    // put back afterwards.
    auto saved = std::make_unique<SkillListEntry[]>(kSkillListEntries);
    std::memcpy(saved.get(), g_SkillList, sizeof g_SkillList);
    InitSkillList();
    for (const fixture::SampleSkillIcon& icon : fixture::SampleSkillIcons()) {
        const SkillListEntry* e = FindSkillListEntry(icon.skill);
        ASSERT_NE(e, nullptr) << "skill " << icon.skill << " is not in the client's list";
        EXPECT_EQ(icon.frame, e->nIconFrame) << "skill " << icon.skill;
    }
    std::memcpy(g_SkillList, saved.get(), sizeof g_SkillList);
}

TEST(SampleSkillIcons, EachPictureIsWholeAndItsOwn) {
    std::set<std::string> seen;
    std::set<int> frames;
    for (const fixture::SampleSkillIcon& icon : fixture::SampleSkillIcons()) {
        std::string all;
        for (int r = 0; r < 16; ++r) {
            EXPECT_EQ(std::strlen(icon.rows[r]), 16u) << "skill " << icon.skill << ", row " << r;
            all += icon.rows[r];
        }
        // More than the ground: at least three colours in the drawing.
        EXPECT_GE(std::set<char>(all.begin(), all.end()).size(), 3u) << "skill " << icon.skill;
        EXPECT_TRUE(seen.insert(all).second) << "skill " << icon.skill << " has another skill's picture";
        EXPECT_TRUE(frames.insert(icon.frame).second) << "skill " << icon.skill << " shares its frame";
    }
}

}  // namespace
