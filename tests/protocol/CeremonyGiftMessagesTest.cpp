// The gift list, the gift result and the ceremony panel's close end to end: the loopback field
// server sends each message and the client's gift doll and ceremony panel follow it; a gift
// list of any other length is dropped whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PlayerStateFixture.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CGiftDoll.h"
#include "features/CTenEntryWindow.h"
#include "support/GiftListRecord.h"
#include "stage/MyStage.h"

namespace {

using namespace statefix;

class CeremonyGiftMessages : public PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        g_MyStage.m_pGiftDoll = &doll;
    }
    void TearDown() override {
        g_MyStage.m_pGiftDoll = nullptr;
        g_TenEntryWindow.Reset();
        g_EventCeremonyPanel.Hide();
        g_EventCeremonyPanel.ResetState();
        PlayerStateTest::TearDown();
    }
    static Bytes Gifts(std::initializer_list<int32_t> ids, size_t length) {
        Bytes b(length - 12, 0);
        int i = 0;
        for (int32_t id : ids) std::memcpy(b.data() + 4 * i++, &id, 4);
        return b;
    }
    CGiftDoll doll;
};

TEST_F(CeremonyGiftMessages, TheGiftListIsCountedOnlyAtItsExactLength) {
    ASSERT_TRUE(Send(460, Gifts({4, 0, 9, 11}, 372)));
    EXPECT_EQ(doll.m_nGiftCount, 3);
    EXPECT_EQ(doll.GiftId(3), 11);
    ASSERT_TRUE(Send(460, Gifts({}, 372), true));
    EXPECT_EQ(doll.m_nGiftCount, 0) << "ten empty slots";
    ASSERT_TRUE(Send(460, Gifts({1, 2}, 200)));
    ASSERT_TRUE(Send(460, Gifts({1, 2}, 380)));
    EXPECT_EQ(doll.m_nGiftCount, 0) << "shorter and longer lists are dropped";
}

// The gift window's ten entries come from the same list: id, count, entry value, flag byte and
// socket value of each entry; a list of another length leaves them as they were.
TEST_F(CeremonyGiftMessages, TheGiftListFillsTheGiftWindowsEntries) {
    ASSERT_TRUE(Send(460, fixture::GiftListBody({{.slot = 2, .id = 8010001, .count = 3, .value = 17, .flag = 1, .socket = 1250001},
                                                 {.slot = 9, .id = 8410005, .count = 1, .value = 4}})));
    const CTenEntryWindow& w = g_TenEntryWindow;
    EXPECT_EQ(w.anItemID[2], 8010001);
    EXPECT_EQ(w.asCount[2], 3);
    EXPECT_EQ(w.anEntryValue[2], 17);
    EXPECT_EQ(w.abyFlag[2], 1);
    EXPECT_EQ(w.anSocket[2], 1250001);
    EXPECT_EQ(w.anItemID[9], 8410005);
    EXPECT_EQ(w.anEntryValue[9], 4);
    EXPECT_EQ(w.anItemID[0], 0);
    EXPECT_EQ(w.anEntryValue[0], -1);
    ASSERT_TRUE(Send(460, Gifts({1, 2}, 200)));
    EXPECT_EQ(w.anItemID[2], 8010001) << "a shorter list is dropped";
    ASSERT_TRUE(Send(460, fixture::GiftListBody({})));
    EXPECT_EQ(w.anItemID[2], 0);
    EXPECT_EQ(w.anItemID[9], 0);
}

TEST_F(CeremonyGiftMessages, AGiftResultOfOneOrTwoRestartsTheDoll) {
    struct Case {
        int32_t result;
        bool restarts;
    } const cases[] = {{1, true}, {2, true}, {3, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        doll.m_nState = 5;
        doll.m_bAnnounced = 1;
        Bytes body(4, 0);
        std::memcpy(body.data(), &c.result, 4);
        ASSERT_TRUE(Send(234, body));
        EXPECT_EQ(doll.m_nState, c.restarts ? 0 : 5);
        EXPECT_EQ(doll.m_bAnnounced, c.restarts ? 0 : 1) << "the gifts are asked again";
    }
}

TEST_F(CeremonyGiftMessages, Message666ClosesTheCeremonyPanel) {
    g_EventCeremonyPanel.SetResult(1);
    g_EventCeremonyPanel.m_nStep = 300;
    ASSERT_TRUE(g_EventCeremonyPanel.m_Dialog.IsVisible());
    ASSERT_TRUE(Send(666, {}));
    EXPECT_FALSE(g_EventCeremonyPanel.m_Dialog.IsVisible());
    EXPECT_EQ(g_EventCeremonyPanel.m_nStep, 0);
    EXPECT_EQ(g_EventCeremonyPanel.m_nKind, CEventCeremonyPanel::kKindCeremony) << "the kind stays";
}

}  // namespace
