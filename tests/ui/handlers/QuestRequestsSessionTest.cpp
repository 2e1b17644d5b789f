// The quest handlers' requests at the loopback field server, byte for byte through the real
// framing and cipher, and the server's quest list and level-up messages refilling the windows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "features/CWorldMap.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeaker.h"
#include "game/NpcSpeech.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"
#include "support/FakeQuestScripts.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/QuestTables.h"
#include "support/QuestWindows.h"
#include "support/RecordImage.h"
#include "support/NpcDialogSetUp.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/NpcDialog.h"
#include "ui/events/windows/QuestTree.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/NpcQuestAnswers.h"
#include "ui/handlers/quests/QuestComplete.h"
#include "ui/handlers/quests/QuestGiveUp.h"
#include "ui/handlers/quests/QuestWindowLevel.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Each test talks to the loopback server started by the base fixture. The fixture owns the dialogs
// while the GUI manager holds only raw pointers to them, and the quest, player and script state is
// global, so SetUp and TearDown both reset it to keep one test's quests out of the next.
class QuestRequestsSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ResetQuestState();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_byLevel = 30;
        // Kept because the quest list test assigns its own region names; TearDown puts these back.
        m_savedRegions = g_WorldMapRegionNames;
        m_scripts.Install(OpenScriptState());
        m_window = AddWindow(16000);
        m_tree = fixture::AddQuestWindowControls(m_window);
        ASSERT_NE(m_tree, nullptr);
        for (int id = 16045; id <= 16049; ++id) ASSERT_TRUE(m_window->AddStatic(id, 10, 10, nullptr, 0, true));
        m_journal = AddWindow(15335);
        m_journalTree = fixture::AddQuestListWindowControls(m_journal);
        ASSERT_NE(m_journalTree, nullptr);
        ASSERT_TRUE(fixture::CheckQuestTab(m_window, 16044));
        ASSERT_TRUE(fixture::CheckQuestTab(m_journal, 15337));
        fixture::BuildNpcDialog();
        // Emptied before the session starts, so that a request for meeting an NPC can come only
        // from a test that fills this record itself.
        g_PktQuestMeetNpc = PKT_QUEST_MEET_NPC{};
        Start();
    }
    void TearDown() override {
        fixture::DestroyNpcDialog();
        g_WorldMapRegionNames = m_savedRegions;
        // The dialogs leave the manager's list before the vector destroys them; otherwise the list
        // would hold dangling pointers. One that is no longer in the list is simply skipped.
        for (auto& d : m_windows) {
            const int at = g_GUIManager.m_Dialogs.IndexOf(d.get());
            if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
        }
        m_windows.clear();
        g_PktQuestMeetNpc = PKT_QUEST_MEET_NPC{};
        g_nRewardQuestId = -1;
        g_anRewardSelection[0] = -1;
        fixture::ResetMyInfoState();
        fixture::ResetQuestState();
        FieldSessionTest::TearDown();
    }
    CGUIDialog* AddWindow(int id) {
        m_windows.push_back(std::make_unique<CGUIDialog>(id));
        // The pointer stays valid when the vector grows, since only the unique_ptr moves and not
        // the dialog it owns.
        CGUIDialog* d = m_windows.back().get();
        d->SetCallback(GameEvent);
        d->SetSize(600, 480);
        d->SetVisible(true);
        g_GUIManager.m_Dialogs.Add(d);
        return d;
    }
    // Call it right before the action under test: Sent counts from here, so earlier requests of
    // the session stay out of the comparison.
    void Mark() { m_before = peer.Requests().size(); }
    // The requests since the mark, each with its sequence word cleared.
    std::vector<Bytes> Sent(size_t n) {
        // Waits up to three seconds for n requests but then returns everything since the mark, so
        // a size check after it also catches a surplus request that has arrived by then.
        EXPECT_TRUE(peer.WaitRequests(m_before + n, 3000));
        return peer.PacketsFrom(m_before, true);
    }
    // The id is the little-endian word at bytes 2 and 3: 7A 00 reads as 122. A packet too short to
    // hold it gives -1, which matches no expected id.
    static int Id(const Bytes& b) { return b.size() >= 4 ? b[2] | (b[3] << 8) : -1; }
    // The body starts after the 12-byte header, so a 16-byte packet has four body bytes; a shorter
    // packet than the header gives an empty body instead of reading past its end.
    static Bytes Body(const Bytes& b) { return b.size() >= 12 ? Bytes(b.begin() + 12, b.end()) : Bytes{}; }
    // Low byte first: 1106 is 0x0452 and becomes 52 04.
    static Bytes U16(int v) { return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF)}; }
    static Bytes I32(int32_t v) {
        Bytes b(4);
        std::memcpy(b.data(), &v, 4);
        return b;
    }
    static Bytes Cat(std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    // Twelve bytes: the quest, a zero word, the 32-bit value, the PvP points and another zero
    // word. With the header that makes the 24-byte packet the level quest test expects.
    static Bytes CompletionBody(int q, int32_t value, int pvp) { return Cat({U16(q), U16(0), I32(value), U16(pvp), U16(0)}); }
    CGUIButton* NpcButton(int id, int kept) {
        CGUIButton* b = nullptr;
        EXPECT_TRUE(g_NpcDialog.AddButton(id, 10, 10, nullptr, 0, false, &b));
        if (b) b->m_nKeptValue = kept;
        return b;
    }
    std::u16string StaticText(int id) { return m_window->GetStatic(id)->GetText(); }

    fixture::ScopedQuestTables m_tables;
    fixture::FakeQuestScripts m_scripts;
    std::vector<std::u16string> m_savedRegions;
    std::vector<std::unique_ptr<CGUIDialog>> m_windows;
    CGUIDialog* m_window = nullptr;
    CGUIDialog* m_journal = nullptr;
    CGUIListBoxTree* m_tree = nullptr;
    CGUIListBoxTree* m_journalTree = nullptr;
    size_t m_before = 0;
};

TEST_F(QuestRequestsSession, AcceptingSendsTheQuestId) {
    Mark();
    // The button's kept value is the only place that names quest 1106, so the id in the request
    // must have been read from it.
    AcceptQuest(NpcButton(49012, 1106));
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 122);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Body(sent[0]), Cat({U16(1106), U16(0)}));
}

TEST_F(QuestRequestsSession, GivingUpSendsTheSelectedQuest) {
    m_tables.AddScriptQuest({1833, 1, {}});
    g_MyInfoState.m_QuestData[1833].state = 1;
    ASSERT_TRUE(fixture::CheckQuestTab(m_window, 16002));
    BuildQuestTreeNodes(1);
    m_tree->EnsureQuestNode(1, 1833);
    // The header node has to be open before the rows are rebuilt, or the quest under it gets no
    // row to select. The assert below confirms that row 1 is quest 1833 before the give-up relies
    // on it.
    m_tree->FindNodeByKey(1, QuestTreeTopNode(0, 1, 0))->bOpen = true;
    m_tree->RefreshRows();
    m_tree->m_nSelected = 1;
    ASSERT_EQ(m_tree->GetItem(1)->nQuestId, 1833);
    Mark();
    GiveUpQuestInWindow();
    const auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Id(sent[0]), 123);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Body(sent[0]), Cat({U16(1833), U16(0)}));
}

TEST_F(QuestRequestsSession, ALevelQuestWithTwoGoalItemsSendsThreeCompletions) {
    g_MyInfoState.m_byLevel = 20;
    // Both numbers of the offer equal the player's level of 20 set above.
    m_tables.AddScriptQuest({1620, -1, fixture::QuestOffer{true, 20, 20}});
    g_MyInfoState.m_QuestData[1620].state = 1;
    m_scripts.SetInt("getRewardItemKind", 1620, 1);
    m_scripts.SetInt("getGoalItemKind", 1620, 2);
    // The last argument is the goal item's number, which counts from 1.
    m_scripts.SetInt("getGoalItem", 1620, 8010001, 1);
    m_scripts.SetInt("getGoalItem", 1620, 8210001, 2);
    g_nLevelQuestId = 1620;
    Mark();
    CompleteLevelQuest();
    const auto sent = Sent(3);
    ASSERT_EQ(sent.size(), 3u);
    // One completion goes out for each goal item in the scripts' order, then a last one with the
    // value 0. Two items therefore give three packets, compared place by place.
    const int32_t values[] = {8010001, 8210001, 0};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Id(sent[i]), 124);
        EXPECT_EQ(sent[i].size(), 24u);
        EXPECT_EQ(Body(sent[i]), CompletionBody(1620, values[i], 0)) << i;
    }
}

TEST_F(QuestRequestsSession, CompletionSendsTheMeetRecordFirstAndTheRewardValue) {
    struct Case {
        const char* what;
        int quest, npc, kinds, chosen;
        int32_t chosenItem;
        bool meet;
        int32_t value;
    };
    // The value is the chosen reward's item only when there are several kinds to choose from. The
    // two festival quests ignore the item although one is chosen: the first NPC's sends 1, the
    // second's 0.
    const Case cases[] = {
        {"one reward kind: value 0", 700, 4200001, 1, -1, 0, false, 0},
        {"the chosen reward's item", 701, 4200001, 2, 1, 8010005, false, 8010005},
        {"festival quest at the first NPC", 1487, 4314020, 2, 0, 8010005, false, 1},
        {"festival quest at the second NPC", 1488, 4314021, 2, 0, 8010005, false, 0},
        {"no reward kinds, nothing chosen", 702, 4200001, 0, -1, 0, false, 0},
        {"an armed meet record goes first", 703, 4200001, 1, -1, 0, true, 0},
    };
    for (const Case& c : cases) {
        // The script answers are cleared and installed again for each case, so that no reward
        // count or NPC of the previous case answers for this one.
        m_scripts.Clear();
        m_scripts.Install(g_pLuaState);
        m_scripts.SetInt("getRewardItemKind", c.quest, c.kinds);
        m_scripts.SetInt("getRewardPvpPoint", c.quest, 33);
        m_scripts.SetInt("getNPCid", 0, c.npc);
        g_nRewardQuestId = c.quest;
        g_anRewardSelection[0] = c.chosen;
        // With every other entry at -1, the value 8010005 can come only from the entry that the
        // selection points at.
        for (QuestRewardEntry& r : g_QuestReward) r = {-1, -1, -1};
        if (c.chosen >= 0) g_QuestReward[c.chosen].nId = c.chosenItem;
        // Offset 12 is the first field behind the header, the NPC id. Zero there leaves the record
        // unarmed, so five of the six cases expect a single request.
        g_PktQuestMeetNpc.Set<int32_t>(12, 0);
        if (c.meet) FillMeetNpcRecord(c.quest, 1, 4200001);
        // Shown first, so that finding it hidden at the end of the case proves that the completion
        // closed it.
        g_NpcDialog.SetVisible(true);
        Mark();
        OnQuestComplete();
        const auto sent = Sent(c.meet ? 2 : 1);
        ASSERT_EQ(sent.size(), c.meet ? 2u : 1u) << c.what;
        if (c.meet) {
            EXPECT_EQ(Id(sent[0]), 125) << c.what;
            EXPECT_EQ(Body(sent[0]), Cat({I32(4200001), U16(c.quest), Bytes{1, 0}})) << c.what;
        }
        EXPECT_EQ(Id(sent.back()), 124) << c.what;
        EXPECT_EQ(Body(sent.back()), CompletionBody(c.quest, c.value, 33)) << c.what;
        EXPECT_FALSE(g_NpcDialog.m_bVisible) << c.what;
    }
}

TEST_F(QuestRequestsSession, QuestListAndLevelUpMessagesRefillTheWindows) {
    m_tables.AddScriptQuest({99, 1, fixture::QuestOffer{false}});
    m_tables.AddScriptQuest({410, 1, {}});
    m_tables.AddScriptQuest({411, 1, {}});
    m_tables.AddScriptQuest({1617, -1, fixture::QuestOffer{true, 17, 17}});
    m_tables.AddTableQuest({410, 2, u"Wolves", 0, {}});
    m_scripts.AddQuest(1617, u"Hunt", 17);
    g_MyInfoState.m_byLevel = 17;
    g_MyStage.m_bChangingStage = false;
    g_WorldMapRegionNames.assign(kJournalRegionGroups, u"Region");

    // Quest 410 in progress, 411 finished: '1' and '2' at their places of the state block.
    fixture::RecordImage list(PKT_QUEST_LIST::kSize - 12);
    // The image leaves out the 12-byte header, so its offsets count from the body. Every state is
    // the character '0', not a zero byte.
    for (size_t k = 0; k < 2000; ++k) list.U8(240 + k, '0');
    // Quest n has its state at 240 + n - 1, so quest 410 is at 240 + 409. In m_QuestData the index
    // is the quest id itself.
    list.U8(240 + 409, '1');
    list.U8(240 + 410, '2');
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(121, list.bytes), true));
    // The message is handled only while messages are pumped. The checks after this line pump no
    // more, so both windows must be filled by the time the journal shows quest 410.
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return m_journalTree->FindNodeByQuest(1, 410) != nullptr; }, 3000));
    EXPECT_NE(m_tree->FindNodeByQuest(1, 410), nullptr);
    EXPECT_NE(m_tree->FindNodeByQuest(2, 411), nullptr);
    EXPECT_EQ(m_journalTree->FindNodeByQuest(1, 1474)->nQuestId, 1474) << "category 1's header node";
    // Quest 1617 is offered from 17 to 17 and the player is level 17, so it becomes the level
    // quest.
    EXPECT_EQ(g_nLevelQuestId, 1617);

    // A level-up of the local player with the level tab shown fills the level quest again.
    m_window->GetStatic(16045)->SetText(u"old");
    fixture::RecordImage up(8);
    // The player index fills the first four bytes and the new level is byte 4. The level stays 17,
    // so quest 1617 is still the match and only the placeholder text above can show that the
    // refill ran.
    up.U32(0, static_cast<uint32_t>(g_nMyPlayerIndex)).U8(4, 17);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(93, up.bytes), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return StaticText(16045) != u"old"; }, 3000));
    EXPECT_EQ(StaticText(16045), u"{0xFF00FF00}[17] Hunt{END}");
}

}  // namespace
