/*
 * Covers three small helpers: path separator conversion, the on-screen message list and the item
 * snapshot. The list always holds six lines and scrolls upwards as messages arrive. The snapshot's
 * Reset clears some fields and deliberately passes over others, so both groups are checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "media/misc/CSystemMsg.h"
#include "media/misc/ItemInfoSnapshot.h"
#include "media/misc/MediaServices.h"

struct PathCase {
    std::u16string src, expected;
};
class NormalizePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(NormalizePathTest, TurnsBackslashesIntoSlashes) {
    // The result is cut to the destination with room for the terminator: 200 letters come back as
    // 127. Case and existing forward slashes are left alone.
    char16_t dst[128] = {};
    NormalizePath(GetParam().src.c_str(), dst);
    EXPECT_EQ(std::u16string(dst), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, NormalizePathTest,
                         ::testing::Values(PathCase{u"Data\\OBJ\\Other\\Explosion.spr", u"Data/OBJ/Other/Explosion.spr"},
                                           PathCase{u"./data/obj/x.MOT", u"./data/obj/x.MOT"},
                                           PathCase{u"", u""}, PathCase{u"\\\\", u"//"},
                                           PathCase{std::u16string(200, u'a'), std::u16string(127, u'a')}));

TEST(CSystemMsg, AListMadeOverUsedMemoryHasNoLifeLeft) {
    // A list made in place of earlier bytes (a test's fresh copy, say) must not read them.
    alignas(CSystemMsg) unsigned char bytes[sizeof(CSystemMsg)];
    std::memset(bytes, 0xAB, sizeof bytes);
    // Placement new runs the constructor over bytes already set to 0xAB, so a life value the
    // constructor failed to set would show up as non-zero.
    CSystemMsg* msg = new (bytes) CSystemMsg();
    for (int i = 0; i < CSystemMsg::kLines; ++i) EXPECT_EQ(msg->GetLife(i), 0) << i;
    // Memory on the stack can't be given to delete, so the destructor is called by hand.
    msg->~CSystemMsg();
}

TEST(CSystemMsg, StartsFullOfEmptyWhiteLines) {
    auto list = std::make_unique<CSystemMsg>();  // a fresh list for every run of the test
    CSystemMsg& msg = *list;
    // The count is 6 before any message arrives and stays there; m_abUsed tells a real line from
    // an empty one.
    EXPECT_EQ(msg.m_nCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(msg.m_aszText[i][0], 0);
        EXPECT_EQ(msg.m_anRed[i], 255);
        EXPECT_EQ(msg.m_anGreen[i], 255);
        EXPECT_EQ(msg.m_anBlue[i], 255);
        EXPECT_EQ(msg.m_anLife[i], 0);
        EXPECT_EQ(msg.m_abUsed[i], 0);
    }
    msg.AddMsg(u"first", 0, 200, 0, 120);
    EXPECT_EQ(std::u16string(msg.m_aszText[5]), u"first");
    EXPECT_EQ(msg.m_abUsed[5], 1);
    EXPECT_EQ(msg.m_abUsed[4], 0);
    // New text enters at index 5 and pushes the earlier lines up, so "first" moves to index 4.
    msg.AddMsg(u"second", 255, 100, 100, 240);
    EXPECT_EQ(std::u16string(msg.m_aszText[4]), u"first");
    EXPECT_EQ(std::u16string(msg.m_aszText[5]), u"second");
    EXPECT_EQ(msg.m_nCount, 6);
}

// This reads the shared global object as it was constructed, so it holds only while no earlier
// test in the same process has changed it.
TEST(ItemInfoSnapshot, StartsReset) {
    EXPECT_EQ(g_ItemInfoSnapshot.nLead, 1);
    EXPECT_EQ(g_ItemInfoSnapshot.nValue2, -1);
    EXPECT_EQ(g_ItemInfoSnapshot.nItemID, 0);
    EXPECT_TRUE(g_ItemInfoSnapshot.strText.empty());
    EXPECT_TRUE(g_ItemInfoSnapshot.strShownName.empty());
    EXPECT_EQ(g_ItemInfoSnapshot.anValues8[5], 0);
}

// Each field gets a value that differs from its reset state first. Reset then returns nLead to 1,
// nValue2 to -1 and the other cleared fields to zero or empty, while sValue2, szText1, byValue5
// and anValues3 keep what was written.
TEST(ItemInfoSnapshot, ResetKeepsTheMiddleFields) {
    ItemInfoSnapshot s;
    s.nItemID = 8800100;
    s.nValue2 = 7;
    s.sValue2 = 3;
    std::strcpy(s.szText1, "kept");
    s.byValue5 = 9;
    s.anValues3[2] = 11;
    s.strShownName = u"Name";
    s.anValues8[5] = 42;
    s.szText2[0] = 'x';
    s.nValue4 = 5;
    s.abBlock2[19] = 1;
    s.Reset();
    EXPECT_EQ(s.nLead, 1);
    EXPECT_EQ(s.nItemID, 0);
    EXPECT_EQ(s.nValue2, -1);
    EXPECT_EQ(s.abBlock2[19], 0);
    EXPECT_TRUE(s.strShownName.empty());
    EXPECT_EQ(s.anValues8[5], 0);
    EXPECT_EQ(s.szText2[0], 0);
    EXPECT_EQ(s.nValue4, 0);
    EXPECT_EQ(s.sValue2, 3);
    EXPECT_STREQ(s.szText1, "kept");
    EXPECT_EQ(s.byValue5, 9);
    EXPECT_EQ(s.anValues3[2], 11);
}
