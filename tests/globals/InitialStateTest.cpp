// The program-wide globals as the process leaves them before start-up. This folder is its own
// test program, so nothing else has run in the process when these checks read the globals.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/AccountGrade.h"
#include "scenes/LayoutTables.h"
#include "core/QuitFlag.h"
#include "app/RecordTemplates.h"
#include "app/ServiceSelect.h"
#include "core/PlayerIndex.h"
#include "media/SkillList.h"
#include "core/TextUtil.h"
#include "net/PacketSeq.h"
#include "net/CUserData.h"
#include "net/PeerTable.h"
#include "net/CUdpClient.h"
#include "platform/CodePage.h"

// Reads the globals as static initialisation leaves them and checks the defaults, layout tables,
// request records and peer tables that start-up code will build on. The tests only read, so they
// do not depend on each other's order, but code that changed one of these globals earlier in the
// process would break them.
TEST(InitialState, BeforeStartUp) {
    EXPECT_FALSE(IsQuitRequested());
    EXPECT_EQ(g_nAccountGrade, 0);
    EXPECT_EQ(g_nFontCharSet, 134);
    EXPECT_EQ(g_nCodePage, 936);
    // The code page must follow from the character set: 134 maps to 936.
    EXPECT_EQ(g_nCodePage, plat::text::CodePageOfCharset(g_nFontCharSet));
    EXPECT_EQ(g_PacketSeq, 1u);
    EXPECT_EQ(g_nMyPlayerIndex, -1);
}

TEST(InitialState, LayoutTables) {
    const RECT r0 = g_CharSlotRect[0], r2 = g_CharSlotRect[2];
    EXPECT_EQ(r0.left, 280);
    EXPECT_EQ(r0.top, 449);
    EXPECT_EQ(r0.right, 380);
    EXPECT_EQ(r0.bottom, 534);
    EXPECT_EQ(r2.left, 680);
    EXPECT_EQ(r2.top, 449);
    EXPECT_EQ(r2.right, 780);
    EXPECT_EQ(r2.bottom, 534);
    for (int i = 0; i < kCharSlots; ++i) {
        // The x repeats every three slots: 330, 530, 730, then 330 again. 330 is the middle of the
        // first rectangle, 280 to 380.
        EXPECT_EQ(g_CharSlotPos[i].x, 330 + 200 * (i % 3)) << i;
        EXPECT_EQ(g_CharSlotPos[i].y, 529) << i;
    }
    EXPECT_EQ(g_AnimPathBase.x, 24);
    EXPECT_EQ(g_AnimPathBase.y, 10);
    // Indexing gives the point with the base already added: 126 is 24 + 102.
    EXPECT_EQ(g_AnimPath[0].x, 126);
    EXPECT_EQ(g_AnimPath[0].y, 175);
    EXPECT_EQ(g_AnimPath[19].x, 154);
    EXPECT_EQ(g_AnimPath[19].y, 148);
    // Points 0-4 come from the first array, 5-19 from the second.
    EXPECT_EQ(g_AnimPath.first[4].x, 24 + 135);
    EXPECT_EQ(g_AnimPath.rest[0].x, 24 + 145);
    EXPECT_EQ(g_AnimPath[5].y, 10 + 154);
}

TEST(InitialState, RecordsAndTables) {
    EXPECT_EQ(g_ReqItemMove.Get<uint32_t>(8), 1u);
    EXPECT_EQ(g_Req125.header.sequence, 1u);
    EXPECT_EQ(g_Req239.header.sequence, 0u);
    EXPECT_EQ(g_Req239.nParam, -1);
    EXPECT_EQ(g_QuestListDialog.nCount, 0);
    // The last of the 4,000 entries is checked to show that the fill reached the end.
    EXPECT_EQ(g_QuestListDialog.entries[3999].bySetting9, 1);
    EXPECT_EQ(g_TextEntryTable.entries[3999].aby[9], 1);
    // The skill list is empty until InitSkillList.
    for (const SkillListEntry& e : g_SkillList) ASSERT_EQ(e.nSkillId, 0);
    // Empty entries also have id 0, yet looking up 0 must not return one of them.
    EXPECT_EQ(GetSkillName(0), nullptr);
    for (const CUserData& u : g_UserData) {
        ASSERT_EQ(u.m_nUserId, -1);
        ASSERT_EQ(u.m_bFlag, 1);
    }
    for (const CUserData& u : g_PlayerPeerTable) ASSERT_EQ(u.m_nTheme, -1);
    EXPECT_EQ(g_nPeerCount, 0);
    // The time is printed for information only; no limit is checked.
    std::printf("the two 4,000-entry tables were filled before main in %lld us\n",
                static_cast<long long>(ListTableFillMicros()));
}
