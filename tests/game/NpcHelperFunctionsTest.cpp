// Skill learning, the guide NPCs' help pages and the operator's event buffs in the NPC dialog.
#include <string>
#include <vector>

#include "NpcScriptFixture.h"
#include "data/CItemManager.h"
#include "support/ItemFileWriter.h"

namespace {

using npcfix::kSpeechY;

// Calls the script functions that add skill, help-page and event-buff buttons to the NPC dialog
// and checks what they add. The tests put the local player's state or the speech in place, run a
// function as script text and read the buttons back as pairs of control id and kept value, the
// latter being the skill, page or buff id. Button positions follow from the current speech, so a
// test that checks them runs NPC_SAY first.
class NpcHelpers : public npcfix::NpcScript {
protected:
    std::vector<std::pair<int, int>> IdsAndAnswers(const std::string& call) {
        // Temporary buttons stay in the dialog between calls, so without this the result would
        // include those of the call before. The new ones are left in place for a test to inspect
        // through Buttons().
        g_NpcDialog.RemoveTempControls();
        EXPECT_EQ(Run(call), "") << call;
        std::vector<std::pair<int, int>> out;
        for (CGUIButton* b : Buttons()) out.emplace_back(b->m_nID, b->m_nKeptValue);
        return out;
    }
};

TEST_F(NpcHelpers, LearnSkillFollowsFactionAndJob) {
    fixture::ScopedTextTables texts({{1012102, "Archer"}, {1032135, "Monk"}, {1032263, "Master"}}, {});
    g_MyInfoState.m_cJob1 = 1;
    g_MyInfoState.m_cFaction = 0;
    g_MyInfoState.m_cJob2 = 5;
    EXPECT_TRUE(IdsAndAnswers("LearnSkill(4314033)").empty());  // faction 1's skill
    g_MyInfoState.m_cFaction = 1;
    EXPECT_EQ(IdsAndAnswers("LearnSkill(4314033)"), (std::vector<std::pair<int, int>>{{49232, 4314033}}));
    EXPECT_EQ(std::u16string(Buttons()[0]->m_szText), u"Archer");
    g_MyInfoState.m_cJob2 = -1;
    EXPECT_TRUE(IdsAndAnswers("LearnSkill(4314033)").empty());
    g_MyInfoState.m_cJob2 = 16;  // a grade without a caption still gets its button
    EXPECT_EQ(IdsAndAnswers("LearnSkill(4314033)").size(), 1u);
    EXPECT_EQ(std::u16string(Buttons()[0]->m_szText), u"");

    g_MyInfoState.m_cField04 = 0;
    EXPECT_TRUE(IdsAndAnswers("LearnSkill(4321008)").empty());
    g_MyInfoState.m_cField04 = 2;
    EXPECT_EQ(IdsAndAnswers("LearnSkill(4321008)"), (std::vector<std::pair<int, int>>{{49314, 4321008}}));
    EXPECT_EQ(std::u16string(Buttons()[0]->m_szText), u"Monk");

    g_MyInfoState.m_cField05 = 0;
    EXPECT_TRUE(IdsAndAnswers("LearnSkill(4391112)").empty());
    g_MyInfoState.m_cField05 = 3;
    EXPECT_EQ(IdsAndAnswers("LearnSkill(4391112)"), (std::vector<std::pair<int, int>>{{49355, 4391112}}));
    EXPECT_TRUE(IdsAndAnswers("LearnSkill(4000000)").empty());
    // m_cField05 is still 3, which gave this skill its button above, so here the missing first job
    // alone takes it away.
    g_MyInfoState.m_cJob1 = 0;  // no first job: nothing at all
    EXPECT_TRUE(IdsAndAnswers("LearnSkill(4391112)").empty());
}

TEST_F(NpcHelpers, HelpPagesByNpc) {
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Hi')"), "");
    EXPECT_EQ(IdsAndAnswers("ADD_NPC_HELPER_PAGE(4314020)"),
              (std::vector<std::pair<int, int>>{{49155, 4314020}, {49156, 4314020}}));
    // The one-line speech ends at y 60; the first button leaves a 15-pixel line free and starts at
    // 75, the second at 90.
    EXPECT_EQ(Buttons()[0]->m_y, kSpeechY + 30);
    EXPECT_EQ(Buttons()[1]->m_y, kSpeechY + 45);
    EXPECT_EQ(IdsAndAnswers("ADD_NPC_HELPER_PAGE(4318007)"), (std::vector<std::pair<int, int>>{{49154, 4318007}}));
    EXPECT_EQ(IdsAndAnswers("ADD_NPC_HELPER_PAGE(4316010)"), (std::vector<std::pair<int, int>>{{49157, 4316010}}));
    EXPECT_TRUE(IdsAndAnswers("ADD_NPC_HELPER_PAGE(4316011)").empty());
}

TEST_F(NpcHelpers, EventBuffsShowTheirEndTimes) {
    fixture::ScopedTextTables texts({{1140402, "%s until %d-%d-%d %d:%d"}}, {});
    fixture::ItemFileWriter items;
    items.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8871511, u"Luck"));
    items.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8871513, u"Haste"));
    const auto bytes = items.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    g_MyInfoState.m_nEventBuffCount = 0;
    g_MyInfoState.m_anEventBuff[0] = 8871511;
    EXPECT_TRUE(IdsAndAnswers("ADD_OPERATOR_EVENTBUFF_01(0)").empty());  // switched off
    g_MyInfoState.m_nEventBuffCount = 1;
    const int64_t end = 202401311830;  // 31 January 2024, 18:30
    // The decimal time stamp needs more than 32 bits, so it travels as two halves: 47 * 4294967296
    // + 537848918 = 202401311830, with the low half in element 0 and the high half in element 1.
    g_MyInfoState.m_aEventBuffValue[0][0] = static_cast<int32_t>(static_cast<uint32_t>(end));
    g_MyInfoState.m_aEventBuffValue[0][1] = static_cast<int32_t>(end >> 32);
    g_MyInfoState.m_anEventBuff[1] = 8871513;  // a name but no button id
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Hi')"), "");
    EXPECT_EQ(IdsAndAnswers("ADD_OPERATOR_EVENTBUFF_01(0)"), (std::vector<std::pair<int, int>>{{49328, 8871511}}));
    EXPECT_EQ(std::u16string(Buttons()[0]->m_szText), u"Luck until 2024-1-31 18:30");
    EXPECT_EQ(Buttons()[0]->m_y, kSpeechY + 15);  // right at the speech's bottom
    // The item manager is global and the fixture's TearDown does not touch it, so loading an empty
    // file drops the two records.
    const auto empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

}  // namespace
