// The character-line switch end to end: the loopback field server sends message 609 (plain and
// in the server wrapper) and the client plays the switch sounds, keeps the quick slots of each
// line and announces the end of the line.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/PetSoundFixture.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/LineSwitch.h"
#include "stage/MyStage.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ScopedTextTables.h"
#include "ui/QuickSlotEntry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7, kOther = 21;
constexpr int32_t kPotion = 1100005;  // an item of the items tab

// 609's body from offset 12: index, mode, costume, effect level, announce flag.
Bytes SwitchBody(int16_t index, int16_t mode, uint8_t announce = 0) {
    Bytes b(12, 0);
    std::memcpy(&b[0], &index, 2);
    std::memcpy(&b[2], &mode, 2);
    b[10] = announce;
    return b;
}

class LineSwitch : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        sounds.Start({"vd_change", "vd_cancel"}, "sound/VLM_SND/");
        Start();
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1020016, "The line has ended."}},
                        std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(strings->Loaded());
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        for (int slot : {2, 5}) {
            jObject_Player* p = project->GetPlayer(slot);
            p->m_bActive = true;
            p->m_nServerId = kOther;
        }
        g_MyInfoState.m_bLoaded = true;
        g_LineSwitch.Reset();
        ClearSlots();
        g_SystemMsg = CSystemMsg();
    }
    void TearDown() override {
        ClearSlots();
        g_LineSwitch.Reset();
        g_MyInfoState.m_aInven[2][10].Clear();
        g_MyInfoState.m_bLoaded = false;
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_SystemMsg = CSystemMsg();
        strings.reset();
        FieldSessionTest::TearDown();
        sounds.Stop();
    }
    static void ClearSlots() {
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
    }
    static void Put(int row, int column, int32_t id, int16_t page, int16_t index) {
        g_QuickSlots[row][column] = QuickSlotEntry{id, page, index};
    }
    bool Send(int16_t index, int16_t mode, uint8_t announce, bool wrapped) {
        return fixture::DeliverInOrder(peer, {fixture::GamePacket(609, SwitchBody(index, mode, announce))}, wrapped);
    }
    int RedLines(const std::u16string& text) const {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && g_SystemMsg.GetText(i) == text && g_SystemMsg.m_anRed[i] == 255 &&
                g_SystemMsg.m_anGreen[i] == 0 && g_SystemMsg.m_anBlue[i] == 0 && g_SystemMsg.GetLife(i) == 1600)
                ++n;
        return n;
    }

    petsound::PetSoundFiles sounds;
    std::optional<fixture::ScopedTextTables> strings;
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
};

}  // namespace

TEST_F(LineSwitch, TheSwitchSoundsPlayForThePlayersOnTheMapOnly) {
    struct Case {
        int16_t index, mode;
        bool wrapped;
        const char* change;  // what slot 2600 holds afterwards
        const char* cancel;  // and slot 2601
    } cases[] = {
        {kMe, 1, false, "vd_change", ""},     {kMe, 4, true, "", "vd_cancel"},
        {kOther, 1, true, "vd_change", ""},   {kOther, 4, false, "", "vd_cancel"},
        {kOther, 2, false, "", ""},           {kOther + 1, 1, false, "", ""},
        {kOther + 1, 4, true, "", ""},        {kMe, 3, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " mode " << c.mode);
        sounds.Stop();
        sounds.Start({"vd_change", "vd_cancel"}, "sound/VLM_SND/");
        g_LineSwitch.Reset();
        ASSERT_TRUE(Send(c.index, c.mode, 0, c.wrapped));
        EXPECT_EQ(sounds.Held(2600), c.change);
        EXPECT_EQ(sounds.Held(2601), c.cancel);
    }
}

TEST_F(LineSwitch, NothingIsPlayedWithoutAMapOrTheLocalPlayer) {
    project->m_pMap = nullptr;
    ASSERT_TRUE(Send(kOther, 1, 0, false));
    project->m_pMap = &map;
    g_MyStage.m_pMyPlayer = nullptr;
    ASSERT_TRUE(Send(kMe, 1, 0, true));
    EXPECT_EQ(sounds.Held(2600), "");
    g_MyStage.m_pMyPlayer = &me;
    ASSERT_TRUE(Send(kMe, 1, 0, false));
    EXPECT_EQ(sounds.Held(2600), "vd_change");
}

TEST_F(LineSwitch, EachLineKeepsItsOwnQuickSlots) {
    Put(0, 0, 101, 1, 4);
    Put(1, 3, 202, 2, 0);
    Put(2, 5, 303, 1, 1);
    Put(3, 2, 404, 1, 2);  // the fourth row is not a line's
    ASSERT_TRUE(Send(kMe, 2, 0, false));
    EXPECT_TRUE(g_LineSwitch.bSecondLine);
    // The second line starts with its own (empty) slots.
    for (int r = 0; r < kLineSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) EXPECT_EQ(g_QuickSlots[r][c].nID, -1) << r << "," << c;
    EXPECT_EQ(g_QuickSlots[3][2].nID, 404);
    Put(0, 1, 909, 1, 7);
    ASSERT_TRUE(Send(kMe, 4, 0, true));
    EXPECT_FALSE(g_LineSwitch.bSecondLine);
    EXPECT_EQ(g_QuickSlots[0][0].nID, 101);
    EXPECT_EQ(g_QuickSlots[0][0].nIndex, 4);
    EXPECT_EQ(g_QuickSlots[1][3].nID, 202);
    EXPECT_EQ(g_QuickSlots[2][5].nID, 303);
    EXPECT_EQ(g_QuickSlots[0][1].nID, -1);
    EXPECT_EQ(g_LineSwitch.aSecondSaved[0][1].nID, 909);
    // The normal line's copy is spent; switching again brings the second line's slots back.
    EXPECT_EQ(g_LineSwitch.aNormalSaved[0][0].nID, -1);
    ASSERT_TRUE(Send(kMe, 2, 0, false));
    EXPECT_EQ(g_QuickSlots[0][1].nID, 909);
    EXPECT_EQ(g_QuickSlots[0][0].nID, -1);
}

TEST_F(LineSwitch, AnItemOfTheItemsTabComesBackOnlyWhereItWasSaved) {
    struct Case {
        int32_t held;     // what page 3, index 10 holds when the line ends
        bool restored;
    } cases[] = {{kPotion, true}, {0, false}, {kPotion + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        g_LineSwitch.Reset();
        ClearSlots();
        g_MyInfoState.m_aInven[2][10].Clear();
        g_MyInfoState.m_aInven[2][10].nItemID = kPotion;
        Put(1, 1, kPotion, 3, 10);
        Put(1, 2, 555, 1, 3);  // a skill is kept whatever the inventory holds
        ASSERT_TRUE(Send(kMe, 2, 0, false));
        g_MyInfoState.m_aInven[2][10].nItemID = c.held;
        ASSERT_TRUE(Send(kMe, 4, 0, true));
        EXPECT_EQ(g_QuickSlots[1][1].nID, c.restored ? kPotion : -1);
        EXPECT_EQ(g_QuickSlots[1][1].nPage, c.restored ? 3 : -1);
        EXPECT_EQ(g_QuickSlots[1][2].nID, 555);
    }
}

TEST_F(LineSwitch, TheEndOfTheLineIsAnnouncedInRedOnlyWithTheFlag) {
    struct Case {
        int16_t mode;
        bool second;  // in the second line when the message comes
        uint8_t announce;
        int lines;
        bool ended;
    } cases[] = {{4, true, 1, 1, true}, {4, true, 0, 0, true}, {9, true, 2, 1, true},
                 {9, false, 1, 0, false}, {0, true, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " flag " << int(c.announce));
        g_SystemMsg = CSystemMsg();
        g_LineSwitch.Reset();
        ClearSlots();
        if (c.second) ASSERT_TRUE(Send(kMe, 2, 0, false));
        Put(0, 4, 707, 1, 0);
        ASSERT_TRUE(Send(kMe, c.mode, c.announce, c.mode == 9));
        EXPECT_EQ(RedLines(u"The line has ended."), c.lines);
        EXPECT_FALSE(g_LineSwitch.bSecondLine);
        // Ending the line saves the slots it held.
        EXPECT_EQ(g_LineSwitch.aSecondSaved[0][4].nID, c.ended ? 707 : -1);
    }
}
