// The quest messages from the loopback field server through the real framing and compression
// (121, 128, 634, 700), with the NPC's mark, the NPC dialog and the windows after each, and the
// hand-in request (126) a script sends, as the server receives it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/LocalePath.h"
#include "core/ResourceConfig.h"
#include "game/MyInfoState.h"
#include "game/QuestMarks.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "net/PacketSeq.h"
#include "objects/jObject_NPC.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/QuestMessages.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/NpcDialogSetUp.h"
#include "protocol/FieldMessageTable.h"
#include "ui/NpcDialog.h"
#include "ui/GameDialogs.h"
#include "world/NpcRegistry.h"

namespace {

constexpr int kGiver = 4000001;

// Quest 1801, carried by the quest item, is the giver's: mark 0 while it may be taken, 1 in
// progress, 2 done. Its window shows its name; its rewards are 300 money and one item.
constexpr const char* kQuestChunk = R"(
function getLimitTime(id) return 0 end
function getkillMonsterID(id) return 0 end
function getdeliveryNpcID(id) return 0 end
function getdeliveryItemID(id) return 0 end
function getmeetNpcID(id, n) return 0 end
function getName(id) return "Quest " .. id end
function getRewardSkill(id) return 0 end
function getRewardItemKind(id) return 1 end
function getRewardItem(id, n) return 8010001 end
function getRewardItemCount(id, n) return 2 end
function getRewardMoney(id) return 300 end
function hand_in() SET_DELIVERY(1801, 4000001, 77) end
)";

class QuestSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_nNation = 0;
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        ASSERT_EQ(luaL_dostring(L, kQuestChunk), 0);
        cwd.Dir().Write("zKorea/Script/npc_1.luc",
                        "function chkQState(npc)\n"
                        "  local s = qData[1801].state\n"
                        "  if s == 1 then QSTATE(npc, 1) elseif s == 2 then QSTATE(npc, 2) else QSTATE(npc, 0) end\n"
                        "end\n");
        // The quest item window's NPC leaves its id in the quest's info when it speaks.
        cwd.Dir().Write("zKorea/Script/npc_300117.luc", "function npcsay(npc) SET_INFO(1801, npc) end\n");
        plat::fs::InvalidateCache();
        for (int i = 0; i < 3; ++i) g_MyStage.m_apQuestMarkSprite[i] = reinterpret_cast<jSprite*>(0x100 * (i + 1));
        giver.m_nKind = kGiver;
        giver.m_strScript = "./zKorea/Script/npc_1.luc";
        g_mapNpcByKind[kGiver] = &giver;
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        g_NpcDialog.SetSpeechText(u"Thank you.");
        // The quest item window and the chat window with its log.
        itemWindow.m_nID = 16024;
        for (int id = 16025; id <= 16031; ++id) ASSERT_TRUE(itemWindow.AddStatic(id, 10, 10, nullptr, 0, true));
        for (int id = 16032; id <= 16035; ++id) ASSERT_TRUE(itemWindow.AddSlot(id, 10, 10, 0, 32, 32, true));
        for (int id = 16036; id <= 16038; ++id) ASSERT_TRUE(itemWindow.AddButton(id, 10, 10, nullptr, 0, true));
        chat.m_nID = 20000;
        ASSERT_TRUE(chat.AddListBox(20002, 0, 0, 400, 200, nullptr, 0, &log));
        g_GUIManager.m_Dialogs.Add(&chat);
        g_MyInfoState.m_aInven[2][0].nItemID = 8890155;
        g_MyInfoState.m_aInven[2][0].nState4 = 1801;
        Start();
    }
    void TearDown() override {
        for (int i = g_GUIManager.m_Dialogs.GetSize(); i-- > 0;)
            if (g_GUIManager.m_Dialogs.GetAt(i) == &chat) g_GUIManager.m_Dialogs.Remove(i);
        itemWindow.RemoveAllControls();
        itemWindow.SetVisible(false);
        itemWindow.m_nID = 0;
        fixture::DestroyNpcDialog();
        g_mapNpcByKind.clear();
        for (int i = 0; i < 3; ++i) g_MyStage.m_apQuestMarkSprite[i] = nullptr;
        ResetQuestMarkCache();
        // The delivered quest's rewards would stay on the NPC dialog's reward line.
        ResetQuestReward();
        ResetQuestItemReward();
        CloseScriptState();
        g_pResourceCfg = nullptr;
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Sends a message in a server wrapper and pumps until the client has handled it.
    template <class Done>
    void Deliver(uint16_t id, const std::vector<uint8_t>& body, Done done) {
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, body), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil(done, 3000)) << "message " << id;
    }
    int Mark() const {
        if (!giver.m_pMarker) return -1;
        for (int i = 0; i < 3; ++i)
            if (giver.m_pMarker->GetSprite() == g_MyStage.m_apQuestMarkSprite[i]) return i;
        return -2;
    }
    std::string Buttons() const {
        std::string v;
        for (int id = 16036; id <= 16038; ++id) v += itemWindow.GetButton(id)->m_bVisible ? '1' : '0';
        return v;
    }

    fixture::ScopedCwd cwd{"questsession"};
    fixture::ScopedTextTables texts{{{1044006, "%s is nowhere"},
                                     {100060, "\nmoney %d"},
                                     {100063, "\n%s x%d"},
                                     {1074017, "got %s x%d"},
                                     {1032011, "done"}},
                                    {}};
    CResourceCfg cfg{kResourceCfgPath};
    lua_State* L = nullptr;
    jObject_NPC giver;
    CGUIDialog& itemWindow = g_Dialog16024;
    CGUIDialog chat;
    CGUIListBox* log = nullptr;
};

TEST_F(QuestSession, TheQuestMessagesReachTheMarksTheDialogAndTheWindows) {
    // 121: quest 1801 may be taken (state 0 from the block): mark 0, the window offers it.
    Deliver(121, fixture::QuestListBody({{.questId = 1801, .state = 0}}), [] {
        return g_MyInfoState.m_QuestData.count(1801) && g_MyInfoState.m_QuestData.size() > 4000;
    });
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(Buttons(), "100");

    // 128: in progress; the quest item's window follows it, the window's NPC speaks.
    Deliver(128, fixture::QuestUpdateBody({.info = 1, .questId = 1801, .state = 1}),
            [] { return g_MyInfoState.m_QuestData.at(1801).state == 1; });
    // The only NPC asked keeps the cache: 1 does not replace the 0 it reported since.
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(itemWindow.GetStatic(16025)->GetText(), std::u16string(u"Quest 1801"));

    // 634: the window opens with its buttons for the quest in progress.
    itemWindow.GetStatic(16025)->SetText(u"");
    Deliver(634, {}, [&] { return itemWindow.m_bVisible; });
    EXPECT_EQ(itemWindow.GetStatic(16025)->GetText(), std::u16string(u"Quest 1801"));
    EXPECT_EQ(Buttons(), "010");
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(1801).info, 4300117) << "the window's NPC spoke";

    // 700: the whereabouts line in the chat log.
    Deliver(700, fixture::PlayerLocationBody("Kim", 0, 5, 0), [&] { return log->GetSize() == 1; });
    EXPECT_EQ(std::u16string(log->GetItem(0)->strText), u"Kim is nowhere");

    // The hand-in: request 126 as the server receives it, then the rewards in the dialog.
    const size_t before = peer.Requests().size();
    const uint32_t seq = g_PacketSeq;
    ASSERT_EQ(luaL_dostring(L, "hand_in()"), 0);
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > before; }, 3000));
    const std::vector<uint8_t> sent = peer.Requests().back().packet;
    std::vector<uint8_t> expected(24, 0);
    const auto put16 = [&](size_t at, uint16_t v) { std::memcpy(expected.data() + at, &v, 2); };
    const auto put32 = [&](size_t at, uint32_t v) { std::memcpy(expected.data() + at, &v, 4); };
    put16(0, 0x0105), put16(2, 126), put16(4, 24), put16(6, 0x019B);
    put32(8, seq), put32(12, kGiver), put32(16, 77), put32(20, 1801);
    EXPECT_EQ(sent, expected);
    EXPECT_FALSE(peer.StreamBroken());
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Thank you.\nmoney 300\n x2")
        << "no item data: the item's name is empty";
    EXPECT_EQ(giver.m_strSay, std::u16string(g_NpcDialog.GetSpeechText()));
}

TEST_F(QuestSession, TheCharacterBlockMarksAgainTheQuestsItsLevelOpens) {
    // An NPC whose quest opens at level 20, alone on the map.
    g_mapNpcByKind.erase(kGiver);
    cwd.Dir().Write("zKorea/Script/npc_2.luc",
                    "function chkQState(npc)\n"
                    "  if GET_PLAYER_LEVEL() >= 20 then QSTATE(npc, 0) end\n"
                    "end\n");
    plat::fs::InvalidateCache();
    jObject_NPC teacher;
    teacher.m_nKind = 4000002;
    teacher.m_strScript = "./zKorea/Script/npc_2.luc";
    g_mapNpcByKind[4000002] = &teacher;
    auto marked = [&] { return teacher.m_pMarker && teacher.m_pMarker->GetSprite() == g_MyStage.m_apQuestMarkSprite[0]; };
    std::vector<uint8_t> block(216 - 12, 0);
    block[53 - 12] = 12;
    Deliver(80, block, [] { return g_MyInfoState.m_byLevel == 12; });
    EXPECT_FALSE(marked());
    block[53 - 12] = 25;
    Deliver(80, block, [] { return g_MyInfoState.m_byLevel == 25; });
    EXPECT_TRUE(marked());
    g_mapNpcByKind.erase(4000002);
}

TEST_F(QuestSession, MessagesOutOfRangeAreDroppedAndTheClientGoesOn) {
    Deliver(121, fixture::QuestListBody({{.questId = 1801, .state = 2}}, {}, '\0'),
            [] { return g_MyInfoState.m_QuestData.count(1801) != 0; });
    EXPECT_EQ(Mark(), 2);
    const int refusals = FieldDecodeRefusals();
    // An update with state 3 and one with a negative count of NPCs met are refused whole.
    for (const fixture::QuestRecordSpec& bad :
         {fixture::QuestRecordSpec{.info = 9, .questId = 1801, .state = 3},
          fixture::QuestRecordSpec{.info = 9, .questId = 1801, .state = 1, .met = -2}}) {
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(128, fixture::QuestUpdateBody(bad)), true));
    }
    // A short quest list is refused too; the whereabouts behind them all still arrive.
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(121, std::vector<uint8_t>(100, '1')), true));
    Deliver(700, fixture::PlayerLocationBody("Lee", 2, 0, 0), [&] { return log->GetSize() == 1; });
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(1801).state, 2);
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(1801).info, 0);
    EXPECT_EQ(FieldDecodeRefusals(), refusals + 3);
}

}  // namespace
