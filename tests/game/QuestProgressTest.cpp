// The quest progress of the local player: the quest list (121) with its records and state
// block, the update of one quest (128), and the quest marks each NPC's script reports.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "game/QuestMarks.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "gui/CGUIManager.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/QuestMessages.h"
#include "support/ScopedTextTables.h"
#include "support/ScopedWorldMap.h"
#include "world/NpcRegistry.h"
#include "ScriptFixture.h"

namespace {

using fixture::QuestRecordSpec;
using fixture::QuestStateChar;

// The answers of the quest chunk: quest 6 counts kills of monster 2000001, is delivered to
// NPC 4000010 with item 8800001 and meets NPCs 4000100 + n; every limit is 70000 + the id.
constexpr const char* kQuestChunk = R"(
function getLimitTime(id) return 70000 + id end
function getkillMonsterID(id) if id == 6 then return 2000001 end return 0 end
function getdeliveryNpcID(id) if id == 6 then return 4000010 end return 0 end
function getdeliveryItemID(id) if id == 6 then return 8800001 end return 0 end
function getmeetNpcID(id, n) if n == 2 then return 0 end return 4000100 + n end
)";

// Builds quest lists and updates as packets, reads them into their records and hands them to
// SetQuest and UpdateQuest, then checks m_QuestData. The packets carry only numbers; the chunk's
// functions say which monster, item and NPCs these belong to and what the limits are. A list
// rebuilds the whole set, while an update changes one quest that a list brought. After either, the
// NPC scripts are asked for their marks, which QuestMarks checks on the NPCs themselves.
class QuestProgress : public scriptfix::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        fixture::ResetMyInfoState();
        // Lists and updates are ignored while this flag is false, so it has to be set before a
        // packet is handed over.
        g_MyInfoState.m_bLoaded = true;
        ASSERT_EQ(Run(kQuestChunk), "");
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        // The mark cache is separate from the player state and would carry the last reported mark
        // into the next test.
        ResetQuestMarkCache();
        ScriptFixture::TearDown();
    }
    // Sends a whole list. The chars replace single positions of the state block and fill takes the
    // others; the default '0' gives both quests of a position state 0. The helper returns void
    // because ASSERT_TRUE can only be used in such a function.
    static void List(const std::vector<QuestRecordSpec>& records, const std::vector<std::pair<int, char>>& chars = {},
                     char fill = '0') {
        const auto packet = fixture::GamePacket(121, fixture::QuestListBody(records, chars, fill));
        PKT_QUEST_LIST r;
        ASSERT_TRUE(r.Read(packet.data(), packet.size()));
        g_MyInfoState.SetQuest(r);
    }
    static void Update(const QuestRecordSpec& record) {
        const auto packet = fixture::GamePacket(128, fixture::QuestUpdateBody(record));
        PKT_QUEST_UPDATE r;
        ASSERT_TRUE(r.Read(packet.data(), packet.size()));
        g_MyInfoState.UpdateQuest(r);
    }
    // at throws for a missing quest, where indexing would create one and report state 0.
    static int State(int id) { return g_MyInfoState.m_QuestData.at(id).state; }
};

// One character carries two states: its distance from '0' is ten times the higher quest's state
// plus the lower quest's. 'E' is 69 - 48 = 21, so the lower gets 1 and the higher 2; ':' is 10 and
// 'D' is 20. Position p serves quests p + 1 and p + 1001 up to 999, and p + 1001 and p + 2001 from
// 1000 on, so 1005 sets 2006 and 3006.
TEST_F(QuestProgress, EachStateByteSetsItsTwoQuests) {
    const struct {
        int position;
        char c;
        int lowQuest, low, highQuest, high;
    } cases[] = {
        {5, 'E', 6, 1, 1006, 2},           {1005, 'E', 2006, 1, 3006, 2},
        {0, QuestStateChar(2, 2), 1, 2, 1001, 2}, {999, ':', 1000, 0, 2000, 1},
        {1999, 'D', 3000, 0, 4000, 2},
    };
    for (const auto& c : cases) {
        List({}, {{c.position, c.c}});
        EXPECT_EQ(State(c.lowQuest), c.low) << c.position;
        EXPECT_EQ(State(c.highQuest), c.high) << c.position;
        EXPECT_EQ(g_MyInfoState.m_QuestData.at(c.highQuest).idx, static_cast<uint32_t>(c.highQuest));
    }
    // Every quest of the block gets its limit whole, past 16 bits.
    for (int id : {1, 6, 1006, 4000}) EXPECT_EQ(g_MyInfoState.m_QuestData.at(id).limitTime, 70000 + id) << id;
    // Quests 1-4000 and the entry of id 0 that the empty records make.
    EXPECT_EQ(g_MyInfoState.m_QuestData.size(), 4001u);
}

TEST_F(QuestProgress, ACharacterOutsideTheNineLeavesTheRecordsStates) {
    const QuestRecordSpec six{.questId = 6, .state = 2};
    const QuestRecordSpec thousandSix{.questId = 1006, .state = 1};
    // The first three are direct neighbours of the valid groups '0' to '2', ':' to '<' and 'D' to
    // 'F'. The last two are the ends of the byte range, where '\xFF' is negative if char is
    // signed.
    for (char c : {'3', '/', 'G', '\0', '\xFF'}) {
        List({six, thousandSix}, {{5, c}});
        EXPECT_EQ(State(6), 2) << int(c);
        EXPECT_EQ(State(1006), 1) << int(c);
        EXPECT_EQ(State(7), 0) << "the fill '0' still sets the others";
    }
}

TEST_F(QuestProgress, AListedRecordBringsItsGoalsAndTheBlockItsState) {
    // The second argument of QuestStateChar is the lower quest's state, so quest 6 gets 1 in place
    // of the record's 2.
    List({{.kills = 9, .info = 77000, .questId = 6, .state = 2, .met = 3}}, {{5, QuestStateChar(0, 1)}});
    const QUESTDATA& q = g_MyInfoState.m_QuestData.at(6);
    EXPECT_EQ(q.state, 1) << "the block overrides the record";
    EXPECT_EQ(q.info, 77000);
    EXPECT_EQ(q.killMonster, (std::map<int, int>{{2000001, 9}}));
    EXPECT_EQ(q.delivery, (std::map<int, int>{{4000010, 8800001}}));
    // With met at 3 the script is asked for NPCs 1, 2 and 3 and answers 4000101, 0 and 4000103, so
    // three claimed meetings leave two entries.
    EXPECT_EQ(q.meetNpc, (std::vector<int>{4000101, 4000103})) << "a zero answer is not met";
}

TEST_F(QuestProgress, RecordsThatNameNoQuestAreDropped) {
    // Four records are refused: an id above 4000, a negative id, a state of 3 and a negative met.
    // The fill '\0' is no valid state character, so the block sets nothing and quest 9 keeps the
    // state of its record.
    List({{.info = 5, .questId = 4001, .state = 1}, {.info = 5, .questId = -3, .state = 1},
          {.info = 5, .questId = 7, .state = 3}, {.info = 5, .questId = 8, .state = 1, .met = -1},
          {.info = 5, .questId = 9, .state = 1}},
         {}, '\0');
    EXPECT_EQ(g_MyInfoState.m_QuestData.count(4001), 0u);
    EXPECT_EQ(g_MyInfoState.m_QuestData.count(-3), 0u);
    // Quests 7 and 8 still have entries, because the list makes one for each quest of the block.
    // The info of 0 shows that their records were not used.
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(7).info, 0);
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(8).info, 0);
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(9).info, 5);
    EXPECT_EQ(State(9), 1);
}

TEST_F(QuestProgress, ANewListLeavesNothingOfTheQuestsBefore) {
    List({{.kills = 9, .info = 77000, .questId = 6, .state = 2, .met = 3}}, {{5, QuestStateChar(1, 2)}});
    g_MyInfoState.m_QuestData[5000].state = 1;  // looked up outside any list
    g_MyInfoState.m_QuestData[-4].info = 3;
    // The first pass replaces a filled set, including ids no list would bring. The second starts
    // from the emptied map, so the same result cannot rest on entries left from before.
    for (int pass = 0; pass < 2; ++pass) {
        List({{.info = 5, .questId = 9, .state = 1}});
        EXPECT_EQ(g_MyInfoState.m_QuestData.size(), 4001u) << pass;
        EXPECT_EQ(g_MyInfoState.m_QuestData.count(5000), 0u);
        EXPECT_EQ(g_MyInfoState.m_QuestData.count(-4), 0u);
        // The reference is good only until ClearQuests removes the record at the end of the pass.
        const QUESTDATA& q = g_MyInfoState.m_QuestData.at(6);
        EXPECT_EQ(q.idx, 6u);
        EXPECT_EQ(q.state, 0);
        EXPECT_EQ(q.info, 0);
        EXPECT_EQ(q.limitTime, 70006);
        EXPECT_TRUE(q.killMonster.empty() && q.delivery.empty() && q.meetNpc.empty() && q.getItem.empty());
        EXPECT_EQ(State(1006), 0);
        EXPECT_EQ(g_MyInfoState.m_QuestData.at(9).info, 5);
        // Forgotten quests are gone at once; the next list brings the same.
        g_MyInfoState.ClearQuests();
        EXPECT_TRUE(g_MyInfoState.m_QuestData.empty());
    }
}

// The list would make thousands of entries and the update would change the state, so one entry
// with state 2 proves that both were ignored.
TEST_F(QuestProgress, NothingChangesBeforeTheStateIsLoaded) {
    g_MyInfoState.m_bLoaded = false;
    g_MyInfoState.m_QuestData[6].state = 2;
    List({}, {{5, 'E'}});
    Update({.questId = 6, .state = 1});
    EXPECT_EQ(g_MyInfoState.m_QuestData.size(), 1u);
    EXPECT_EQ(State(6), 2);
}

TEST_F(QuestProgress, AnUpdateChangesOnlyAQuestOfTheLastListAndMeetsOneNpcAtMost) {
    List({{.questId = 6, .state = 1, .met = 1}});
    ASSERT_EQ(g_MyInfoState.m_QuestData.at(6).meetNpc, std::vector<int>{4000101});
    // An update can add the next NPC only when met is exactly one above the number known. Here 3
    // is claimed and 1 is known, so the meetings stay, while kills and info are still taken over.
    Update({.kills = 4, .info = 3, .questId = 6, .state = 1, .met = 3});
    // The updates change this record in place, so q also shows the results of the ones below.
    const QUESTDATA& q = g_MyInfoState.m_QuestData.at(6);
    EXPECT_EQ(q.meetNpc, std::vector<int>{4000101}) << "three met while one is known: no guess";
    EXPECT_EQ(q.killMonster.at(2000001), 4);
    EXPECT_EQ(q.info, 3);
    // Now met is one above the known number and the script is asked for NPC 2. Its answer of 0
    // adds nothing, so one NPC is still known when the next update claims three.
    Update({.questId = 6, .state = 2, .met = 2});
    EXPECT_EQ(q.meetNpc, std::vector<int>{4000101}) << "NPC 2 answers 0";
    Update({.questId = 6, .state = 2, .met = 3});
    EXPECT_EQ(q.meetNpc, std::vector<int>{4000101}) << "still one known, three claimed";
    EXPECT_EQ(State(6), 2);

    // With the record gone, the update's own lookup makes a default entry for quest 10. That entry
    // is no quest of the list, so state and info stay 0.
    g_MyInfoState.m_QuestData.erase(10);
    Update({.info = 9, .questId = 10, .state = 1});
    EXPECT_EQ(State(10), 0) << "the entry the lookup made is not the server's";
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(10).info, 0);
    // Id 0 has an entry as well, left by the empty records of the list, and an update must not
    // fill it.
    Update({.info = 9, .questId = 0, .state = 1});
    EXPECT_EQ(g_MyInfoState.m_QuestData.at(0).info, 0);
}

// The second record replaces the first and is not merged with it: the 9 kills become 0, and only
// the one NPC it claims remains of the two that met = 3 gave.
TEST_F(QuestProgress, AQuestListedTwiceKeepsItsLastRecord) {
    List({{.kills = 9, .info = 5, .questId = 6, .state = 1, .met = 3}, {.info = 7, .questId = 6, .state = 2, .met = 1}});
    const QUESTDATA& q = g_MyInfoState.m_QuestData.at(6);
    EXPECT_EQ(q.info, 7);
    EXPECT_EQ(q.meetNpc, std::vector<int>{4000101});
    EXPECT_EQ(q.killMonster.at(2000001), 0);
}

TEST_F(QuestProgress, AnUpdateWithAStateOutsideTheThreeIsDropped) {
    List({{.info = 5, .questId = 6, .state = 1}}, {{5, 'E'}});
    ASSERT_EQ(State(6), 1);
    // 3 is the first value above the valid states and 255 the largest the byte can hold. The whole
    // update is refused, so info keeps its 5 as well.
    for (int state : {3, 70, 255}) {
        Update({.info = 9, .questId = 6, .state = static_cast<uint8_t>(state)});
        EXPECT_EQ(State(6), 1) << state;
        EXPECT_EQ(g_MyInfoState.m_QuestData.at(6).info, 5) << state;
    }
}

// NPCs of the map with their dialogue scripts, and the mark each wears.
class QuestMarks : public QuestProgress {
protected:
    void SetUp() override {
        QuestProgress::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Mark only compares sprite addresses, so three different values (0x100, 0x200 and
            // 0x300) are enough to tell the marks apart.
            g_MyStage.m_apQuestMarkSprite[i] = reinterpret_cast<jSprite*>(0x100 * (i + 1));
            g_MyStage.m_apQuestMarkMotion[i] = nullptr;
        }
        g_mapNpcByKind.clear();
    }
    void TearDown() override {
        // The registry holds plain pointers to the NPCs in npcs, so it is emptied before they are
        // destroyed.
        g_mapNpcByKind.clear();
        npcs.clear();
        for (int i = 0; i < 3; ++i) g_MyStage.m_apQuestMarkSprite[i] = nullptr;
        QuestProgress::TearDown();
    }
    // Writes a script whose chkQState has the given body, named after the id less 4000000 (4000001
    // gives npc_1.luc), and registers the NPC. The objects are held by unique_ptr, so the returned
    // reference and the registry's pointer stay valid when the vector grows.
    jObject_NPC& AddNpc(int id, const std::string& chkQState) {
        auto npc = std::make_unique<jObject_NPC>();
        npc->m_nKind = id;
        const std::string file = "npc_" + std::to_string(id - 4000000) + ".luc";
        WriteScript(file, "function chkQState(npc)\n" + chkQState + "\nend\n");
        npc->m_strScript = ScriptPath(file);
        g_mapNpcByKind[id] = npc.get();
        npcs.push_back(std::move(npc));
        return *npcs.back();
    }
    // The mark an NPC wears: 0-2, or -1 for none.
    static int Mark(const jObject_NPC& npc) {
        if (!npc.m_pMarker) return -1;
        for (int i = 0; i < 3; ++i)
            if (npc.m_pMarker->GetSprite() == g_MyStage.m_apQuestMarkSprite[i]) return i;
        // A marker with some other sprite gives -2, which no test expects, so it cannot pass for a
        // mark or for none.
        return -2;
    }
    std::vector<std::unique_ptr<jObject_NPC>> npcs;
};

TEST_F(QuestMarks, TheHighestReportedMarkIsShown) {
    // Highest does not mean the largest number: 2 beats 0 and 0 beats 1. A -1 does not take away a
    // mark already reported, and numbers outside 0 to 2, such as 5 and 7, are ignored.
    const struct {
        std::vector<int> reports;
        int shown;
    } cases[] = {
        {{1, 0, 1}, 0}, {{2, 0}, 2}, {{-1}, -1}, {{1}, 1}, {{1, -1}, 1}, {{0, 2, 1}, 2}, {{5}, -1}, {{0, 7}, 0},
    };
    for (const auto& c : cases) {
        // Without the reset the best mark of the row before would still count for the same NPC id.
        ResetQuestMarkCache();
        jObject_NPC npc;
        npc.m_nKind = 4000001;
        g_mapNpcByKind[4000001] = &npc;
        for (int mark : c.reports) ReportQuestMark(4000001, mark);
        std::string seen;
        for (int mark : c.reports) seen += std::to_string(mark) + " ";
        EXPECT_EQ(Mark(npc), c.shown) << seen;
        // npc is local to the loop body, so its marker is taken off and the registry emptied
        // before it goes out of scope.
        npc.SetQuestMark(-1);
        g_mapNpcByKind.clear();
    }
}

TEST_F(QuestMarks, EachNpcKeepsItsOwnMarkAndUnknownIdsAreNotAdded) {
    jObject_NPC& a = AddNpc(4000001, "");
    jObject_NPC& b = AddNpc(4000002, "");
    ReportQuestMark(4000001, 2);
    ReportQuestMark(4000002, 1);
    // The report for the second NPC came in between, and the first one still wears its 2.
    EXPECT_EQ(Mark(a), 2);
    EXPECT_EQ(Mark(b), 1);
    // No NPC has this id. The report is still remembered in the two cache variables but makes no
    // entry in the registry.
    ReportQuestMark(4000099, 0);
    EXPECT_EQ(g_mapNpcByKind.count(4000099), 0u);
    EXPECT_EQ(g_nQuestMarkNpc, 4000099);
    EXPECT_EQ(g_nQuestMarkKind, 0);
}

TEST_F(QuestMarks, TheQuestListAsksEveryNpcsScriptThroughQSTATE) {
    // With quest 6 at state 1 the script reports 1, 0 and 1 in one run, and 0 wins. In any other
    // state it reports 2, which tells the run after the list from the run after the update.
    jObject_NPC& giver = AddNpc(4000001, "if qData[6].state == 1 then QSTATE(npc, 1) QSTATE(npc, 0) QSTATE(npc, 1) "
                                         "else QSTATE(npc, 2) end");
    jObject_NPC& idle = AddNpc(4000002, "QSTATE(npc, -1)");
    // A script that raises an error leaves its own NPC without a mark and does not keep the giver
    // from getting one.
    jObject_NPC& broken = AddNpc(4000003, "error('no marks today')");
    List({}, {{5, QuestStateChar(0, 1)}});
    EXPECT_EQ(Mark(giver), 0);
    EXPECT_EQ(Mark(idle), -1);
    EXPECT_EQ(Mark(broken), -1);
    Update({.questId = 6, .state = 2});
    EXPECT_EQ(Mark(giver), 2) << "an update asks again";
    // A remembered 2 would beat the 0 that the script reports next, so the giver can only show 0
    // if the list clears the cache before it asks.
    g_nQuestMarkNpc = 4000001, g_nQuestMarkKind = 2;  // as if the giver had just shown 2
    List({}, {{5, QuestStateChar(0, 1)}});
    EXPECT_EQ(Mark(giver), 0) << "the list resets the cache first";
}

// Quest 1112 in progress runs the stage's name search for its text, picks the first row and
// routes to it: the route guide reaches the map of that row and the search window closes.
TEST_F(QuestProgress, QuestOneOneOneTwoRoutesToTheFirstRowOfItsNameSearch) {
    const fixture::ScopedTextTables texts{{{1015190, "Smith"}}, {}};
    // Both maps have a name that contains "Smith", so the search gives two rows and the choice of
    // the first one, theme 3 and stage 12, can be told from the other.
    fixture::WorldMapRow harbour, hills;
    harbour.name = u"Harbour", harbour.theme = 3, harbour.stage = 12;
    harbour.counts[1] = 1, harbour.lists[1] = {u"Old Smith"};
    hills.name = u"Hills", hills.theme = 4, hills.stage = 7;
    hills.counts[1] = 1, hills.lists[1] = {u"Smith Five"};
    const fixture::ScopedWorldMap worldMap({harbour, hills});
    ASSERT_TRUE(worldMap.Loaded());
    CGUIDialog search(24337);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(search.AddListControl(24342, 55, 64, 214, 101, 2, nullptr, 0, 0, &list));
    search.SetVisible(true);
    // The manager gets a pointer to a dialog on the stack, so it has to be removed again before
    // the test returns.
    g_GUIManager.m_Dialogs.Add(&search);
    // State 2 goes first and must leave the dialog open and the guide off; only then does state 1
    // run the search.
    const struct {
        uint8_t state;
        bool routed;
    } cases[] = {{2, false}, {1, true}};
    for (const auto& c : cases) {
        // -1 can be mistaken neither for the expected row 0 nor for a real theme or stage, so the
        // values checked below come from this round.
        g_MyStage.m_nRouteTheme = g_MyStage.m_nRouteStage = g_MyStage.m_nRouteSearchRow = -1;
        g_MyStage.m_bRouteGuide = false;
        search.SetVisible(true);
        // The block holds '0' for quest 1112 in both rounds. Only the record's state differs, so
        // it is the record that starts the route.
        List({{0, 0, 1112, c.state, 0}});
        EXPECT_EQ(g_MyStage.m_bRouteGuide, c.routed) << int(c.state);
        EXPECT_EQ(search.IsVisible(), !c.routed) << int(c.state);
        if (!c.routed) continue;
        ASSERT_EQ(list->GetSize(), 2);
        EXPECT_EQ(list->m_nSelected, 0);
        EXPECT_EQ(g_MyStage.m_nRouteSearchRow, 0);
        EXPECT_EQ(g_MyStage.m_nRouteTheme, 3) << "the map of the first row";
        EXPECT_EQ(g_MyStage.m_nRouteStage, 12);
    }
    g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(&search));
    // Route and guide belong to the global stage and would otherwise stay set for later tests.
    g_MyStage.m_nRouteTheme = g_MyStage.m_nRouteStage = g_MyStage.m_nRouteSearchRow = -1;
    g_MyStage.m_bRouteGuide = false;
}

}  // namespace
